/*
 * Keeps a stack of child controllers and shows the top one's view. Changes to the stack finish a
 * running transition, update parentage and _stack, then hand the old and new top to transition().
 * That method makes the will-calls at once and packs the did-calls, the last view removals and the
 * parent changes into a closure that runs when the transition ends. Until then _stack is already
 * in its new state, while leaving screens may still be child controllers.
 */
#include "platform/ui/UINavigationController.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewControllerTransitioning.h"

#include <algorithm>

TULO_REGISTER_CLASS(UINavigationController)

namespace {

bool contains(const std::vector<Ref<UIViewController>>& controllers, const Ref<UIViewController>& controller)
{
    return std::find(controllers.begin(), controllers.end(), controller) != controllers.end();
}

// The delegate's animator for an animated push or pop, when the delegate answers the animator question.
Ref<UIViewControllerAnimatedTransitioning> customAnimator(
    UINavigationController& navigation, UIViewController& outgoing, UIViewController& incoming, bool isPop)
{
    // A delegate opts in by also implementing the animation interface. A missing or expired
    // delegate casts to null too, and a null animator makes transition() take the standard path.
    auto delegate = std::dynamic_pointer_cast<UINavigationControllerAnimationDelegate>(navigation.delegate.lock());
    if (!delegate)
        return nullptr;
    auto operation = isPop ? UINavigationControllerOperation::Pop : UINavigationControllerOperation::Push;
    return delegate->navigationControllerAnimationControllerForOperation(navigation, operation, outgoing, incoming);
}
}

UINavigationController::UINavigationController()
    : _interactivePopGestureRecognizer(std::make_shared<UIGestureRecognizer>())
{
}

void UINavigationController::initWithRootViewController(const Ref<UIViewController>& root)
{
    if (root)
        setViewControllers({ root }, false);
}

Ref<UIViewController> UINavigationController::topViewController() const
{
    return _stack.empty() ? nullptr : _stack.back();
}

Ref<UIViewController> UINavigationController::visibleViewController() const
{
    if (auto presented = presentedViewController())
        return presented;
    return topViewController();
}

void UINavigationController::setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated)
{
    // Ends a transition still waiting on the clock, so its did-calls come before the will-calls of
    // the new one.
    finishTransitionsInFlight();
    std::vector<Ref<UIViewController>> stack;
    for (auto& controller : controllers) {
        // Null entries, this controller itself and repeats are dropped, and the first occurrence
        // keeps its place: {A, B, A} becomes {A, B} with B on top.
        if (controller && controller.get() != this && !contains(stack, controller))
            stack.push_back(controller);
    }
    auto outgoing = topViewController();
    std::vector<Ref<UIViewController>> leaving;
    std::vector<Ref<UIViewController>> arriving;
    for (auto& controller : _stack) {
        if (!contains(stack, controller)) {
            // Leaving controllers hear of the move now but stay children until the closure in
            // transition() removes them.
            controller->willMoveToParentViewController(nullptr);
            leaving.push_back(controller);
        }
    }
    for (auto& controller : stack) {
        if (!contains(_stack, controller)) {
            addChildViewController(controller);
            arriving.push_back(controller);
        }
    }
    // Must be read before _stack is replaced. It decides the direction: going from {A, B, C} to
    // {A, B} finds B in the old stack and acts as a pop, while going from {A, B} to {A, D} acts as
    // a push.
    auto incomingWasInStack = !stack.empty() && contains(_stack, stack.back());
    _stack = std::move(stack);
    auto incoming = topViewController();
    // When the top stays, as from {A, B, C} to {A, C}, nothing is animated and no appearance or
    // delegate calls follow; B still leaves.
    transition(outgoing, incoming, animated && outgoing != incoming, incomingWasInStack, std::move(leaving),
        std::move(arriving));
}

