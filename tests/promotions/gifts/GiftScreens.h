/*
 * Builds and takes down the surroundings that the gift screen tests share, and gives them ways to
 * push a screen, tap it and read what it shows. A test routes its replies first and then calls
 * push, which waits for the screen's requests and lays out the window. A tap ends in the same
 * wait, so texts, paths or the top screen can be checked right after it.
 */
#pragma once

#include "tests/home/HomeTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

// Lets code that asks the application's delegate for a window get the one built by the test.
class GiftAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The gift screens over the loopback back end, logged in, in a key window whose navigation starts at a plain
// screen; the screens they open by class name are recording stand-ins.
class GiftScreensTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        logIn("P1", "N");
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLFDingDanGenZongVC", { "strOrderId", "strShippingGroupId" });
        // The selectors listed here appear in the log with their argument, as in "TLDPHomeVC
        // initWithMerchantId: M1". A replaced class has to be given back in TearDown.
        ScreenStandIns::replaceScreen("TLDPHomeVC", {}, { "initWithMerchantId:" });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        appDelegate = std::make_shared<GiftAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        UIApplication::sharedApplication()->resetForTesting();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        // The user info is shared by the whole process, so the login must not reach the next test.
        TLFBaseUserInfo::shared()->isLogined = false;
        HomeBackEndTest::TearDown();
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        waitForNetwork();
    }

    // Lets every request on its way be answered and handled, then the screens lay out.
    void waitForNetwork()
    {
        TestSupport::settleNetwork();
        drain();
        // Handling a reply can itself push or pop a screen, as a successful cancellation does, so
        // transitions are finished again before the layout.
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        UIDriver::visibleTexts(window);
    }

    void tap(const Ref<UIView>& view)
    {
        // A null view, such as a text that was not found, stops here. The assertion leaves only
        // this helper, so the calling test runs on after the failure.
        ASSERT_TRUE(view);
        auto status = UIDriver::tap(view);
        ASSERT_TRUE(status.ok()) << view->className() << ": " << status.error().message;
        waitForNetwork();
    }

    void tapText(const std::string& text) { tap(UIDriver::findByText(window, text)); }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> result;
        for (auto& request : backEnd.requests())
            result.push_back(request.path);
        return result;
    }

    Ref<UIWindow> window;
    Ref<GiftAppDelegate> appDelegate;
    Ref<SBViewController> root;
    Ref<SBNavigationController> navigation;
};
