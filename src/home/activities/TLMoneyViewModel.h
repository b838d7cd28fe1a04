#pragma once

#include "src/home/activities/TLMoneyView.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class SBRequest;
class UIViewController;

// The money-rain lucky draw that the home page offers: puts the game over the home screen, answers its buttons,
// asks the lucky-draw service for the activity's rules, the user's draws left and the draw itself (the last two
// signed), and moves the game on by each reply. One process-wide controller, main thread; it keeps nothing beyond
// the current game.
class TLMoneyViewModel : public NSObject, public TLMoneyViewDelegate {
    TULO_OBJECT(TLMoneyViewModel, NSObject)
public:
    // Written when the service says the user has no draws left: the home page does not offer that game again.
    static constexpr const char* usedUpGameKey = "HOME_XCTJ_ID";
    static constexpr const char* noPrizeRemark = "空奖";

    static Ref<TLMoneyViewModel> shared();

    void showMoneyViewWithRootVc(const Ref<UIViewController>& root, const std::string& activityID);
    void showMoneyView();
    // Shows the screen on the game view on a later turn of the main queue (callers may be on other threads).
    void refreshMoneyViewType(long long type);
    void tldOp_loginSuccessAndWillDismiss();

    void tldBtnClickWithType(long long type) override;
    void tldYZMWithText(const std::string& text) override;

    void req_GoodLuckActivityInfo_URL();
    void req_GoodLuckNum_URL();
    void req_GoodLuck_URL(const std::optional<std::string>& captcha);
    void handleGoodLuckActivityInfo(const Json& reply);
    void handleGoodLuckNum(const Json& reply);
    void handleGoodLuck(const Json& reply);
    void changeViews();
    void drawFailed(const Json& reply);

    // The parameters and their "sign": MD5 (lower case) of "<key>Secret=<value>" pairs joined by "&", in
    // case-insensitive key order, the signing key included as "key" but not sent.
    static Json getSortDicMd5(const Json& parameters);
    static std::string getpinjieString(const Json& parameters);

    WeakRef<UIViewController> vcRoot;
    Ref<TLMoneyView> viewMoney;
    Ref<SBRequest> reqGoodLuck;
    std::string msActivityID;
    bool isCaptcha { false };
    std::string tips;
    std::string remark;

private:
    void send(const std::string& url, Json parameters, bool signed_, const Ref<UIView>& indicatorView,
        void (TLMoneyViewModel::*handler)(const Json&));
};
