/*
 * Runs the top-up tests in a small working app: a loopback back end, a key window with a
 * navigation stack, and an app delegate that passes plugin calls on to the plugin manager. Set-up
 * points the service hosts at the back end, whose handler answers from the replies a test has
 * stored. A test then sends a request and waits for its outcome, or shows a screen and settles
 * until network and transitions are quiet. Tear-down undoes the process-wide state, since
 * singletons and settings outlive a test.
 */
#include "tests/topup/TopUpTestSupport.h"

#include "src/hybrid/bus/TLPluginManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"

TULO_REGISTER_CLASS(TopUpAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](TopUpAppDelegate&, const Values& arguments) -> Value {
            // The arguments are read by index, so a call with any other number of them is dropped.
            if (arguments.size() == 3)
                TLPluginManager::singleManager()->synHandleMethodPluginName(arguments[0], arguments[1], arguments[2]);
            return {};
        }),
    TULO_METHOD(
        "synHandleMethodBackPluginName:MethodName:paramAray:", [](TopUpAppDelegate&, const Values& arguments) -> Value {
            // Unlike the method above, this one returns the plugin's result; a wrong argument
            // count gives an empty value.
            if (arguments.size() != 3)
                return {};
            return TLPluginManager::singleManager()->synHandleMethodBackPluginName(
                arguments[0], arguments[1], arguments[2]);
        }))

bool sendTopUp(SBRequest& request)
{
    // Stays empty until a callback runs, which keeps "no answer" apart from "failed". No answer
    // fails the test and also returns false.
    std::optional<bool> outcome;
    request.setIsNotShowToastView(true);
    // Both the second and the third callback count as failure, so whichever way the request ends,
    // the wait below finishes.
    request.reqSuccess([&](TLBaseDataRequest&, long long) { outcome = true; },
        [&](TLBaseDataRequest&, long long) { outcome = false; }, [&](TLBaseDataRequest&) { outcome = false; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
}

void TopUpTest::SetUp()
{
    ASSERT_TRUE(backEnd.start());
    // Over HTTPS the client has to accept the back end's own certificate authority before the
    // first request goes out.
    if (backEnd.baseURL().starts_with("https://"))
        HTTPTransferEngine::shared().setCertificateAuthorityFile(backEnd.certificateAuthorityFile());
    auto bundle = NSBundle::mainBundle();
    bundle->setSettingForTesting("TLMCService.host", backEnd.baseURL());
    bundle->setSettingForTesting("TLMCService.webHost", backEnd.baseURL() + "/recharge");
    bundle->setSettingForTesting("TLMCService.promotionWebHost", backEnd.baseURL());
    bundle->setSettingForTesting("TLComUtil.host.cms.production", backEnd.baseURL());
    bundle->setSettingForTesting("TLBAppInfo.host.production", backEnd.baseURL());
    backEnd.routeOthers([this](const RecordedRequest& request) {
        // The lock guards the stored replies, which a test may change while the back end is
        // answering.
        std::lock_guard lock(_mutex);
        auto found = _replies.find(request.path);
        // A path without a stored reply still succeeds, with an empty body, so a test stores only
        // the replies it cares about.
        Json reply
            = found == _replies.end() ? Json { { "isSuccess", "Y" }, { "body", Json::object() } } : found->second;
        return FakeReply { .body = reply.dump() };
    });
    for (auto& [name, keys] : std::map<std::string, std::vector<std::string>> {
             { "TLFMobileChargeFillOrderVC",
                 { "strAttribution", "strCnname", "intCouponTotal", "isVerCode", "modelTlPrice", "prop27" } },
             { "TLFMobileChargePaySuccessVC", { "strOrderId", "strPayType", "strPayPrice", "enumFromPage" } },
             { "TLFMCHuaFeiOrderListVC", { "prop27", "isWaitPay" } },
             { "TLFMCLiuLiangOrderListVC", { "prop27", "isWaitPay" } },
             { "TLFMCGameOrderVC", { "prop27", "isWaitPay" } } })
        ScreenStandIns::registerScreen(name, keys);
    ScreenStandIns::reset();
    DeviceProfile::resetForTesting();
    TLFUserInfo::resetForTesting();
    TLFBaseUserInfo::resetForTesting();
    TLFMCMaiMa::resetForTesting();
    TLPluginManager::singleManager()->registerPlugins();
    appDelegate = std::make_shared<TopUpAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(appDelegate);
    window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    appDelegate->appWindow = window;
    navigation = std::make_shared<SBNavigationController>();
    // A plain controller sits at the bottom, so popping to the root removes every screen a test
    // has pushed.
    navigation->initWithRootViewController(std::make_shared<SBViewController>());
    window->setRootViewController(navigation);
    TPTabBarManager::share()->controllers = { navigation };
}

void TopUpTest::TearDown()
{
    UIViewController::finishTransitionsInFlight();
    window->setHidden(true);
    // Requests still on their way are let finish before the back end stops.
    TestSupport::settleNetwork();
    backEnd.stop();
    if (backEnd.baseURL().starts_with("https://"))
        HTTPTransferEngine::shared().setCertificateAuthorityFile("");
    UIApplication::sharedApplication()->setDelegate(nullptr);
    ScreenStandIns::restoreReplaced();
    TLPluginManager::resetForTesting();
    NSBundle::resetForTesting();
    DeviceProfile::resetForTesting();
    TLFUserInfo::resetForTesting();
    TLFBaseUserInfo::resetForTesting();
    TPTabBarManager::resetForTesting();
}

// Dismisses the contacts alert if it is on top and does nothing otherwise, so callers need not
// know whether it appeared.
void TopUpTest::answerContactsRefusal()
{
    if (auto alert = AlertPresenter::shared().topAlert(); alert && alert->alertTitle() == "没有通讯录访问权限") {
        EXPECT_TRUE(UIDriver::tapAlertButton("知道了"));
    }
}

void TopUpTest::settle()
{
    // Several rounds, because an answer can start a transition or a further request, which the
    // next round then finishes.
    for (int round = 0; round < 3; ++round) {
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        EXPECT_TRUE(TestSupport::settleNetwork());
        // Loading indicators go once their shortest showing time has passed.
        Clock::advance(1);
    }
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
}
