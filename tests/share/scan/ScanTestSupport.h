/*
 * Sets up the ground the scan screen tests stand on and takes it down after each test. A test
 * prepares answers with reply(), shows a screen with push(), and reads the outcome through
 * calls(), shows(), alert() and topClass(). settle() carries pending replies, transitions and the
 * clock forward, so a check made before it may still see the old state.
 */
#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/network/TLCNetworkManager.h"
#include "src/payment/TLPaymentManage.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/kits/ZBarReaderView.h"
#include "platform/testing/CodePictures.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// The app delegate the scan screens reach by selector: the pay dispatcher and the app's window.
class ScanTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(ScanTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    // Filled in by the fixture with the window it creates, so window() hands out the same one the
    // test looks at.
    Ref<UIWindow> appWindow;
    Ref<TLPaymentManage> paymentManage = std::make_shared<TLPaymentManage>();
    // Counts the requests to go back to the first tab's stack. Nothing else happens on such a
    // call, so a test can check that it was made.
    int backToFirstNavControllerCalls { 0 };
};

// A navigation controller in the key window against a loopback back end for the mobile API, a logged-in member,
// and recording stand-ins for the screens the scanner opens by class name.
class ScanScreenTest : public testing::Test {
protected:
    static constexpr const char* barcodePath = "/barcode/barcode.jsp";

    void SetUp() override
    {
        // The server starts first because its base URL goes into the environment variable, which
        // must be set before a screen sends its first request.
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        // Cleared before registering, so that nothing an earlier test recorded mixes with this
        // one.
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLGroupDetailVC1405", { "salePromoItemId" });
        ScreenStandIns::registerScreen("TLFTGShouYeVC", {});
        ScreenStandIns::registerScreen("TLFQGDetailVC", { "strRushBuyId" });
        ScreenStandIns::registerScreen("TLFQGSYTabBarVC", {});
        ScreenStandIns::registerScreen("TLDPHomeVC", {}, { "initWithMerchantId:" });
        ScreenStandIns::registerScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27", "nav" });
        ScreenStandIns::registerManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        // A plain screen serves as the root. After a return to the root the stack therefore has a
        // count of 1.
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        appDelegate = std::make_shared<ScanTestAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        // Login and network status live in shared objects that outlast a test, so both are set
        // again each time. A test that needs another state changes it after this point.
        logIn(true);
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    }

    void TearDown() override
    {
        // Transitions and replies still under way finish first, while the window, the shared
        // objects and the server exist. Taking those away sooner would let a late reply run
        // against a screen half taken down.
        UIViewController::finishTransitionsInFlight();
        TestSupport::settleNetwork();
        navigation.reset();
        window->setHidden(true);
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        TLFBaseUserInfo::shared()->isLogined = false;
        ScreenStandIns::reset();
        TLCNetworkManager::resetForTesting();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // The tests look for these values: "D1" in the payment confirmation and "tulo_demo" on the
    // computer login screen. Logging out empties both.
    static void logIn(bool isLoggedIn)
    {
        TLFBaseUserInfo::shared()->isLogined = isLoggedIn;
        TLFUserInfo::shared()->profileID = isLoggedIn ? "D1" : "";
        TLFUserInfo::shared()->loginName = isLoggedIn ? "tulo_demo" : "";
    }

    // Settles without moving the clock, so answers to what the screen asks on opening are in,
    // while its timers have not advanced.
    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        settle();
    }
    // Lets replies in reach and the main queue run, then moves the clock.
    void settle(double seconds = 0)
    {
        // Replies and transitions finish before the clock moves, so that a delay they start is
        // counted in full. What the clock sets off gets a second round, and layout comes last to
        // bring frames and visible texts up to date. With 0 seconds the clock is left alone.
        TestSupport::settleNetwork();
        UIViewController::finishTransitionsInFlight();
        if (seconds > 0) {
            Clock::advance(seconds);
            TestSupport::settleNetwork();
        }
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }
    // The decoded "body" of every request to the mobile-API path, oldest first.
    std::vector<Json> calls(const std::string& path) const
    {
        std::vector<Json> bodies;
        for (const auto& request : backEnd.requests()) {
            // Tests pass the path without "/mobile"; it is added here and in reply().
            if (request.path == "/mobile" + path) {
                // Parses without throwing. A request with no body or with broken JSON becomes a
                // null entry and is not dropped, so the size of the result is the number of
                // requests.
                auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
                bodies.push_back(body.is_discarded() ? Json() : body);
            }
        }
        return bodies;
    }
    // Set the answer before the step that sends the request. A later call for the same path
    // replaces it.
    void reply(const std::string& path, const Json& body)
    {
        backEnd.route("POST", "/mobile" + path, FakeReply { .body = body.dump() });
    }
    bool shows(const std::string& text) const
    {
        // Compares whole texts, so part of a longer label is not found.
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The top alert's message and buttons, as "message [button] ..."; empty without one.
    static std::string alert()
    {
        auto top = AlertPresenter::shared().topAlert();
        if (!top)
            return {};
        auto text = top->alertMessage();
        for (auto& button : top->alertButtonTitles())
            text += " [" + button + "]";
        return text;
    }
    std::string topClass() const { return navigation->topViewController()->className(); }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<ScanTestAppDelegate> appDelegate;
};
