/*
 * Holds one app-wide switch, a mode and two optional rules, and answers from them whether a
 * navigation controller may go back. swipeBack asks canSwipeBack itself before it pops, so a
 * caller need not ask first.
 */
#include "platform/ui/SwipeBackNavigation.h"

#include "platform/ui/UINavigationController.h"

SwipeBackNavigation& SwipeBackNavigation::shared()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* navigation = new SwipeBackNavigation;
    return *navigation;
}

// A second call replaces the mode and both rules.
void SwipeBackNavigation::enable(SwipeBackGestureMode mode, Rule canBecomeNavigationDelegate, Rule shouldBegin)
{
    _isEnabled = true;
    _mode = mode;
    _canBecomeNavigationDelegate = std::move(canBecomeNavigationDelegate);
    _shouldBegin = std::move(shouldBegin);
}

bool SwipeBackNavigation::canBecomeNavigationDelegate(UIViewController& controller) const
{
    if (!_isEnabled)
        return false;
    return !_canBecomeNavigationDelegate || _canBecomeNavigationDelegate(controller);
}

bool SwipeBackNavigation::canSwipeBack(UINavigationController& navigationController) const
{
    // The root screen has nothing below it to return to, so the rule is not asked there.
    if (!_isEnabled || navigationController.viewControllers().size() < 2)
        return false;
    auto top = navigationController.topViewController();
    return top && (!_shouldBegin || _shouldBegin(*top));
}

bool SwipeBackNavigation::swipeBack(UINavigationController& navigationController)
{
    if (!canSwipeBack(navigationController))
        return false;
    // A pop that gives back no controller counts as not popped.
    return navigationController.popViewControllerAnimated(true) != nullptr;
}

void SwipeBackNavigation::resetForTesting()
{
    _isEnabled = false;
    _mode = SwipeBackGestureMode::FullScreenPan;
    _canBecomeNavigationDelegate = nullptr;
    _shouldBegin = nullptr;
}
