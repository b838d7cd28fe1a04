#include "ServiceStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLFHYShouYeVC.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/cart/TLRShopCartNumRequestObject.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/TLFGetAppDelegateForBase.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

class DelegateServicesTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        delegate = launch();
        ASSERT_TRUE(delegate);
        manager = TPTabBarManager::share();
        ServiceStandIns::log().clear();
    }

    static void logIn(bool isLoggedIn)
    {
        auto user = TLFUserInfo::shared();
        user->baseInfo->isLogined = isLoggedIn;
    }

    std::string badge() const { return std::dynamic_pointer_cast<TPTuloTooBar>(manager->toorBarView)->goodsNumStr(); }

    // The alerts on screen as "title: message [buttons]".
    static Log alerts()
    {
        Log shown;
        for (auto& alert : AlertPresenter::shared().visibleAlerts()) {
            std::string buttons;
            for (auto& title : alert->alertButtonTitles())
                buttons += (buttons.empty() ? "" : "/") + title;
            shown.push_back(alert->alertTitle() + ": " + alert->alertMessage() + " [" + buttons + "]");
        }
        return shown;
    }

    Ref<TLAppDelegate> delegate;
    Ref<TPTabBarManager> manager;
};

TEST_F(DelegateServicesTest, ClearingTheScreenLeavesTheTabViewAndTheBarAfterAThirdOfASecond)
{
    auto rootView = manager->rootViewController()->view();
    auto overlay = std::make_shared<UIView>();
    rootView->addSubview(overlay);
    auto top = manager->curNavController()->topViewController();
    top->presentViewController(std::make_shared<SBViewController>(), false);
    ASSERT_TRUE(top->presentedViewController());
    int stopPosts = 0;
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        "shouldPopToRootViewController", nullptr, nullptr, [&](const NSNotification&) { ++stopPosts; });
    double before = Clock::now();

    delegate->performSelector("popCurVC_AllSubVCAndViews", {});

    EXPECT_NEAR(Clock::now() - before, 0.3, 1e-6);
    EXPECT_EQ(stopPosts, 1);
    EXPECT_FALSE(top->presentedViewController());
    std::vector<Ref<UIView>> left = rootView->subviews();
    EXPECT_EQ(left, (std::vector<Ref<UIView>> { manager->curNavController()->view(), manager->toorBarView }));
    EXPECT_EQ(manager->curNavController()->viewControllers().size(), 1u) << "nothing of the tab is popped";
    NSNotificationCenter::defaultCenter().removeObserver(token.get());
}

TEST_F(DelegateServicesTest, TabJumpsOpenTheirPageAfterTheSwitch)
{
    logIn(true);
    // Home with a type: the home screen opens the page on the next turn of the main queue; type 0 only returns.
    manager->jumpToNav(101);
    delegate->toHomeVCWithType(0, Value("d"), Value("t"));
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    delegate->toHomeVCWithType(7, Value("d"), Value("t"));
    EXPECT_TRUE(ServiceStandIns::log().empty());
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(ServiceStandIns::log(),
        (Log { "TLFShouYeVC toHomeVCWithVC:withType:data:tempData: <SBNavigationController> 7 d t" }));

    // The account tab itself, then an account page on a given navigation controller without a tab switch.
    ServiceStandIns::log().clear();
    auto jump = std::make_shared<TLMJumpToMyTuloParam>();
    jump->jumpToMyTuloVCType = 1;
    delegate->pushToMyTulosVC(jump);
    EXPECT_EQ(manager->curNavControllerIndex, 4);
    manager->jumpToNav(101);
    jump->jumpToMyTuloVCType = 203;
    jump->nav = manager->curNavController();
    delegate->pushToMyTulosVC(jump);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(manager->curNavControllerIndex, 1);
    // The account screen at the root of the account tab took the jump over.
    auto account = dynamicCast<TLFHYShouYeVC>(manager->getNavControllerByIndex(104)->viewControllers().front());
    ASSERT_TRUE(account);
    EXPECT_EQ(account->toMyTuloVCType, 203);
    EXPECT_EQ(account->nav.lock(), jump->nav);

    // The cart: its screen takes the data before the switch; the partner app is not returned to.
    ServiceStandIns::log().clear();
    TLBAppInfo::shared()->str3rdAPPScheme = "partner";
    double before = Clock::now();
    delegate->toGouWuCheVCWithType(0, Value("商品详情"), Value());
    EXPECT_EQ(ServiceStandIns::log(), (Log { "TLFSCHomeVC superPageName:data: 0 商品详情" }));
    EXPECT_EQ(manager->curNavControllerIndex, 3);
    EXPECT_NEAR(Clock::now() - before, 0.3, 1e-6);
    EXPECT_EQ(TLBAppInfo::shared()->str3rdAPPScheme, "");
    EXPECT_TRUE(delegate->isDefalutGouWuCheVc(manager->curNavController()->topViewController()));
    EXPECT_EQ(TLFGetAppDelegateForBase::getCurrentViewController(), "TLFSCHomeVC");

    // A pushed cart screen is not the tab's own.
    delegate->toNewGouWuCheVCFromNav(manager->curNavController(), Value("收藏"));
    auto pushed = manager->curNavController()->topViewController();
    EXPECT_TRUE(pushed->isKindOfClass("TLFSCHomeVC"));
    EXPECT_FALSE(delegate->isDefalutGouWuCheVc(pushed));
    EXPECT_TRUE(TLBAppInfo::shared()->isFromNavPush);
}

