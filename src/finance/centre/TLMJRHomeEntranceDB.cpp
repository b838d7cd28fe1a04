/*
 * Takes a tap on a finance page's entrance, content link or advert to the screen it stands for.
 * The two dispatchers handle their own codes and pass the rest to openCommonEntrance. Most screens
 * are reached by class and selector name, so those texts must match the classes they call. A jump
 * that needs an account goes through loginFirst, which notes it in enumJump and opens the login;
 * tldOp_loginSuccessAndWillDismiss then runs it again. The page in vcSuper is held weakly and
 * starts the jumps, so initWithVCSuper must come first.
 */
#include "src/finance/centre/TLMJRHomeEntranceDB.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRMineModel.h"
#include "src/finance/centre/TLFJRMineRequest.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* entranceHub = "TLMJinRongFManager";
constexpr const char* entranceCentre = "TLCJRTabBarController";
}

// Registered under this text so that the login callback can be called by name.
TULO_REGISTER_CLASS(
    TLMJRHomeEntranceDB, TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLMJRHomeEntranceDB& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

void TLMJRHomeEntranceDB::initWithVCSuper(const Ref<SBViewController>& screen, const std::string& pageName)
{
    vcSuper = screen;
    strPageName = pageName;
    enumJump = PendingJump::None;
}

// Asks the page by name and only if it responds, so a page without this method is left alone.
void TLMJRHomeEntranceDB::showTabBar(bool show)
{
    auto page = vcSuper.lock();
    if (page && page->respondsToSelector("showTabBar:"))
        page->performSelector("showTabBar:", { Value(show) });
}

void TLMJRHomeEntranceDB::jrHomeVCJumpToSubVCClickEntranceCode(const Ref<TLMJREntrance>& entrance)
{
    // Kept for later: when the risk notice is answered, this is where the address to open is read
    // from.
    modEntranceInf = entrance;
    // Hidden before the code is known; openGoldPage and the default case of openCommonEntrance
    // show it again.
    showTabBar(false);
    // A null entrance becomes -1, which matches no case and so opens nothing.
    auto code = entrance ? JsonDescription::intValue(Json(entrance->menuCode)) : -1;
    switch (code) {
    case 40:
        return jumpJinRongBookVC();
    case 56:
        return openGoldPage();
    default:
        openCommonEntrance(code);
    }
}

// Content codes are numbered apart from menu codes: booking is 54 here but 40 in the entrance
// dispatcher, and 33 is handled only here. The tab bar is not hidden up front on this path.
void TLMJRHomeEntranceDB::JumpToSubVCClickCMSCode(long long code)
{
    switch (code) {
    case 33: {
        auto page = vcSuper.lock();
        if (auto nav = page ? page->navigationController() : nullptr)
            ClassRegistry::shared().perform(
                entranceHub, "pushJRHomeVCFromNav:Pro27:", { Value(nav), Value(strPageName) });
        return;
    }
    case 54:
        return jumpJinRongBookVC();
    default:
        openCommonEntrance(code);
    }
}

void TLMJRHomeEntranceDB::openCommonEntrance(long long code)
{
    auto page = vcSuper.lock();
    switch (code) {
    case 13:
        return jumpToWQDHomeVC();
    case 21:
        return jumpToZCHomeFromNav(page ? page->navigationController() : nullptr, strPageName);
    case 34:
        return openFamilyHome("TLMPJFManager", "pushPJHomeVCFromNav:Pro27:");
    case 35:
        return openFamilyHome("TLMP2PFManager", "pushP2PHomeVCFromNav:Pro27:");
    case 36:
        return openFamilyHome("TLMGSFManager", "pushGSHomeVCFromNav:Pro27:");
    case 37:
        return openFamilyHome("TLMQHFManager", "pushQianHeHomeVCFromNav:Pro27:");
    case 38:
        return jumpToMyJinRong();
    case 55:
        // This selector is given the page itself, while the family homes are given its navigation
        // controller.
        if (page)
            ClassRegistry::shared().perform(
                entranceHub, "pushToJROneWinningHomeVC:prop27:", { Value(page), Value(strPageName) });
        return;
    default:
        // Nothing opens for an unknown code, so the bar that the entrance dispatcher hid comes
        // back.
        showTabBar(true);
    }
}

// Does nothing when the page has gone or sits in no navigation controller.
void TLMJRHomeEntranceDB::openFamilyHome(const char* manager, const char* selector)
{
    auto page = vcSuper.lock();
    auto nav = page ? page->navigationController() : nullptr;
    if (nav)
        ClassRegistry::shared().perform(manager, selector, { Value(nav), Value(strPageName) });
}

// True means the login was opened and the caller must stop; false means the user is logged in and
// the caller goes on. Only one jump is remembered, so a later one replaces it.
bool TLMJRHomeEntranceDB::loginFirst(PendingJump jump)
{
    if (financeUserLoggedIn())
        return false;
    enumJump = jump;
    auto page = vcSuper.lock();
    auto nav = page ? page->navigationController() : nullptr;
    // The login starts from the navigation controller where there is one, otherwise from the page.
    TLFLoginTool::toLoginVCWithCurrentVC(
        nav ? Ref<NSObject>(nav) : Ref<NSObject>(page), self<TLMJRHomeEntranceDB>(), Json(), nullptr);
    return true;
}

void TLMJRHomeEntranceDB::jumpToWQDHomeVC()
{
    if (loginFirst(PendingJump::WalletHome))
        return;
    showTabBar(false);
    if (auto page = vcSuper.lock())
        ClassRegistry::shared().perform(
            entranceHub, "pushToWenQianDaiHomePage:prop27:", { Value(page), Value(strPageName) });
}

void TLMJRHomeEntranceDB::jumpToMyJinRong()
{
    if (loginFirst(PendingJump::MyFinance))
        return;
    auto page = vcSuper.lock();
    if (!page)
        return;
    auto centre = page->tabBarController();
    // When the page already sits inside the finance centre, its tab is switched and nothing is
    // pushed, which avoids a second centre on top of the first.
    if (centre && centre->isKindOfClass(entranceCentre)) {
        NamedSetters::setKey(*centre, "prop27", Value(strPageName));
        centre->performSelector("selectVC:pro27:", { Value(4), Value(strPageName) });
        return;
    }
    // Outside the centre a new one is created by name. The cast gives null for anything that is
    // not a view controller, and then nothing is pushed.
    auto made = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(entranceCentre));
    auto nav = page->navigationController();
    if (!made || !nav)
        return;
    // The same tab as above, chosen before the push.
    made->performSelector("selectVC:pro27:", { Value(4), Value(strPageName) });
    nav->pushViewController(made, true);
}

