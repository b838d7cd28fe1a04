#include "tests/discovery/DiscoveryTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    DiscoveryTestAppDelegate, TULO_METHOD("pushToMyTulosVC:", [](DiscoveryTestAppDelegate&, const Values& arguments) {
        // A null parameter is logged as "account page ?"; otherwise the line ends in " nav" or "
        // no nav", as in "account page 105 nav".
        auto parameter = arguments.empty() ? nullptr : arguments[0].objectAs<TLMJumpToMyTuloParam>();
        AccountCallLog::shared().add("account page "
            + (parameter ? std::to_string(parameter->jumpToMyTuloVCType) + (parameter->nav ? " nav" : " no nav")
                         : std::string("?")));
        return Value();
    }))

DiscoveryTest::DiscoveryTest()
    : backEnd({ trendHost, recommendHost })
{
}

void DiscoveryTest::SetUp()
{
    // The base fixture goes first: the window handed to the delegate below is inherited from it.
    AccountTest::SetUp();
    DeviceProfile::shared().screenWidth = 320;
    auto delegate = std::make_shared<DiscoveryTestAppDelegate>();
    delegate->mainWindow = window;
    appDelegate = delegate;
    UIApplication::sharedApplication()->setDelegate(appDelegate);
    ScreenStandIns::reset();
    ScreenStandIns::registerScreen("TLYaoYaoXingVC1406", { "prop27" });
    ScreenStandIns::registerScreen("TLLingQuYouHuiQuanVC", { "activityId" });
    // The more-services page is linked: a recorder takes its place.
    ScreenStandIns::replaceScreen("TLGengDuoFuWuVC", { "prop27" });
    ScreenStandIns::registerManager("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:" });
    // The cinema module is linked: its manager is recorded in its place.
    ScreenStandIns::replaceManager("TLMMovieManager", { "pushMovieTabBarVCFromNav:pro27:" });
    ScreenStandIns::registerManager("TLMAirTicketManager", { "pushJPHomeVCFromNav:pro27:" });
    ScreenStandIns::registerManager("TLFJRPodManager",
        { "pushToMyTulosWenQianDai:prop27:", "podPushZhongChouHomeVCFormNav:Pro27:", "podPushJRHomeVCFromNav:Pro27:" });
    RecordingAnalyticsKit::shared().resetForTesting();
}

void DiscoveryTest::TearDown()
{
    // Linked classes that were swapped out are put back, so that later tests in the process meet
    // the real ones.
    ScreenStandIns::restoreReplaced();
    ScreenStandIns::reset();
    RecordingAnalyticsKit::shared().resetForTesting();
    AccountTest::TearDown();
}

void DiscoveryTest::settle()
{
    CentreTests::settle();
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    // Finished transitions and the layout can queue further work, which this second pass runs.
    CentreTests::settle();
}

Ref<UINavigationController> DiscoveryTest::show(const Ref<UIViewController>& screen)
{
    auto navigation = CentreTests::show(window, screen);
    settle();
    return navigation;
}

std::vector<std::string> DiscoveryTest::takeTaps()
{
    std::vector<std::string> taps;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind == AnalyticsCallKind::TrackAction && call.name == "惊喜:新发现:频道列表")
            taps.push_back(call.data.contains("prop17") ? call.data.at("prop17") : std::string("?"));
    }
    // Clears the whole analytics record, calls of other kinds included, so the next call returns
    // later taps alone.
    RecordingAnalyticsKit::shared().resetForTesting();
    return taps;
}

std::vector<Json> DiscoveryTest::bodiesTo(const std::string& path) const
{
    std::vector<Json> bodies;
    // Parsing does not throw: a malformed body becomes a discarded value, which keeps one element
    // for each request.
    for (auto& request : backEnd.requestsTo(path))
        bodies.push_back(Json::parse(request.body, nullptr, false));
    return bodies;
}

FakeReply DiscoveryTest::trendReply(Json reply)
{
    // Overwrites an "isSuccess" passed in by the caller.
    reply["isSuccess"] = "Y";
    return FakeReply { .body = reply.dump() };
}

void DiscoveryTest::logIn(const std::string& profileId, const std::string& nickName)
{
    // Writes the login into the shared user record directly, with no request and no login screen.
    auto user = TLFUserInfo::shared();
    user->baseInfo->isLogined = true;
    user->profileID = profileId;
    user->nikeName = nickName;
}
