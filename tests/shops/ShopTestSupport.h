/*
 * Gives the shop tests a visible window with a navigation controller and a local back end, and
 * points the app's host settings at that back end before any screen is built. Tests push a screen,
 * wait with awaitCalls() until its requests are in and answered, and read the bodies back through
 * calls(). A derived fixture runs this SetUp first, since its routes and addresses depend on the
 * started server, and this TearDown last.
 */
#pragma once

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// A navigation controller in a visible window, against a loopback back end that serves the mobile API and the
// search services.
class ShopScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The base address is read after start(), once the server is running.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.search.production", backEnd.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.shopSearch.production", backEnd.baseURL());
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Screens are released and the window hidden before the server stops; the host settings
        // are put back last, so the next test starts from the defaults.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        drain();
    }
    void drain()
    {
        // A fixed number of turns lets queued work run; anything that needs real time, such as a
        // delayed reply, has to be awaited with runUntil.
        for (int turn = 0; turn < 6; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }
    // Waits (at most 5 seconds) until the back end has received that many calls of the path, then lets the replies
    // arrive.
    bool awaitCalls(const std::string& path, size_t count)
    {
        // On a timeout it still settles and returns false, so callers that ignore the result find
        // out from their own checks.
        bool arrived = NSRunLoop::mainRunLoop().runUntil([&] { return calls(path).size() >= count; }, 5);
        TestSupport::settleNetwork();
        drain();
        return arrived;
    }
    std::vector<Json> calls(const std::string& path) const
    {
        std::vector<Json> bodies;
        for (const auto& request : backEnd.requests()) {
            // Matches by prefix, so a longer path with the same start counts too. A missing or
            // unreadable body is kept as null, which keeps one entry per request.
            if (request.path.rfind(path, 0) == 0) {
                auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
                bodies.push_back(body.is_discarded() ? Json() : body);
            }
        }
        return bodies;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};
