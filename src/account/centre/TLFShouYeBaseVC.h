#pragma once

#include "src/account/centre/TLFShouYeCellDelegates.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class SBRequest;
class TLMJumpToMyTuloParam;
class TLMBigDataProductInfo;
class TLRBigDataRecommend;
class TLRRefreshUserinfo;
class TLRXiaoXiHuoQv;
class UINavigationController;

// The base of the account tab's root screen: the table that turns an account page code into a screen, a web page
// or a module call, the state of the last jump, and what the tab's cells ask of it (page codes for their taps,
// the store locator, the logout). Main thread.
class TLFShouYeBaseVC : public SBViewController,
                        public TLDTopCellDelegate,
                        public TLDBtnCellDelegate,
                        public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFShouYeBaseVC, SBViewController)
public:
    // The tracking source of a page opened without one that has none of its own.
    static constexpr const char* defaultPageSource = "我的途洛:首页:已登录";
    // The calling screen's kind that opens the gifts on their sent tab.
    static constexpr const char* giftPaySuccessSource = "SYTSongLiWuPaySuc";
    // The boolean user default that records the first use of the share-earnings page after an install or update.
    static constexpr const char* shareEarningsSeenKey = "TLM_Sou_Yi_Fen_Xiang";

    // Takes over a jump: nothing for no parameter or a code below 100; otherwise keeps its source, code, caller
    // kind and navigation controller, and opens the page.
    void pushToMyTulosVC(const Ref<TLMJumpToMyTuloParam>& parameter);
    // Builds the page of a code and opens it on the navigation controller (this screen's own when nullptr): a
    // screen or tab bar controller is pushed animated, a web page goes through the scheme opener. A code below
    // 100 or one that builds nothing opens nothing and leaves the pending source for the next page.
    void pushSubNavigation(const Ref<UINavigationController>& navigation, long long code);
    // The builders, one per hundred of codes: a screen, a tab bar controller, a TLFSchemeModel, or nullptr for a
    // code that opens nothing (or that a module opened itself).
    Ref<NSObject> getFloor1VC(long long code);
    Ref<NSObject> getFloor2VC(long long code);
    Ref<NSObject> getFloor3VC(long long code);
    Ref<NSObject> getFloor4VC(long long code);
    Ref<NSObject> getFloor5VC(long long code);

    // The cells' taps, by the tags they report.
    void btnClickTopCell(long long tag) override;
    void btnClickBtnCell(long long tag) override;
    // The store locator: the first use asks whether to locate, later uses open the nearby stores.
    void goToShenBianTuLuo();
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alertView, long buttonIndex) override;

    // Logs the user out (settings and the "TLLoginOut" notification) and shows the tab logged out.
    void LoginOut();
    // The login sheet's outcome: a login after a jump shows the account tab at its root.
    void loginSuccessAndWillDismiss();
    void noLoginAndCancel();

    // The wallet gesture-password screen's answers: open the wallet home, or forget where it would have gone.
    void succeedInputSecret() { pushToWenQianDai(); }
    void succeedSetSecret() { pushToWenQianDai(); }
    void backNoJump();
    void pushToWenQianDai();

    // Hooks of the screen that holds the table: reload it, scroll it to the top.
    virtual void reloadTable() { }
    virtual void scrollTableToTop() { }

    // The last jump's navigation controller, also when it was nullptr. Held weakly: it may be the one holding this
    // screen.
    WeakRef<UINavigationController> nav;
    // The source handed to the next page built; cleared once used.
    std::string strComeProper27;
    long long toMyTuloVCType { 0 };
    std::string strFromVCType;
    WeakRef<UINavigationController> currentNav;
    // The page went onto the account tab's own navigation controller.
    bool isComeFromInSide { false };

    // Seconds counted while an automatic login is awaited.
    long long intPastTime { 0 };
    int intLocationCount { 0 };
    // The table's sections, each the list of its row identifiers.
    std::vector<std::vector<std::string>> maryTittle;
    // The user's interest tags (records of the discovery library, read by key), at most 6.
    std::vector<Ref<NSObject>> maryUserTag;
    // The recommended goods loaded so far, in page order.
    std::vector<Ref<TLMBigDataProductInfo>> maryUrLikeList;
    Ref<TLRRefreshUserinfo> reqUserInfo;
    Ref<TLRXiaoXiHuoQv> reqXiaoXi;
    // The customer-service unread watcher.
    Ref<NSObject> method;
    Ref<SBRequest> reqXDKCounts;
    Ref<NSObject> reqUserTag;
    Ref<TLRBigDataRecommend> reqHYSYRecommend;
    long long intCurrentPage { 0 };
    long long intTotalPage { 0 };
    // Held while a page of recommendations is on its way: a pull-up meanwhile would call that page off and ask
    // for the one after it.
    TLBTapGuard _recommendGuard;

protected:
    // A call to the application delegate by selector; nothing when it does not answer.
    static Value appDelegateCall(std::string_view selector, Values arguments = {});

private:
    Ref<NSObject> webPage(const std::string& url, const std::string& title);
    std::string shareEarningsURL();
    // Where the page being built goes; module calls that push themselves need it.
    Ref<UINavigationController> _buildingTarget;
};
