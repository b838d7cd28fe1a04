#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class UINavigationController;
class UIView;
class UIViewController;
class UIViewControllerContextTransitioning;

enum class UINavigationControllerOperation { None = 0, Push = 1, Pop = 2 };

// An object that animates a navigation transition itself. It is kept alive by the transition's context until
// it calls completeTransition.
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;
    // Seconds.
    virtual double transitionDuration(UIViewControllerContextTransitioning* context) = 0;
    // Moves the views in the context's container and calls completeTransition when the motion ends.
    virtual void animateTransition(UIViewControllerContextTransitioning& context) = 0;
};

// What a custom transition works with: the container view (the navigation controller's view, which already
// holds both views) and the two controllers. The navigation controller's did-calls run when the animator
// completes the transition, or earlier when another transition begins first.
class UIViewControllerContextTransitioning : public NSObject {
    TULO_OBJECT(UIViewControllerContextTransitioning, NSObject)
public:
    enum class Key { From, To };

    UIViewControllerContextTransitioning(const Ref<UIView>& container, const Ref<UIViewController>& from,
        const Ref<UIViewController>& to, const Ref<UIViewControllerAnimatedTransitioning>& animator,
        std::function<void()> finish);

    Ref<UIView> containerView() const { return _container.lock(); }
    Ref<UIViewController> viewControllerForKey(Key key) const { return key == Key::From ? _from : _to; }
    // Interactive transitions do not exist here, so none is ever cancelled.
    bool transitionWasCancelled() const { return false; }
    // Ends the transition once; it lets the animator go.
    void completeTransition(bool didComplete);
    bool isCompleted() const { return _isCompleted; }

private:
    WeakRef<UIView> _container;
    Ref<UIViewController> _from;
    Ref<UIViewController> _to;
    Ref<UIViewControllerAnimatedTransitioning> _animator;
    std::function<void()> _finish;
    bool _isCompleted { false };
};

// The navigation delegate's optional animator question: a navigation controller's delegate that also derives
// from this class is asked for every animated push and pop.
class UINavigationControllerAnimationDelegate {
public:
    virtual ~UINavigationControllerAnimationDelegate() = default;
    // An animator for the push or pop; nothing for the standard slide.
    virtual Ref<UIViewControllerAnimatedTransitioning> navigationControllerAnimationControllerForOperation(
        UINavigationController& navigation, UINavigationControllerOperation operation, UIViewController& from,
        UIViewController& to)
        = 0;
};

// The controllers' transitions in flight (animated pushes, pops, presentations and dismissals). Main thread.
namespace ViewControllerTransitions {

// Counts `finish` as a transition in flight and answers what ends it (once; later calls do nothing).
std::function<void()> begin(std::function<void()> finish);
// Whether any animated transition is still running.
bool isAnyInFlight();

}