void TLMJRHomeEntranceDB::jumpJinRongBookVC()
{
    if (loginFirst(PendingJump::Booking))
        return;
    auto form = financeScreen("TLFJRBookFillOrderVC", { { "prop27", Value(strPageName) } });
    showTabBar(false);
    pushToVC(form);
}

void TLMJRHomeEntranceDB::jumpToZCHomeFromNav(const Ref<UINavigationController>& nav, const std::string& pageName)
{
    // The manager is given the screen now visible in the navigation controller; without one the
    // call does nothing.
    auto visible = nav ? nav->visibleViewController() : nullptr;
    if (visible)
        ClassRegistry::shared().perform(
            entranceHub, "pushToZhongChouHomePage:prop27:", { Value(visible), Value(pageName) });
}

// The type decides what the text means: a product number for 0, a web address for 1 and a category
// number for 2.
void TLMJRHomeEntranceDB::jumpFromZCAd(const std::string& text, long long type)
{
    showTabBar(false);
    auto page = vcSuper.lock();
    switch (type) {
    case 2:
        return jumpToSearchResaultPage(1, text);
    case 1: {
        // An address without a scheme is opened over TLS.
        auto URL = text;
        if (!Text::hasPrefix(URL, "http://") && !Text::hasPrefix(URL, "https://"))
            URL = "https://" + URL;
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
            { page ? Value(page) : Value(), Value(URL), Value("广告"), Value(), Value(true) });
        return;
    }
    case 0: {
        auto nav = page ? page->navigationController() : nullptr;
        auto detail = financeScreen(
            "TLZCXiangQingMainVC", { { "strPackageNo", Value(text) }, { "prop27", Value(strPageName) } });
        if (nav && detail)
            nav->pushViewController(detail, true);
        return;
    }
    default:
        // No screen opens for another type, so the bar hidden at the top is shown again.
        showTabBar(true);
    }
}

