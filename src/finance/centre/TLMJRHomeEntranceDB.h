#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIAlertView.h"

#include <string>

class SBViewController;
class TLFJRMineRequest;
class TLMJREntrance;
class UINavigationController;
class UIViewController;

// Turns a finance page's menu codes into destinations, from the page that owns it (held weakly, so a jump after
// the page has gone does nothing). Destinations that need a logged-in user ask for a login first and run once
// after it succeeds; the wallet charge entry is gated on the user's wallet state. Main thread.
class TLMJRHomeEntranceDB : public NSObject, public UIAlertViewDelegate {
    TULO_OBJECT(TLMJRHomeEntranceDB, NSObject)
public:
    enum class PendingJump : long long { None = 0, WalletHome = 1, MyFinance = 2, WalletCharge = 3, Booking = 4 };
    static constexpr long long goldRiskAlertTag = 10056;
    static constexpr long long walletOfferAlertTag = 20161619;

    void initWithVCSuper(const Ref<SBViewController>& screen, const std::string& pageName);

    void jrHomeVCJumpToSubVCClickEntranceCode(const Ref<TLMJREntrance>& entrance);
    void JumpToSubVCClickCMSCode(long long code);
    void jumpWQDCharge();
    void jumpToWQDHomeVC();
    void jumpToMyJinRong();
    void jumpJinRongBookVC();
    void jumpToZCHomeFromNav(const Ref<UINavigationController>& nav, const std::string& pageName);
    // Type 0 a crowdfunding project, 1 a web address, 2 a category's search result.
    void jumpFromZCAd(const std::string& text, long long type);
    void jumpToSearchResaultPage(long long type, const std::string& ID);
    void pushToVC(const Ref<UIViewController>& screen);
    // The login sheet's success: the pending jump runs once.
    void tldOp_loginSuccessAndWillDismiss();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    WeakRef<SBViewController> vcSuper;
    std::string strPageName;
    PendingJump enumJump { PendingJump::None };
    Ref<TLFJRMineRequest> reqJRMine;
    Ref<TLMJREntrance> modEntranceInf;

private:
    void showTabBar(bool show);
    void openFamilyHome(const char* manager, const char* selector);
    // The entrances the menu and the CMS codes share; any other code shows the tab bar again.
    void openCommonEntrance(long long code);
    bool loginFirst(PendingJump jump);
    void openGoldPage();
    void walletSummaryArrived(const std::string& wqdStat);
};
