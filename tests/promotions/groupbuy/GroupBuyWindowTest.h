#pragma once

#include "tests/home/HomeTestSupport.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A key window over a navigation controller on a plain root screen, the network reachable and the analytics
// recorder empty: the group-buy screens' tests push their screen on it.
class GroupBuyWindowTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
        RecordingAnalyticsKit::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        TLCNetworkManager::resetForTesting();
        HomeBackEndTest::TearDown();
    }

    // Scrolls the table to its end, so that its last rows show, and waits until the screen is idle again.
    static void scrollToEnd(const Ref<UITableView>& table, const std::function<bool()>& isIdle)
    {
        table->layoutIfNeeded();
        table->setContentOffset(
            CGPointMake(0, std::max(0.0, table->contentSize().height - table->frame().size.height)), false);
        table->layoutIfNeeded();
        settle(isIdle);
        drain();
        table->layoutIfNeeded();
    }

    // The "prop3" of each page state tracked, oldest first.
    static std::vector<std::string> trackedPages()
    {
        std::vector<std::string> tracked;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackState && call.data.count("prop3"))
                tracked.push_back(call.data["prop3"]);
        return tracked;
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};
