#pragma once

#include "tests/checkout/AreaBackEnd.h"

#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

// The store screens on a navigation stack in a window, against the loopback back end.
class StoreScreenTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        AreaBackEndTest::SetUp();
        opener = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(opener);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
    }

    // A bar button's action, as a tap fires it; a progress indicator still fading out cannot swallow it.
    static bool press(const Ref<SBViewController>& screen, long long tag)
    {
        auto button = dynamicCast<UIControl>(screen->superNavBarView->viewWithTag(tag));
        if (!button)
            return false;
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        return true;
    }

    // The request paths the back end received, in order.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> result;
        for (auto& request : backEnd.requests())
            result.push_back(request.path);
        return result;
    }

    Ref<SBViewController> opener;
    Ref<SBNavigationController> navigation;
    Ref<UIWindow> window;
};
