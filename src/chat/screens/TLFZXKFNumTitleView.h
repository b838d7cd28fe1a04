#pragma once

#include "src/chat/core/TLFZXKFChatLoginWait.h"

#include "platform/core/Json.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLFZXKFGetKeFuStateRequest;
class UIControl;
class UIImageView;
class UILabel;

// The customer-service button of goods pages and, as type 3, the title of a chat. The button asks whether the
// service that answers for the goods is switched on and online, shows that by its picture, and on a tap logs the
// user and the chat account in where needed and opens the fitting chat: the call centre's (or, offline, the robot
// after an alert), a supplier's or a shop's, with the goods attached. The title shows the service's name with an
// online or offline dot. Main thread.
class TLFZXKFNumTitleView final : public UIView, public IChatManagerDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFNumTitleView, UIView)
public:
    // Widget types.
    static constexpr unsigned long goodsPageType = 0;
    static constexpr unsigned long shopPageType = 1;
    static constexpr unsigned long accountCentreType = 2;
    static constexpr unsigned long chatTitleType = 3;
    static constexpr unsigned long groupBuyType = 4;
    static constexpr unsigned long flashSaleType = 5;
    static constexpr double buttonSide = 44; // Points.

    ~TLFZXKFNumTitleView() override;

    // The right bound is the gap to the screen's right edge in points; the service type is "1" the call centre,
    // "2" the goods' supplier or "3" a marketplace shop (with its shop id).
    void initWithRightbouds(double rightBound, unsigned long type, const std::string& pageName,
        const std::string& goodsType, const std::string& pinjie, const std::string& bbcShopId, const Json& goodsDic);
    using UIView::initWithFrame;

    // A new goods match text asks for the state again at once.
    void resetPingJieZhiFu(const std::string& pinjie);
    // Already in the chat's keys.
    void resetGoodsDic(const Json& goods) { dicGoodsInfo = goods; }
    // The title form's text and dot; the text is cut at screen width − 176.
    void setImgvIsOnline(bool isOnline, const std::string& title);

    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;
    void setHidden(bool hidden) override;
    void didUnreadMessagesCountChanged() override;
    void btnStateClick(UIControl& sender);
    void tln_LoginKeFuFinish(bool isSuccess);
    void tln_LoginKeFuFinishChangeUnread() { updateUnreadMessage(); }
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    unsigned long enumKeFuType { 0 };
    // The chat's entry point: 4 goods page, 0 account centre, 5 group buy, 6 flash sale.
    unsigned long enumJumpFromVCType { 0 };
    // 1 call centre, 2 supplier, 3 shop; 0 opens nothing.
    unsigned long enumKeFuGoodsType { 0 };
    double fltRightBouds { 0 }; // Points.
    bool isOnline { false };
    bool isBtnEnabled { false };
    // Kept after its reply, which the tap reads again.
    Ref<TLFZXKFGetKeFuStateRequest> reqKeFuState;
    std::string strPageName;
    std::string strPinjie;
    std::string strGoodsType;
    std::string strBbcShopId;
    Json dicGoodsInfo;
    Ref<TLBButton> btnState;
    Ref<UIView> imgvUnReadMessage;
    Ref<UILabel> labTitle;
    Ref<UIImageView> imgvTitle;
    WeakRef<UIView> viewHUD;

private:
    void initVariable();
    void initTitleView();
    void initButtonView();
    void requestState();
    void stateArrived();
    void evaluateEnabled();
    void setButtonImage();
    void updateUnreadMessage();
    void waitForLogin();
    void stopWaitingForLogin();
    void showHUD(bool show);
    void openChat();
    void openServiceChat(bool isShop);
    void openCallCentre();
    void track();
    Json goodsWithChatter(const std::string& chatter);

    TLFZXKFChatLoginWait _loginWait;
    Ref<NSObject> _unreadObserver;
};