TEST_F(DelegateServicesTest, TheLastSelectedTabIsNamedForTracking)
{
    const std::pair<long, std::string> cases[] = { { 0, "主页" }, { 1, "商品列表:分类浏览" }, { 2, "搜索页" },
        { 3, "购物流程:普通:购物车页" }, { 4, "我的途洛:首页:未登录" }, { 5, "" } };
    for (auto& [position, name] : cases) {
        manager->lastSelectedTabIndex = position;
        EXPECT_EQ(delegate->performSelector("getLastSelectedTabPageName", {}).description(), name) << position;
    }
    logIn(true);
    manager->lastSelectedTabIndex = 4;
    EXPECT_EQ(delegate->getLastSelectedTabPageName(), "我的途洛:首页:已登录");
}

TEST_F(DelegateServicesTest, TheCartCountIsSetBeforeTheCompletionRuns)
{
    auto& backEnd = ShellTestSupport::backEnd();
    struct Case {
        std::string reply;
        std::optional<std::string> badgeAtCompletion; // Nothing: the completion does not run.
        std::string badgeAfter;
    };
    const Case cases[] = {
        { R"({"isSuccess":"Y","totalCount":5})", "5", "5" },
        { R"({"isSuccess":"Y"})", "0", "0" },
        // Counts no int holds stay at the count's bound rather than showing their low bits; a count below zero is none.
        { R"({"isSuccess":"Y","totalCount":1e99})", "2147483647", "2147483647" },
        { R"({"isSuccess":"Y","totalCount":-1e99})", "0", "0" },
        { R"({"isSuccess":"Y","totalCount":-9223372036854775808})", "0", "0" },
        { R"({"isSuccess":"Y","totalCount":"-5"})", "0", "0" },
        { R"({"isSuccess":"Y","totalCount":"12"})", "12", "12" },
        { R"({"isSuccess":"Y","totalCount":3.7})", "3", "3" },
        { R"({"isSuccess":"Y","totalCount":3000000000})", "2147483647", "2147483647" },
        { R"({"isSuccess":"Y","totalCount":4294967301})", "2147483647", "2147483647" },
        { R"({"isSuccess":"Y","totalCount":"NaN"})", "0", "0" },
        { R"({"isSuccess":"Y","totalCount":9223372036854775808})", "2147483647", "2147483647" },
        { R"({"isSuccess":"Y","totalCount":-9223372036854775809})", "0", "0" },
        { R"({"isSuccess":"N","failReason":"忙"})", std::nullopt, "3" },
    };
    for (auto& test : cases) {
        delegate->setBadgeNumber(Json("3"));
        backEnd.route("POST", "/mobile/order/cart/cartCountQuery.jsp", FakeReply { .body = test.reply });
        std::optional<std::string> seen;
        delegate->getCarCountNumber([&] { seen = badge(); });
        auto request = dynamicCast<TLBaseDataRequest>(delegate->reqShopCartNum);
        ASSERT_TRUE(request);
        ASSERT_TRUE(TestSupport::runUntil([&] { return seen.has_value() || request->responseStatusCode != 0; }));
        // The failure's callbacks come through the main queue too.
        TestSupport::runUntil([&] { return seen.has_value(); }, 0.2);
        EXPECT_EQ(seen, test.badgeAtCompletion) << test.reply;
        EXPECT_EQ(badge(), test.badgeAfter) << test.reply;
    }
    // Logged out, the count is cleared on the main queue.
    delegate->updateShoppingCartNumber();
    EXPECT_EQ(badge(), "3");
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(badge(), "0");
    EXPECT_EQ(delegate->getBadgeNumber(), 0);
}

// The favourites screen asks for the count by selector with a block: the block must outlive the call's arguments.
TEST_F(DelegateServicesTest, TheCartCountBySelectorRunsTheBlockItWasGiven)
{
    ShellTestSupport::backEnd().route("POST", "/mobile/order/cart/cartCountQuery.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","totalCount":7})" });
    std::optional<std::string> seen;
    delegate->performSelector("getCarCountNumber:", { Value(Value::Callback([&](const Values&) {
        seen = badge();
        return Value();
    })) });
    ASSERT_TRUE(TestSupport::runUntil([&] { return seen.has_value(); }));
    EXPECT_EQ(seen, "7");
}

