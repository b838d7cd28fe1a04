#pragma once

#include "platform/ui/UIView.h"

inline constexpr double UIWindowLevelNormal = 0;
inline constexpr double UIWindowLevelStatusBar = 1000;
inline constexpr double UIWindowLevelAlert = 2000;

// The root of a view tree on the screen. A new window is hidden; the application keeps a visible window
// alive until it is hidden. The window's root controller's view fills it.
class UIWindow : public UIView {
    TULO_OBJECT(UIWindow, UIView)
public:
    // Also makes this window the window of its tree, and hides it.
    void initWithFrame(const CGRect& frame) override;

    double windowLevel { UIWindowLevelNormal };

    Ref<UIViewController> rootViewController() const { return _rootViewController; }
    // Loads the controller's view and puts it at the back of the window, filling it, in place of the old
    // root's; while the window is visible the old root disappears and the new one appears, at once.
    void setRootViewController(const Ref<UIViewController>& controller);

    // Makes the window the key window, then visible; its root controller appears at once.
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    // Showing the window registers it with the application and makes its root controller appear; hiding
    // it makes the root controller disappear and unregisters it.
    void setHidden(bool hidden) override;

    // Delivers the touches of an event after a layout pass. A touch that begins goes to the view that hit
    // testing finds under it (unless its deliverer has already set one), and every later phase to that
    // same view, whose touches methods pass it up the responder chain unless they handle it. Touches are
    // delivered in batches by view and phase, in the order of the event. The gesture recognizers of the view
    // and its ancestors see each touch first and may hold it back from the view or cancel it there.
    // A touch that begins within multipleTapInterval seconds of the last one lifting, on the same view and within
    // multipleTapDistance points of it, counts one tap more (UITouch::tapCount).
    virtual void sendEvent(const UIEvent& event);
    static constexpr double multipleTapInterval = 0.35;
    static constexpr double multipleTapDistance = 40;

    // The application.
    Ref<UIResponder> nextResponder() const override;

private:
    void countTaps(const UIEvent& event);

    Ref<UIViewController> _rootViewController;
    struct LastTap {
        WeakRef<UIView> view;
        unsigned long count { 0 };
        double time { 0 }; // Seconds on the clock's monotonic time.
        CGPoint location;
    };
    LastTap _lastTap;
};
