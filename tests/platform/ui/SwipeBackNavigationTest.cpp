/*
 * Checks when a swipe back may pop a screen: not before it is enabled, not from the root, and not
 * when the app's rule refuses the top screen. Both tests talk to one shared SwipeBackNavigation,
 * and TearDown leaves its enabled state alone, so the test of the disabled state has to run before
 * the one that enables it.
 */
#include "platform/ui/SwipeBackNavigation.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class StaysPut : public UIViewController {
    TULO_OBJECT(StaysPut, UIViewController)
};

}

TULO_REGISTER_CLASS(StaysPut)

namespace {

class SwipeBackNavigationTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    // The application keeps a visible window alive, so hiding it is what lets the window go after
    // a test.
    void TearDown() override { window->setHidden(true); }

    SwipeBackNavigation& swipeBack = SwipeBackNavigation::shared();
    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
};

TEST_F(SwipeBackNavigationTest, OffUntilEnabled)
{
    // With a second screen on the stack, the root rule cannot be the reason for the refusals
    // below.
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    EXPECT_FALSE(swipeBack.isEnabled());
    EXPECT_FALSE(swipeBack.swipeBack(*navigation));
    EXPECT_FALSE(swipeBack.canBecomeNavigationDelegate(*navigation->topViewController()));
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(SwipeBackNavigationTest, SwipePopsUnlessTheRuleRefusesTheTopScreen)
{
    swipeBack.enable(
        SwipeBackGestureMode::LeftEdgePan, [](UIViewController& screen) { return !screen.isKindOfClass("StaysPut"); },
        [](UIViewController& screen) { return !screen.isKindOfClass("StaysPut"); });
    EXPECT_EQ(swipeBack.mode(), SwipeBackGestureMode::LeftEdgePan);
    // The root alone cannot be swiped away.
    EXPECT_FALSE(swipeBack.swipeBack(*navigation));

    auto refusing = std::make_shared<StaysPut>();
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    navigation->pushViewController(refusing, false);
    EXPECT_FALSE(swipeBack.canBecomeNavigationDelegate(*refusing));
    EXPECT_FALSE(swipeBack.swipeBack(*navigation));
    EXPECT_EQ(navigation->topViewController(), refusing);

    // Without the refusing screen two are left, so the swipe may pop; the count is read once the
    // transition's time has passed.
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(swipeBack.swipeBack(*navigation));
    Clock::advance(UIViewController::transitionDuration);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}