void UINavigationController::pushViewController(const Ref<UIViewController>& controller, bool animated)
{
    if (!controller)
        return;
    // Checking the parent as well as the stack also refuses a popped controller whose transition
    // hasn't ended, since it is still a child here until then.
    if (controller.get() == this || contains(_stack, controller) || controller->parentViewController()) {
        Log::warning("UINavigationController: refused to push a controller that is already in a stack");
        return;
    }
    finishTransitionsInFlight();
    auto outgoing = topViewController();
    addChildViewController(controller);
    _stack.push_back(controller);
    transition(outgoing, controller, animated, false, {}, { controller });
}

Ref<UIViewController> UINavigationController::popViewControllerAnimated(bool animated)
{
    // The root can't be popped.
    if (_stack.size() < 2)
        return nullptr;
    auto popped = popToViewController(_stack[_stack.size() - 2], animated);
    // The list is bottom first, so its last entry is the old top.
    return popped.empty() ? nullptr : popped.back();
}

std::vector<Ref<UIViewController>> UINavigationController::popToRootViewControllerAnimated(bool animated)
{
    if (_stack.empty())
        return {};
    return popToViewController(_stack.front(), animated);
}

std::vector<Ref<UIViewController>> UINavigationController::popToViewController(
    const Ref<UIViewController>& controller, bool animated)
{
    auto found = std::find(_stack.begin(), _stack.end(), controller);
    if (found == _stack.end() || found + 1 == _stack.end())
        return {};
    finishTransitionsInFlight();
    auto outgoing = topViewController();
    // Copies what lies above the target before the erase: popping {A, B, C} to A gives {B, C}. The
    // same list goes to transition() for removal and back to the caller.
    std::vector<Ref<UIViewController>> popped(found + 1, _stack.end());
    for (auto& leaving : popped)
        leaving->willMoveToParentViewController(nullptr);
    _stack.erase(found + 1, _stack.end());
    transition(outgoing, controller, animated, true, popped, {});
    return popped;
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool) { _navigationBarHidden = hidden; }

void UINavigationController::containerViewDidLoad()
{
    UIViewController::containerViewDidLoad();
    // transition() installs no view while this controller's own view isn't loaded, so a top set
    // earlier gets its place here.
    if (auto top = topViewController())
        installView(*top, nullptr);
}

std::vector<Ref<UIViewController>> UINavigationController::childViewControllersForAppearance() const
{
    // Screens under the top are left out, so this controller's own appearing and disappearing
    // concerns just the screen on show.
    if (auto top = topViewController())
        return { top };
    return {};
}

void UINavigationController::installView(UIViewController& controller, const Ref<UIView>& above)
{
    auto container = view();
    auto childView = controller.view();
    childView->setFrame(container->bounds());
    // The position below is used only while `above` is still a direct subview of the container;
    // otherwise the view goes on top.
    if (above && above->superview() == container)
        container->insertSubviewBelowSubview(childView, above);
    else
        container->addSubview(childView);
}