void TLMJRHomeEntranceDB::jumpToSearchResaultPage(long long type, const std::string& ID)
{
    std::vector<std::pair<const char*, Value>> keys;
    // Type 0 searches without a category, types 1 and 2 set enumFromPage to 1, and type 3 sets it
    // to 2. An advert of type 2 calls this with 1 and its text, which gives enumFromPage 1 and
    // that text as strCategoryNo. Other types return before a screen is made.
    if (type == 0)
        keys = { { "enumFromPage", Value(0) } };
    else if (type == 1 || type == 2)
        keys = { { "enumFromPage", Value(1) }, { "strCategoryNo", Value(ID) } };
    else if (type == 3)
        keys = { { "enumFromPage", Value(2) }, { "strCategoryNo", Value(ID) } };
    else
        return;
    keys.push_back({ "prop27", Value(strPageName) });
    auto page = vcSuper.lock();
    auto nav = page ? page->navigationController() : nullptr;
    auto result = financeScreen("TLFZCSearchResaultVC", std::move(keys));
    if (nav && result)
        nav->pushViewController(result, true);
}

// Accepts a null screen, so callers can pass on what financeScreen returns without a test.
void TLMJRHomeEntranceDB::pushToVC(const Ref<UIViewController>& screen)
{
    auto page = vcSuper.lock();
    if (!screen || !page)
        return;
    // A page with its own push method does the push itself; the navigation controller is used only
    // when it has none.
    if (page->respondsToSelector("pushToSubVC:")) {
        page->performSelector("pushToSubVC:", { Value(screen) });
        return;
    }
    if (auto nav = page->navigationController())
        nav->pushViewController(screen, true);
}

void TLMJRHomeEntranceDB::tldOp_loginSuccessAndWillDismiss()
{
    // Copied and cleared before the jump runs, because the jump calls loginFirst again and may
    // note a new pending jump, which clearing afterwards would wipe out. It also makes a second
    // callback do nothing.
    auto jump = enumJump;
    enumJump = PendingJump::None;
    switch (jump) {
    case PendingJump::WalletHome:
        return jumpToWQDHomeVC();
    case PendingJump::MyFinance:
        return jumpToMyJinRong();
    case PendingJump::WalletCharge:
        return jumpWQDCharge();
    case PendingJump::Booking:
        return jumpJinRongBookVC();
    case PendingJump::None:
        return;
    }
}

// Fetches the user's finance summary and lets walletSummaryArrived pick the next step from its
// wqdStat.
void TLMJRHomeEntranceDB::jumpWQDCharge()
{
    if (loginFirst(PendingJump::WalletCharge))
        return;
    auto page = vcSuper.lock();
    if (!page)
        return;
    // A repeated call cancels the summary still on its way before a new request takes its place.
    if (reqJRMine)
        reqJRMine->cancelRequest();
    reqJRMine = std::make_shared<TLFJRMineRequest>();
    auto user = TLFUserInfo::shared();
    reqJRMine->strUserNo = user ? user->profileID : std::string();
    reqJRMine->setIsNotShowToastView(true);
    // This object owns the request, so a strong reference in the request's blocks would keep both
    // alive in a cycle.
    WeakRef<TLMJRHomeEntranceDB> weakSelf = self<TLMJRHomeEntranceDB>();
    reqJRMine->reqVirtualWithView(
        page->view(), 0,
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto* mine = dynamic_cast<TLFJRMineRequest*>(&request);
            // A missing summary gives an empty status, which is handled like any status other than
            // "2".
            strongSelf->walletSummaryArrived(mine && mine->modelJRMine ? mine->modelJRMine->wqdStat : std::string());
        },
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (auto page = strongSelf ? strongSelf->vcSuper.lock() : nullptr)
                page->showToastWithView(page->view(), financeFailureText(request.idHandleredResult));
        });
}