// A remembered login, a logged-in user with a cookie and a count, then a reply that says the session expired.
class SessionExpiryTest : public DelegateServicesTest {
protected:
    void expireSession(const std::string& thirdLogin)
    {
        TLSqlite::updateUserLoginData("user1", "marker", thirdLogin);
        logIn(true);
        TLFUserInfo::shared()->loginName = "user1";
        TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
            { { "Name", "SCN" }, { "Value", "session" }, { "Domain", ".tulo.example" }, { "Path", "/" } }) });
        ASSERT_FALSE(TLFNetCookie::getAllCookiesSendReq().empty());
        delegate->setBadgeNumber(Json("3"));
        ShellTestSupport::backEnd().route("POST", "/mobile/order/cart/cartCountQuery.jsp",
            FakeReply { .body = R"({"isSuccess":"N","isSessionExpired":"Y"})" });
        auto request = std::make_shared<TLRShopCartNumRequestObject>();
        request->reqWithView(nullptr, nullptr, nullptr);
        ASSERT_TRUE(TestSupport::runUntil([] { return !ServiceStandIns::log().empty(); }));
        NSRunLoop::mainRunLoop().runOnce();
    }
};

TEST_F(SessionExpiryTest, OnlyAPasswordLoginIsRemembered)
{
    const std::pair<std::string, bool> cases[] = { { "NO", true }, { "YES", false }, { "", false } };
    for (auto& [thirdLogin, isKept] : cases) {
        expireSession(thirdLogin);
        EXPECT_EQ(TLSqlite::queryUserLoginData().has_value(), isKept) << thirdLogin;
        AlertPresenter::shared().tapButton("取消");
        ServiceStandIns::log().clear();
    }
}

TEST_F(SessionExpiryTest, TheUserTheJarAndTheCountGoThenTheAlertAsks)
{
    manager->jumpToNav(101);
    expireSession("NO");
    auto user = TLFUserInfo::shared();
    EXPECT_FALSE(user->baseInfo->isLogined);
    EXPECT_TRUE(TLFNetCookie::getAllCookiesSendReq().empty());
    EXPECT_EQ(badge(), "0");
    EXPECT_EQ(ServiceStandIns::log(), (Log { "TLFZXKFPodManager loginOffEmAccount" }));
    EXPECT_EQ(alerts(), (Log { "提示: 对不起您的登录已超时，请重新登录 [取消/确认]" }));

    // "确认": the login sheet over the presenting screen, and the chat account off once more.
    ASSERT_TRUE(AlertPresenter::shared().tapButton("确认"));
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(delegate->checkShowLoginVC());
    EXPECT_EQ(ServiceStandIns::entriesStartingWith("TLFZXKFPodManager").size(), 2u);

    // Expiring again while the sheet shows asks nothing.
    expireSession("NO");
    EXPECT_TRUE(alerts().empty());
}

TEST_F(SessionExpiryTest, CancelReturnsToTheHomeTab)
{
    manager->jumpToNav(101);
    expireSession("YES");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消"));
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    EXPECT_FALSE(delegate->checkShowLoginVC());
}

// With two screens presented one over the other, either answer of the alert leaves the tab bar's screens showing,
// never a bare window.
TEST_F(SessionExpiryTest, EitherAnswerOverTwoPresentedScreensLeavesAUsableWindow)
{
    for (auto* answer : { "取消", "确认" }) {
        SCOPED_TRACE(answer);
        manager->jumpToNav(101);
        auto top = manager->curNavController()->topViewController();
        auto first = std::make_shared<UIViewController>();
        auto second = std::make_shared<UIViewController>();
        top->presentViewController(first, false);
        first->presentViewController(second, false);
        ASSERT_EQ(top->presentedViewController(), first);
        expireSession("YES");
        ASSERT_TRUE(AlertPresenter::shared().tapButton(answer));
        NSRunLoop::mainRunLoop().runOnce();

        // "取消" goes back to the tabs; "确认" presents from a screen that already presents, which shows nothing new,
        // so the screen on top stays.
        auto window = delegate->window();
        auto root = manager->rootViewController();
        auto shown = std::string(answer) == "取消" ? root->view() : second->view();
        EXPECT_EQ(shown->window(), window);
        EXPECT_EQ(first->view()->window(), nullptr);
        if (shown == root->view()) {
            EXPECT_FALSE(manager->toorBarView->isHidden());
        }
        // Back to the tabs for the next answer.
        delegate->backToFirstNavController();
        ServiceStandIns::log().clear();
        EXPECT_EQ(root->view()->window(), window);
    }
}

TEST_F(DelegateServicesTest, TheLoginSheetsOutcomeDecidesWhereTheUserLands)
{
    // After the account tab asked for a login, a success opens it.
    manager->jumpToNav(101);
    delegate->isGoToWoDeTuLuo = true;
    logIn(true);
    delegate->tldOp_loginSuccessAndWillDismiss();
    EXPECT_EQ(manager->curNavControllerIndex, 4);
    EXPECT_FALSE(delegate->isGoToWoDeTuLuo);

    // Another account than the last one: back to the home tab instead.
    delegate->isGoToWoDeTuLuo = true;
    TLFUserInfo::shared()->isChangeAccountWhenLoginTimeOut = true;
    delegate->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    EXPECT_FALSE(TLFUserInfo::shared()->isChangeAccountWhenLoginTimeOut);
    EXPECT_TRUE(delegate->isGoToWoDeTuLuo);

    delegate->performSelector("tldOp_noLoginAndCancel", {});
    EXPECT_FALSE(delegate->isGoToWoDeTuLuo);
}

}
