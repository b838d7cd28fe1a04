/*
 * Drives the account page's jump codes and checks which page each one opens. The fixture swaps the
 * app's screens for recording ones and shows the account page as the root of a navigation
 * controller. Tests send a code through pushSubNavigation, or a filled parameter through
 * pushToMyTulosVC, let the transitions finish, then compare the log, the navigation stack and the
 * tracked names. The log and the analytics recording are shared by the whole process, so tests
 * clear them before a step whose output they compare exactly. Later tests cover web pages, module
 * calls, other navigation controllers, and login and gesture callbacks.
 */
#include "src/account/centre/TLFShouYeBaseVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

// The screens of the table, each with the keys the table may set on it.
const std::vector<std::pair<std::string, std::vector<std::string>>> jumpTableScreens {
    { "TLFSheZhiVC", { "delegate" } },
    { "TLFMTZhangHuVC", {} },
    { "TLFMTXiaoXiVC", { "prop27" } },
    { "TLMyFootprintViewController", { "prop27" } },
    { "TLFShouCangVC", { "intType", "prop27" } },
    { "TLStoreViewController", { "prop27" } },
    { "TLNearestStoreViewController", { "isLocation", "prop27" } },
    { "TLFOrderListMainVC", { "segementViewType", "realGoodType", "prop27" } },
    { "TLFWdtlTHHMainVC", { "prop27" } },
    { "TLFAccountYuEVC", { "prop27" } },
    { "TLFMTCouponVC", {} },
    { "TLFXingDianKaVC", { "xdkType" } },
    { "TLFMenDianJiFenVC", { "isFrmeMyTulo", "typeController", "prop27" } },
    { "TLMyYuYueVC", { "prop27" } },
    { "TLFGiftOrderVC", { "giftType", "prop27" } },
    { "TLFXDKOrderVC", { "isWaitPay" } },
    { "TLFHYMTBangZhuVC", { "prop27" } },
    // The address book reads no tracking source of its own: it takes none by name.
    { "TLFShouHuoDiZhiVC", {} },
    { "TLZhangHuAnQuanVC", { "prop27" } },
    { "TLFXDKBangdingVC", {} },
    { "TLSuggestionViewController", { "prop27" } },
    { "TLFActivateTicketVC", { "typeController", "prop27" } },
};

// A jump parameter as the app's callers fill it.
Ref<TLMJumpToMyTuloParam> jumpParameter(long long code, const std::string& source = {},
    const Ref<UINavigationController>& navigation = nullptr, const std::string& callerKind = {})
{
    // An empty source is a real case: the page then gets defaultSource as its prop27. Without a
    // navigation the parameter only carries the code, the source and the caller's kind.
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->jumpToMyTuloVCType = code;
    parameter->strProp27 = source;
    parameter->nav = navigation;
    parameter->strFormVCType = callerKind;
    return parameter;
}

// The account page is the root of navigation, so a stack of one controller means that nothing was
// pushed, and two means exactly one page on top of it.
class JumpTableTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        ScreenStandIns::reset();
        for (auto& [name, keys] : jumpTableScreens)
            ScreenStandIns::replaceScreen(name, keys);
        // These two screens are also built through an initialiser with arguments, which must be
        // named here to be logged. Code 502, for example, logs "TLFJPOrderListVC init" and then
        // "TLFJPOrderListVC initWithFromeType: 0".
        ScreenStandIns::replaceScreen("TLFJPOrderListVC", {}, { "initWithFromeType:" });
        ScreenStandIns::replaceScreen("TLCaipiaoVC", { "prop27" }, { "initWithURL:title:" });
        RecordingAnalyticsKit::shared().resetForTesting();
        account = std::make_shared<TLFShouYeBaseVC>();
        navigation = CentreTests::show(window, account);
        // Cleared last, after the account page is on screen, so that a test which compares the log
        // without calling open() sees only its own jumps.
        ScreenStandIns::log().clear();
    }

    void TearDown() override
    {
        // The replacements are held statically, not by the fixture, so they would carry over into
        // the next test if they were not undone here.
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        AccountTest::TearDown();
    }

    // Opens the code's page from the account screen itself and answers what was made and set, then goes back.
    Log open(long long code)
    {
        ScreenStandIns::log().clear();
        account->pushSubNavigation(nullptr, code);
        UIViewController::finishTransitionsInFlight();
        // Copied before going back, so the result holds what the jump made and set and nothing
        // that returning to the root might add.
        auto made = ScreenStandIns::log();
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        return made;
    }

    // Null when the top controller is not a web page, for instance when a jump opened nothing, so
    // callers assert on the result before they read from it.
    Ref<TLWebViewController> topWebPage() const
    {
        return std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
    }

    // Gives the names in the order they were recorded, whatever the kind of call. The list reaches
    // back to the last resetForTesting, which may be several jumps ago.
    std::vector<std::string> trackedNames() const
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            names.push_back(call.name);
        return names;
    }

    Ref<TLFShouYeBaseVC> account;
    Ref<UINavigationController> navigation;
};