// Status "2" opens the card list. Any other status offers to open an account, and
// alertViewClickedButtonAtIndex carries on from the answer.
void TLMJRHomeEntranceDB::walletSummaryArrived(const std::string& wqdStat)
{
    auto page = vcSuper.lock();
    if (!page)
        return;
    if (wqdStat == "2") {
        showTabBar(false);
        pushToVC(financeScreen("TLFWQDCardListVC", { { "enumCardList", Value(1) }, { "prop27", Value(strPageName) } }));
        return;
    }
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(
        "", "您还不是稳钱袋用户，是否现在去开户？", self<TLMJRHomeEntranceDB>(), std::string("取消"), { "确定" });
    // The alerts share one callback, which tells them apart by this tag, so it is set before the
    // alert is shown.
    alert->tag = walletOfferAlertTag;
    alert->show();
}

void TLMJRHomeEntranceDB::openGoldPage()
{
    // Shown again first, because a risk notice that is cancelled leaves the user on this page.
    showTabBar(true);
    auto tip = modEntranceInf ? modEntranceInf->risktip : std::string();
    // With a risk text the address is not opened here: the alert callback opens it once the user
    // confirms. Without one it opens at once.
    if (!tip.empty()) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("风险提示", tip, self<TLMJRHomeEntranceDB>(), std::string("取消"), { "确定" });
        alert->tag = goldRiskAlertTag;
        alert->show();
        TLMJinRongMaiMa::actionJRGoldMaiMaPageName(strPageName, "金融首页:途洛黄金:风险提示弹窗");
        return;
    }
    auto page = vcSuper.lock();
    ClassRegistry::shared().perform(entranceHub, "pushWebViewInteractionJS:url:pageName:",
        { page ? Value(page) : Value(), Value(modEntranceInf ? modEntranceInf->scheme : std::string()),
            Value(strPageName) });
    TLMJinRongMaiMa::actionJRGoldMaiMaPageName(strPageName, "金融首页:快捷入口:途洛黄金");
}

void TLMJRHomeEntranceDB::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // Keeps this object alive to the end of the callback, even if a jump releases its last owner.
    auto protectedSelf = self<TLMJRHomeEntranceDB>();
    // Every button other than cancel counts as consent.
    bool confirmed = buttonIndex != alert.cancelButtonIndex;
    if (alert.tag == goldRiskAlertTag) {
        if (!confirmed) {
            TLMJinRongMaiMa::actionJRGoldMaiMaPageName(strPageName, "金融首页:途洛黄金:风险提示弹窗:取消");
            return;
        }
        // The address is read now, from the entrance last tapped, and not when the notice was
        // shown.
        auto page = vcSuper.lock();
        ClassRegistry::shared().perform(entranceHub, "pushWebViewInteractionJS:url:pageName:",
            { page ? Value(page) : Value(), Value(modEntranceInf ? modEntranceInf->scheme : std::string()),
                Value(strPageName) });
        TLMJinRongMaiMa::actionJRGoldMaiMaPageName(strPageName, "金融首页:途洛黄金:风险提示弹窗:确定");
        return;
    }
    // Cancelling the wallet offer does nothing; confirming opens the card binding screen, marked
    // as a first binding.
    if (alert.tag == walletOfferAlertTag && confirmed)
        pushToVC(
            financeScreen("TLFWQDBangCardVC", { { "isFirstBind", Value(true) }, { "prop27", Value(strPageName) } }));
}