void UINavigationController::transition(const Ref<UIViewController>& outgoing, const Ref<UIViewController>& incoming,
    bool animated, bool incomingBelow, std::vector<Ref<UIViewController>> leaving,
    std::vector<Ref<UIViewController>> arriving)
{
    // Delegates and controllers called below may drop the last outside reference to this
    // controller.
    auto protectedSelf = self<UINavigationController>();
    auto changesTop = outgoing != incoming;
    // Kept for the closure as well, so the end calls match the begin calls even if visibility
    // changes in between.
    auto isVisible = isAppearingOrVisible() && changesTop;
    // Asked before the appearance calls, as the platform does: a leaving screen may give up the delegate role in
    // its viewWillDisappear and still animate its own pop.
    auto animator = animated && changesTop && outgoing && incoming && isViewLoaded()
        ? customAnimator(*this, *outgoing, *incoming, incomingBelow)
        : nullptr;
    // Asked for ahead of the appearance calls, so the view is there before the screen is told it
    // will appear.
    if (incoming && isViewLoaded())
        incoming->view();
    if (isVisible) {
        if (outgoing)
            outgoing->beginAppearanceTransition(false, animated);
        if (incoming)
            incoming->beginAppearanceTransition(true, animated);
    }
    if (changesTop && incoming && isViewLoaded()) {
        auto outgoingView = outgoing && outgoing->isViewLoaded() ? outgoing->view() : nullptr;
        // In a pop the incoming view goes under the outgoing one, which a custom animator can then
        // move away to uncover it.
        installView(*incoming, incomingBelow ? outgoingView : nullptr);
    }
    if (auto delegate = this->delegate.lock(); delegate && incoming && changesTop)
        delegate->navigationControllerWillShowViewController(*this, *incoming, animated);
    updateTabBar();
    // What shows is an animation's end: the screens that leave are out of the container from its start, as the
    // texts and pictures read them, while their did-calls wait for the animation's end on the clock. A custom
    // animator moves the leaving view itself.
    if (animated && !animator && isViewLoaded()) {
        auto container = view();
        auto takeOut = [&container](const Ref<UIViewController>& controller) {
            if (controller && controller->isViewLoaded() && controller->view()->superview() == container)
                controller->view()->removeFromSuperview();
        };
        // On a push the outgoing screen stays in the stack and isn't in `leaving`, so its view has
        // to be taken out separately.
        if (changesTop)
            takeOut(outgoing);
        for (auto& controller : leaving)
            takeOut(controller);
    }

    // A weak reference keeps a pending transition from holding this controller alive, while the
    // screens are held strongly until their did-calls. If this controller is gone by then, the
    // screens still get their end calls, but parent and delegate steps are skipped.
    auto weakSelf = this->weakSelf<UINavigationController>();
    auto finish =
        [weakSelf, outgoing, incoming, animated, changesTop, isVisible, leaving = std::move(leaving),
            arriving = std::move(arriving)] {
            auto strongSelf = weakSelf.lock();
            // After a custom animation this takes out the old top's view. The superview check
            // leaves alone a view that has been placed elsewhere meanwhile.
            if (changesTop && outgoing && outgoing->isViewLoaded() && strongSelf && strongSelf->isViewLoaded()
                && outgoing->view()->superview() == strongSelf->view())
                outgoing->view()->removeFromSuperview();
            if (isVisible) {
                if (outgoing)
                    outgoing->endAppearanceTransition();
                if (incoming)
                    incoming->endAppearanceTransition();
            }
            for (auto& controller : leaving) {
                if (controller->isViewLoaded() && strongSelf && strongSelf->isViewLoaded()
                    && controller->view()->superview() == strongSelf->view())
                    controller->view()->removeFromSuperview();
                // A controller that has moved to another parent meanwhile stays there.
                if (strongSelf && controller->parentViewController() == strongSelf)
                    controller->removeFromParentViewController();
            }
            if (!strongSelf)
                return;
            // Runs after the appearance calls have ended, so an arriving screen that appears does
            // so before it hears that its move is complete; the delegate's didShow comes last.
            for (auto& controller : arriving)
                controller->didMoveToParentViewController(strongSelf);
            if (auto delegate = strongSelf->delegate.lock(); delegate && incoming && changesTop)
                delegate->navigationControllerDidShowViewController(*strongSelf, *incoming, animated);
        };
    if (!animator) {
        runTransition(animated, std::move(finish));
        return;
    }
    // With a custom animator the closure goes to ViewControllerTransitions::begin instead of
    // runTransition, and the result travels in the context given to the animator.
    auto context = std::make_shared<UIViewControllerContextTransitioning>(
        view(), outgoing, incoming, animator, ViewControllerTransitions::begin(std::move(finish)));
    animator->animateTransition(*context);
}

// Has no effect outside a tab bar controller.
void UINavigationController::updateTabBar()
{
    if (auto tabBarController = this->tabBarController())
        tabBarController->updateTabBarHidden();
}
