/*
 * Gives order-change tests a fake server, a window with a navigation controller and ways to read
 * what the screens sent and showed. setUp points the app at the server and clears state that tests
 * share; tearDown undoes the server part. In between, a test sets its replies, pushes a screen,
 * settles and then reads texts, request bodies or tracked actions.
 */
#include "tests/orders/OrderChangeFixture.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

class OrderChangeAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

}

void OrderChangeFixture::setUp()
{
    // The server starts before its address is read for the environment variable, which tells the
    // app where to send requests.
    backEnd.start();
    setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    DeviceProfile::shared().reachabilityFlags.reachable = true;
    // The network manager and the analytics recorder are shared by the whole program, so what
    // earlier tests left in them is cleared here.
    TLCNetworkManager::resetForTesting();
    RecordingAnalyticsKit::shared().resetForTesting();
    // Other tests of this program stand in for the screens under test here.
    ScreenStandIns::restoreReplaced();
    ScreenStandIns::reset();
    if (!ScreenStandIns::registerScreen("TLFPTGoodsDetailController", { "prop27", "skuId", "goodsNo" }))
        ScreenStandIns::replaceScreen("TLFPTGoodsDetailController", { "prop27", "skuId", "goodsNo" });
    window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    root = std::make_shared<SBViewController>();
    navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(root);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // The delegate hands out the fixture's window to code that asks the application for it.
    auto delegate = std::make_shared<OrderChangeAppDelegate>();
    delegate->appWindow = window;
    UIApplication::sharedApplication()->setDelegate(delegate);
}

void OrderChangeFixture::tearDown()
{
    window->setHidden(true);
    backEnd.stop();
    unsetenv("TULO_MOBILE_HOST");
}

void OrderChangeFixture::reply(const std::string& path, const Json& body)
{
    backEnd.route("POST", path, FakeReply { .body = body.dump() });
}

void OrderChangeFixture::push(const Ref<UIViewController>& screen)
{
    // Pushed without animation; any transition still open is finished before layout, so frames can
    // be read straight after this call.
    navigation->pushViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
}

void OrderChangeFixture::settle()
{
    // The order matters: replies arrive first, one turn of the main loop then runs the work they
    // queued, and layout comes last to take in the changes.
    TestSupport::settleNetwork();
    NSRunLoop::mainRunLoop().runOnce();
    window->layoutIfNeeded();
}

std::vector<Json> OrderChangeFixture::bodies(const std::string& path) const
{
    // One entry for each request to the path, in the order received. A request without a body
    // field gives an empty object, so the number of entries still equals the number of requests.
    std::vector<Json> result;
    for (auto& request : backEnd.requests())
        if (request.path == path)
            result.push_back(Json::parse(request.field("body").value_or("{}")));
    return result;
}

bool OrderChangeFixture::showsText(const std::string& text) const
{
    // One turn of the loop lets queued updates reach the labels before the search.
    NSRunLoop::mainRunLoop().runOnce();
    return UIDriver::findByText(window, text) != nullptr;
}

std::vector<std::string> OrderChangeFixture::texts() const
{
    NSRunLoop::mainRunLoop().runOnce();
    return UIDriver::visibleTexts(window);
}

std::vector<std::string> OrderChangeFixture::actions() const
{
    // Keeps the names of tracked actions in the order recorded and leaves out other kinds of
    // analytics calls.
    std::vector<std::string> names;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.kind == AnalyticsCallKind::TrackAction)
            names.push_back(call.name);
    return names;
}
