#include "tests/hybrid/LotteryTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLCsessionManager.h"
#include "src/payment/TLPaymentManage.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// The app delegate as the order page reaches it by selector.
class LotteryAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(LotteryAppDelegate, NSObject)
public:
    // The dispatcher belongs to its delegate. SetUp makes a new delegate for each test, so an
    // order handed over in one test is not seen in the next.
    Ref<TLPaymentManage> paymentManage = std::make_shared<TLPaymentManage>();
};

// The account page parameter, recording its code and navigation controller, in place of the real one.
class LotteryJumpParameter final : public NSObject {
public:
    // Reports the name of the class it replaces, the same one the registration below gives,
    // because the screens create it by that name.
    const char* className() const override { return "TLMJumpToMyTuloParam"; }
    long long code { 0 };
    // Keeps just whether a controller was given, so the record holds no reference to it.
    bool hasNav { false };
};

// The one slot for the delegate, returned by reference so that SetUp can fill it and TearDown
// empty it by assignment. It is null outside a running test.
Ref<LotteryAppDelegate>& lotteryAppDelegate()
{
    static Ref<LotteryAppDelegate> delegate;
    return delegate;
}

}

TULO_REGISTER_CLASS(LotteryAppDelegate,
    TULO_METHOD("paymentManage", [](LotteryAppDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("backToFirstNavController", [](LotteryAppDelegate&, const Values&) {
        // The tab switch is logged in place of happening, so a test sees the request and its
        // position among the other entries.
        LotteryStandIns::log().push_back("home tab");
        return Value();
    }))

namespace {

// Filled during static initialisation, which puts the replacement class in the registry before a
// test runs. The value itself carries nothing but true; SetUp asserts it.
const bool lotteryJumpParamInstalled = [] {
    ClassInfo info;
    info.name = "TLMJumpToMyTuloParam";
    info.superclassName = "NSObject";
    // The setters below cast their receiver to LotteryJumpParameter without a check, which holds
    // because this factory makes no other type.
    info.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<LotteryJumpParameter>()); };
    info.instanceMethods.emplace("setJumpToMyTuloVCType:", [](NSObject& self, const Values& arguments) -> Value {
        static_cast<LotteryJumpParameter&>(self).code = arguments.at(0).jsonOr(0).get<long long>();
        return {};
    });
    info.instanceMethods.emplace("setNav:", [](NSObject& self, const Values& arguments) -> Value {
        static_cast<LotteryJumpParameter&>(self).hasNav = static_cast<bool>(arguments.at(0).object());
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

// Chooses the page by "act". The three known pages link onwards from hall to picking to betting to
// a page outside the lottery address, so a test can tap its way along. Another act is echoed as
// the title: act=myLottery gives a page titled "myLottery", which tells a test which page loaded.
std::string lotteryPage(const RecordedRequest& request)
{
    auto act = request.queryField("act").value_or("");
    if (act == "index")
        return "<title>彩票大厅</title><a href=\"/index.php?ctl=lottery&act=pick&lott_id=ssq&issue=2026001&AppTitle="
               "%E5%8F%8C%E8%89%B2%E7%90%83\">双色球</a>";
    if (act == "pick")
        return "<title>选号</title><a href=\"/index.php?ctl=lottery&act=betting&lott_id=ssq\">去投注</a>";
    if (act == "betting")
        return "<title>投注</title><a href=\"/other.html\">其他</a>";
    return "<title>" + act + "</title>";
}

}

namespace LotteryStandIns {

// Returned by reference so that tests can clear it between steps. The list has no lock; the back
// end's handlers do not write to it.
std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

Ref<TLPaymentManage> paymentManager() { return lotteryAppDelegate() ? lotteryAppDelegate()->paymentManage : nullptr; }

}

// The order matters: NSBundle is reset before the host setting is written, or the reset would drop
// it, and the back end is started before its base URL is read. A failed ASSERT here ends SetUp,
// and the test body is then skipped.
void LotteryTest::SetUp()
{
    ASSERT_TRUE(lotteryJumpParamInstalled);
    LotteryStandIns::log().clear();
    RecordingAnalyticsKit::shared().resetForTesting();
    TLFBaseUserInfo::resetForTesting();
    TLCsessionManager::resetForTesting();
    NSBundle::resetForTesting();
    ASSERT_TRUE(backEnd.start());
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.wap.production", backEnd.baseURL());
    // The last argument overwrites a value already in the environment, so a developer's own
    // setting cannot lead the tests to another host.
    setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    backEnd.route("GET", "/index.php", [](const RecordedRequest& request) {
        return FakeReply { .contentType = "text/html", .body = lotteryPage(request) };
    });
    backEnd.route("GET", "/other.html", FakeReply { .contentType = "text/html", .body = "<title>其他</title>" });
    // The flag is read on each request, so a test can let the session expire or recover between
    // two steps.
    backEnd.route("POST", "/mobile/profile/checkSessionExpired.jsp", [this](const RecordedRequest&) {
        return FakeReply { .body = sessionIsValid ? R"({"isSuccess":"Y"})" : R"({"isSessionExpired":"Y"})" };
    });
    // Writes no cookies. The entry is "cookies " followed by the argument's text, and tests read
    // the page's URL back from it.
    _cookies = std::make_unique<ClassMethodStandIn>(
        "TLURLHandle", "assemblyRequestWithRequest:", [](const Values& arguments) -> Value {
            LotteryStandIns::log().push_back("cookies " + arguments.at(0).description());
            return {};
        });
    // The two arguments are the presenting screen and the login delegate. When they are the same
    // object the entry is plain "login sheet", so a comparison with that text also proves that the
    // screen is its own delegate.
    _login = std::make_unique<ClassMethodStandIn>("TLFLoginTool",
        "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:", [](const Values& arguments) -> Value {
            LotteryStandIns::log().push_back(std::string("login sheet")
                + (arguments.at(0).object() == arguments.at(1).object() ? "" : " (other delegate)"));
            return {};
        });
    // A parameter of another type, or none, is logged as code -1. With code 504 and no navigation
    // controller the entry is "account page 504"; with a controller " on nav" follows.
    _jump = std::make_unique<ClassMethodStandIn>(
        "TLFJumpToMyTulo", "pushToMyTulosVC:", [](const Values& arguments) -> Value {
            auto parameter = arguments.at(0).objectAs<LotteryJumpParameter>();
            LotteryStandIns::log().push_back("account page " + std::to_string(parameter ? parameter->code : -1)
                + (parameter && parameter->hasNav ? " on nav" : ""));
            return {};
        });
    lotteryAppDelegate() = std::make_shared<LotteryAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(lotteryAppDelegate());
    window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
    window->makeKeyAndVisible();
    // A plain controller is the root, so a lottery screen is second on the stack and can be
    // popped. A stack of one therefore means the lottery screen has gone.
    navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(std::make_shared<UIViewController>());
    window->setRootViewController(navigation);
}

void LotteryTest::TearDown()
{
    _cookies.reset();
    _login.reset();
    _jump.reset();
    lotteryAppDelegate() = nullptr;
    TLCsessionManager::resetForTesting();
    SBRequestUIHooks::resetForTesting();
    TLFBaseUserInfo::resetForTesting();
    RecordingAnalyticsKit::shared().resetForTesting();
    unsetenv("TULO_MOBILE_HOST");
    backEnd.stop();
    NSBundle::resetForTesting();
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. The caller
// gets the screen even when the page timed out, with the failure already noted.
Ref<TLCaipiaoVC> LotteryTest::open(const std::string& URL, const std::string& title)
{
    auto screen = std::make_shared<TLCaipiaoVC>();
    screen->initWithURL(URL, title);
    navigation->pushViewController(screen, false);
    EXPECT_TRUE(settle(screen));
    return screen;
}

// Polls for up to ten seconds and returns at once when nothing is loading. Success means that
// loading has ended, not that a certain page is shown.
testing::AssertionResult LotteryTest::settle(const Ref<TLCaipiaoVC>& screen)
{
    if (TestSupport::runUntil([&] { return !screen->webView->isLoading(); }, 10))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still loading " << screen->webView->request().URL;
}

// A refused URL also ends as success, with the earlier page still in place, so a test that cares
// must check the web view's URL.
testing::AssertionResult LotteryTest::follow(const Ref<TLCaipiaoVC>& screen, const std::string& URL)
{
    screen->webView->loadRequest(NSURLRequest { URL });
    return settle(screen);
}

// Gives the names in the order they were recorded, as a copy that later records do not change.
std::vector<std::string> LotteryTest::recordNames() const
{
    std::vector<std::string> names;
    for (const auto& call : RecordingAnalyticsKit::shared().calls())
        names.push_back(call.name);
    return names;
}
