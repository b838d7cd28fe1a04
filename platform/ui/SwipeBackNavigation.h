#pragma once

#include "platform/ui/Forward.h"

#include <functional>

// How the app-wide swipe back begins.
enum class SwipeBackGestureMode {
    // A pan that may start anywhere on the screen.
    FullScreenPan = 0,
    // A pan that starts at the left edge of the screen.
    LeftEdgePan = 1,
};

// The app-wide swipe-back navigation: once switched on, every navigation stack gets an interactive pop
// gesture, and a swipe pops the top screen (animated) unless the app's rule refuses it on that screen. The app
// also says which screens may become the delegate of their navigation controller while they are shown. Off
// until enabled. Main thread only.
class SwipeBackNavigation {
public:
    using Rule = std::function<bool(UIViewController&)>;

    static SwipeBackNavigation& shared();

    // Missing rules allow every screen.
    void enable(SwipeBackGestureMode mode, Rule canBecomeNavigationDelegate, Rule shouldBegin);
    bool isEnabled() const { return _isEnabled; }
    SwipeBackGestureMode mode() const { return _mode; }

    // False while switched off.
    bool canBecomeNavigationDelegate(UIViewController& controller) const;
    // Whether a swipe would pop now: switched on, a screen above the root, and the rule allows the top screen.
    bool canSwipeBack(UINavigationController& navigationController) const;
    // A finger's swipe back over the navigation controller: pops its top screen, animated, when canSwipeBack.
    // Answers whether it popped.
    bool swipeBack(UINavigationController& navigationController);

    void resetForTesting();

private:
    bool _isEnabled { false };
    SwipeBackGestureMode _mode { SwipeBackGestureMode::FullScreenPan };
    Rule _canBecomeNavigationDelegate;
    Rule _shouldBegin;
};