// The prop27 value a page receives when no source is pending in strComeProper27.
constexpr const char* defaultSource = "我的途洛:首页:已登录";

}

TEST_F(JumpTableTest, EachCodeBuildsItsScreenWithWhatTheTableSets)
{
    // Logs are compared whole and in order: first the construction, then each key in the order it
    // was set. An additional, missing or reordered assignment therefore fails the row.
    struct Case {
        long long code;
        Log made;
    };
    // Joined to a class name this forms a full log line, such as "TLFMTXiaoXiVC.prop27=" followed
    // by the default source. Rows without it expect no prop27 to be set, as with 102 or 509.
    auto source = std::string(".prop27=") + defaultSource;
    // Some codes share a screen and differ only in a value: 106 and 107 both build TLFShouCangVC,
    // with intType 1 and 2, and 201 and 205 both build TLFOrderListMainVC, with realGoodType 1 and
    // 0.
    const std::vector<Case> cases {
        { 101, { "TLFSheZhiVC init", "TLFSheZhiVC.delegate=<TLFShouYeBaseVC>" } },
        { 102, { "TLFMTZhangHuVC init" } },
        { 103, { "TLFMTXiaoXiVC init", "TLFMTXiaoXiVC" + source } },
        { 105, { "TLMyFootprintViewController init", "TLMyFootprintViewController" + source } },
        { 106, { "TLFShouCangVC init", "TLFShouCangVC.intType=1", "TLFShouCangVC" + source } },
        { 107, { "TLFShouCangVC init", "TLFShouCangVC.intType=2", "TLFShouCangVC" + source } },
        { 108, { "TLStoreViewController init", "TLStoreViewController" + source } },
        { 109,
            { "TLNearestStoreViewController init", "TLNearestStoreViewController.isLocation=true",
                "TLNearestStoreViewController" + source } },
        { 201,
            { "TLFOrderListMainVC init", "TLFOrderListMainVC.segementViewType=0", "TLFOrderListMainVC.realGoodType=1",
                "TLFOrderListMainVC" + source } },
        { 204, { "TLFWdtlTHHMainVC init", "TLFWdtlTHHMainVC" + source } },
        { 205,
            { "TLFOrderListMainVC init", "TLFOrderListMainVC.segementViewType=0", "TLFOrderListMainVC.realGoodType=0",
                "TLFOrderListMainVC" + source } },
        { 301, { "TLFAccountYuEVC init", "TLFAccountYuEVC" + source } },
        { 302, { "TLFMTCouponVC init" } },
        { 303, { "TLFXingDianKaVC init", "TLFXingDianKaVC.xdkType=0" } },
        { 304, { "TLFXingDianKaVC init", "TLFXingDianKaVC.xdkType=1" } },
        { 306,
            { "TLFMenDianJiFenVC init", "TLFMenDianJiFenVC.isFrmeMyTulo=true", "TLFMenDianJiFenVC.typeController=4",
                "TLFMenDianJiFenVC" + source } },
        { 402, { "TLMyYuYueVC init", "TLMyYuYueVC" + source } },
        { 501, { "TLFGiftOrderVC init", "TLFGiftOrderVC" + source } },
        { 502, { "TLFJPOrderListVC init", "TLFJPOrderListVC initWithFromeType: 0" } },
        { 504, { "TLCaipiaoVC init", "TLCaipiaoVC initWithURL:title: 彩票订单", "TLCaipiaoVC" + source } },
        { 506, { "TLFXDKOrderVC init", "TLFXDKOrderVC.isWaitPay=true" } },
        { 507, { "TLFXDKOrderVC init" } },
        { 508, { "TLFHYMTBangZhuVC init", "TLFHYMTBangZhuVC" + source } },
        { 509, { "TLFShouHuoDiZhiVC init" } },
        { 510, { "TLZhangHuAnQuanVC init", "TLZhangHuAnQuanVC" + source } },
        { 511, { "TLFXDKBangdingVC init" } },
        { 512, { "TLSuggestionViewController init", "TLSuggestionViewController" + source } },
        { 513, { "TLFActivateTicketVC init", "TLFActivateTicketVC.typeController=4", "TLFActivateTicketVC" + source } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(open(row.code), row.made);
        // No navigation was handed over in these jumps, so they count as coming from inside the
        // account page.
        EXPECT_TRUE(account->isComeFromInSide);
    }
    // The order list codes name their tab in the tracking action.
    auto actions = trackedNames();
    // open() does not reset the analytics. The last reset was in SetUp, before the account page
    // was shown, so this count covers that showing and all the rows together.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "我的途洛:首页:已登录"), 2);
}

TEST_F(JumpTableTest, CodesOutsideTheTableOpenNothingAndKeepThePendingSource)
{
    // Code 110 opens no page either, but a parameter of 100 or more still leaves its code and
    // source on the account page. That gives the loop below something it could wrongly use up.
    account->pushToMyTulosVC(jumpParameter(110, "首页"));
    // The first four codes lie just past the highest one these tests open in each hundred: 205,
    // 307, 408 and 513. 600 belongs to a hundred with no pages, and 99 and 1 are below the table's
    // range.
    for (long long code : { 206LL, 308LL, 409LL, 514LL, 600LL, 99LL, 1LL }) {
        SCOPED_TRACE(code);
        account->pushSubNavigation(nullptr, code);
    }
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_EQ(account->strComeProper27, "首页");
    // Still 110 after seven calls with other codes: pushSubNavigation acts on the code it is given
    // and does not store it here.
    EXPECT_EQ(account->toMyTuloVCType, 110);
    // The next page built takes the source over, once.
    EXPECT_EQ(open(103), (Log { "TLFMTXiaoXiVC init", "TLFMTXiaoXiVC.prop27=首页" }));
    EXPECT_EQ(open(103), (Log { "TLFMTXiaoXiVC init", std::string("TLFMTXiaoXiVC.prop27=") + defaultSource }));
    // A parameter below 100 changes nothing at all.
    account->pushToMyTulosVC(jumpParameter(42, "别处"));
    EXPECT_EQ(account->toMyTuloVCType, 110);
    EXPECT_TRUE(account->strComeProper27.empty());
}

TEST_F(JumpTableTest, WebEntriesOpenTheirPagesWithTitlesAndTrackThem)
{
    // Each entry gets an address of its own, so a code that opened a neighbour's page would fail
    // its row. Code 104 is the exception: its address is not set in this test.
    auto info = TLBAppInfo::shared();
    info->memberClubUrl = "https://m.tulo.example/club.html";
    info->tuloBeansMailUrl = "https://m.tulo.example/beans.html";
    info->giftPurchaseUrl = "https://m.tulo.example/gift.html";
    info->oneDianaUrl = "https://m.tulo.example/one.html";
    info->fightGroupUrl = "https://m.tulo.example/group.html";
    info->couponCenterUrl = "https://m.tulo.example/coupons.html";
    TLFUserInfo::shared()->shanxingActivity = "https://m.tulo.example/stars.html";
    struct Case {
        long long code;
        std::string url;
        std::string page;
    };
    const std::vector<Case> cases {
        { 104, "https://m.tulo.example/my_level.html", "我的途洛:会员等级" },
        { 307, "https://m.tulo.example/stars.html", "我的途洛:我的闪星" },
        { 401, "https://m.tulo.example/club.html", "我的途洛:会员俱乐部" },
        { 403, "https://m.tulo.example/beans.html", "我的途洛:闪星商城" },
        { 404, "https://m.tulo.example/gift.html", "我的途洛:礼物购" },
        { 405, "https://m.tulo.example/one.html", "我的途洛:1元夺宝" },
        { 406, "https://m.tulo.example/group.html", "我的途洛:拼团" },
        { 407, "https://m.tulo.example/coupons.html", "我的途洛:领券中心" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.code);
        // Reset for each row, because the comparison below demands exactly one tracked name, with
        // no leftovers from the row before.
        RecordingAnalyticsKit::shared().resetForTesting();
        account->pushSubNavigation(nullptr, row.code);
        UIViewController::finishTransitionsInFlight();
        auto page = topWebPage();
        ASSERT_TRUE(page);
        // rfind with position 0 equals 0 only if the address starts with row.url. The page may
        // thus append a query to it without failing the row.
        EXPECT_EQ(page->strCurUrl.rfind(row.url, 0), 0u) << page->strCurUrl;
        EXPECT_EQ(page->prop27, defaultSource);
        EXPECT_EQ(trackedNames(), Log { row.page });
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    // A web entry without an address opens nothing, and its source waits for the next page.
    info->couponCenterUrl.clear();
    account->strComeProper27 = "首页";
    account->pushSubNavigation(nullptr, 407);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(JumpTableTest, ShareEarningsUseTheShareBaseOnlyOnTheFirstUseAfterAnUpdate)
{
    // The space, the ampersand and the equals sign all mean something in an address. Escaped, "D1
    // &x=1" becomes "D1%20%26x%3D1"; unescaped, it would add a second query parameter named x.
    TLFUserInfo::shared()->profileID = "D1 &x=1";
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    std::vector<std::string> urls;
    // The flag is set only once, before the loop. The first pass opens the shareCharges page with
    // the id in its query, and the second opens the share host with the id as the last part of the
    // path.
    for (int use = 0; use < 2; ++use) {
        account->pushSubNavigation(nullptr, 408);
        UIViewController::finishTransitionsInFlight();
        auto page = topWebPage();
        ASSERT_TRUE(page);
        urls.push_back(page->strCurUrl);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    // The profile id is escaped in both forms, so it cannot add to the query or the path.
    EXPECT_NE(urls[0].find("/ucenter/shareCharges?memberno=D1%20%26x%3D1"), std::string::npos) << urls[0];
    EXPECT_EQ(urls[1].rfind("https://share.tulo.example/wap/index/D1%20%26x%3D1", 0), 0u) << urls[1];
    // By now the stored default is true, so the use is remembered outside the account page object.
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("TLM_Sou_Yi_Fen_Xiang"), Json(true));
}

TEST_F(JumpTableTest, GiftsOpenOnTheSentTabOnceAfterAGiftPayment)
{
    // The caller's kind is what matters here: it makes the gift page start with giftType 1. The
    // navigation passed is the account page's own, so going back to its root below works as usual.
    account->pushToMyTulosVC(jumpParameter(501, {}, navigation, TLFShouYeBaseVC::giftPaySuccessSource));
    UIViewController::finishTransitionsInFlight();
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // Must be copied before the next line, since open() clears the log.
    auto first = ScreenStandIns::log();
    EXPECT_EQ(open(501), (Log { "TLFGiftOrderVC init", std::string("TLFGiftOrderVC.prop27=") + defaultSource }));
    EXPECT_EQ(first,
        (Log { "TLFGiftOrderVC init", "TLFGiftOrderVC.giftType=1",
            std::string("TLFGiftOrderVC.prop27=") + defaultSource }));
    // The caller's kind was used up by the first jump, which matches the second log: it has no
    // giftType line.
    EXPECT_TRUE(account->strFromVCType.empty());
}

TEST_F(JumpTableTest, ModuleCodesGoThroughTheBus)
{
    // Declared before the ClassMethodStandIn objects because their lambdas capture it by
    // reference. Locals are destroyed in reverse order, so it outlives them.
    std::vector<std::string> bus;
    // This one returns a controller, and the account page pushes it: the stack grows to two after
    // code 305.
    ClassMethodStandIn finance("TLFJRPodManager", "podReturnJRMineVC", [&](const Values&) {
        bus.push_back("finance mine");
        auto tabs = std::make_shared<UIViewController>();
        return Value(tabs);
    });
    // Returns an empty value, so the call is logged but there is no controller to push.
    ClassMethodStandIn wallet(
        "TLFJRPodManager", "podReturnWenQianDaiHomeVCFormSY:Pro27:", [&](const Values& arguments) {
            bus.push_back("wallet " + ScreenStandIns::describe(arguments));
            return Value();
        });
    // This module is handed the navigation controller itself as the first argument. As the
    // replacement pushes nothing, the stack stays at one.
    ClassMethodStandIn topUp(
        "TLMMCManager", "pushHuaFeiOrderListVCFromNav:pro27:waitPay:", [&](const Values& arguments) {
            bus.push_back("top-up " + ScreenStandIns::describe(arguments));
            return Value();
        });
    // The app delegate carries the bus; the test's runs the message for real.
    account->pushSubNavigation(nullptr, 305);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // Back to the root first, otherwise the later check for a single controller would count the
    // finance page.
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    account->pushSubNavigation(nullptr, 503);
    account->pushSubNavigation(nullptr, 505);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The order shows which code reached which module: 305 finance, 503 top-up, 505 wallet. For
    // 505 the source argument is nil, not the default source.
    EXPECT_EQ(bus,
        (Log {
            "finance mine", "top-up <UINavigationController> 我的途洛:订单查询:全部订单 false", "wallet true nil" }));
}

TEST_F(JumpTableTest, AJumpWithAnotherNavigationPushesThereAndIsNotFromInside)
{
    auto other = CentreTests::show(window, std::make_shared<UIViewController>());
    auto shown = std::make_shared<UIWindow>();
    // Starts out false so that the later check shows the jump leaves it so, in contrast to jumps
    // made from the account page itself.
    account->isComeFromInSide = false;
    TLFJumpToMyTulo::pushToMyTulosVC(jumpParameter(103, "购物车", other));
    // Without an app delegate that answers the jump nothing happens; the account screen takes it over directly.
    account->pushToMyTulosVC(jumpParameter(103, "购物车", other));
    UIViewController::finishTransitionsInFlight();
    // The other stack holds its plain root and the pushed page. Two and not three, because only
    // the second of the two jumps had any effect.
    EXPECT_EQ(other->viewControllers().size(), 2u);
    EXPECT_FALSE(account->isComeFromInSide);
    // Both references are weak, hence the lock(). They point at the caller's navigation, which
    // later steps may use to push in the same place.
    EXPECT_EQ(account->nav.lock(), other);
    EXPECT_EQ(account->currentNav.lock(), other);
    EXPECT_EQ(ScreenStandIns::log(), (Log { "TLFMTXiaoXiVC init", "TLFMTXiaoXiVC.prop27=购物车" }));
}

TEST_F(JumpTableTest, ALoginFromTheAccountScreenAfterAJumpShowsTheTabAtItsRoot)
{
    std::vector<std::string> jumps;
    ClassMethodStandIn none("TLFNone", "none", [](const Values&) { return Value(); });
    auto info = ClassRegistry::shared().find("AccountTestAppDelegate");
    ASSERT_TRUE(info);
    // Works on a copy, so that *info stays as it was and can be registered again at the end.
    auto replaced = *info;
    replaced.instanceMethods.emplace("pushToMyTulosVC:", [&](NSObject&, const Values& arguments) {
        auto parameter = arguments.at(0).objectAs<TLMJumpToMyTuloParam>();
        // A missing parameter is logged as -1, so it fails the comparison below instead of being
        // dereferenced.
        jumps.push_back(std::to_string(parameter ? parameter->jumpToMyTuloVCType : -1));
        return Value();
    });
    ClassRegistry::shared().replaceForTesting(replaced);
    // A pending code from a jump that needed a login. The login does not resume 203: it sends a
    // jump with code 1 and clears the pending code.
    account->toMyTuloVCType = 203;
    ClassRegistry::shared().performOn(*account, "tldOp_loginSuccessAndWillDismiss", {});
    EXPECT_EQ(account->toMyTuloVCType, 0);
    // Nothing is pending now, so this second success must not send another jump.
    ClassRegistry::shared().performOn(*account, "tldOp_loginSuccessAndWillDismiss", {});
    account->toMyTuloVCType = 203;
    // A cancelled login clears the pending code as well, but without a jump. Of the three
    // callbacks only the first one sends something, hence the single "1".
    ClassRegistry::shared().performOn(*account, "tldOp_noLoginAndCancel", {});
    EXPECT_EQ(account->toMyTuloVCType, 0);
    // Registered again before the last check, so that the following tests find the delegate
    // without the added method. The ASSERT above returns before anything has been replaced.
    ClassRegistry::shared().replaceForTesting(*info);
    EXPECT_EQ(jumps, Log { "1" });
}

TEST_F(JumpTableTest, APassedWalletGestureOpensTheWalletWhereTheLastPageWent)
{
    std::vector<std::string> asked;
    ClassMethodStandIn wallet(
        "TLFJRPodManager", "podReturnWenQianDaiHomeVCFormSY:Pro27:", [&](const Values& arguments) {
            asked.push_back(ScreenStandIns::describe(arguments));
            return Value(std::make_shared<UIViewController>());
        });
    // Both are set as an earlier jump would leave them: a source waiting to be used, and the
    // navigation in which the wallet is to open.
    account->strComeProper27 = "首页";
    account->currentNav = navigation;
    ClassRegistry::shared().performOn(*account, "succeedInputSecret", {});
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // The target is dropped once it has been used, so a later pass cannot push into it by
    // accident.
    EXPECT_FALSE(account->currentNav.lock());
    EXPECT_TRUE(account->isComeFromInSide);
    // Setting a gesture leads to the wallet just as entering one does. The source "首页" went with
    // the first call, so this one carries the default.
    ClassRegistry::shared().performOn(*account, "succeedSetSecret", {});
    EXPECT_EQ(asked, (Log { "true 首页", std::string("true ") + defaultSource }));
    // Leaving the gesture screen without a pass forgets where the wallet would have gone.
    account->currentNav = navigation;
    ClassRegistry::shared().performOn(*account, "backNoJump", {});
    EXPECT_FALSE(account->currentNav.lock());
}
