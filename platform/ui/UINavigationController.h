#pragma once

#include "platform/ui/UIViewController.h"

#include <vector>

// What a navigation controller tells its delegate when a controller comes to the top: willShow after the
// controllers' will-calls, didShow after their did-calls.
class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void navigationControllerWillShowViewController(UINavigationController&, UIViewController&, bool animated)
    {
    }
    virtual void navigationControllerDidShowViewController(UINavigationController&, UIViewController&, bool animated) {
    }
};

// A stack of controllers; the top one's view fills the navigation controller's view. The platform's bar is
// only a flag here: screens draw their own bars, and the content always fills the whole view.
class UINavigationController : public UIViewController {
    TULO_OBJECT(UINavigationController, UIViewController)
public:
    UINavigationController();

    virtual void initWithRootViewController(const Ref<UIViewController>& root);

    const std::vector<Ref<UIViewController>>& viewControllers() const { return _stack; }
    // Replaces the stack. Controllers no longer in it leave; the new top shows when it differs from the old.
    void setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated = false);
    Ref<UIViewController> topViewController() const;
    // The controller presented over this one, else the top controller.
    Ref<UIViewController> visibleViewController() const;

    // Refused with a warning for a controller that is already in a stack or has another parent.
    void pushViewController(const Ref<UIViewController>& controller, bool animated);
    // The popped controller; nullptr when only the root is left.
    Ref<UIViewController> popViewControllerAnimated(bool animated);
    // The popped controllers, bottom first; empty when there is nothing above the root.
    std::vector<Ref<UIViewController>> popToRootViewControllerAnimated(bool animated);
    // Empty when the controller is not in the stack or is already on top.
    std::vector<Ref<UIViewController>> popToViewController(const Ref<UIViewController>& controller, bool animated);

    bool isNavigationBarHidden() const { return _navigationBarHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    WeakRef<UINavigationControllerDelegate> delegate;
    // The edge-swipe back gesture, kept so screens can switch it off or give it a delegate.
    const Ref<UIGestureRecognizer>& interactivePopGestureRecognizer() const { return _interactivePopGestureRecognizer; }

protected:
    void containerViewDidLoad() override;
    std::vector<Ref<UIViewController>> childViewControllersForAppearance() const override;

private:
    // Puts the controller's view into this controller's view, filling it, below `above` when given.
    void installView(UIViewController& controller, const Ref<UIView>& above);
    // Moves from the current top to `incoming` (already the top of the stack), with the appearance calls,
    // the delegate calls and the removal of the leaving controllers when the transition ends.
    void transition(const Ref<UIViewController>& outgoing, const Ref<UIViewController>& incoming, bool animated,
        bool incomingBelow, std::vector<Ref<UIViewController>> leaving, std::vector<Ref<UIViewController>> arriving);
    void updateTabBar();

    std::vector<Ref<UIViewController>> _stack;
    bool _navigationBarHidden { false };
    Ref<UIGestureRecognizer> _interactivePopGestureRecognizer;
};
