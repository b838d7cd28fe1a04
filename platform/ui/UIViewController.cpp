/*
 * Runs a screen's life: it loads the root view on demand, steps through the appearance states,
 * keeps the child links, and presents or dismisses other controllers. A transition makes its
 * will-calls and view changes at once and packs the rest into a finish closure. That closure runs
 * immediately, or waits in one list shared by all controllers until its timer fires or the next
 * presentation or dismissal ends it early. Presentation links are kept on the topmost ancestor, so
 * controllers in one container tree share them.
 */
#include "platform/ui/UIViewController.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewControllerTransitioning.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cstdint>

TULO_REGISTER_CLASS(UIViewController)

namespace {

// One waiting finish closure. The timer knows only the identifier, so the closure can be run early
// or dropped without cancelling the timer.
struct TransitionInFlight {
    std::uint64_t identifier { 0 };
    std::function<void()> finish;
};

// Transitions run on the main thread only, so this list needs no lock.
std::vector<TransitionInFlight>& transitionsInFlight()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* transitions = new std::vector<TransitionInFlight>;
    return *transitions;
}

// Does nothing when the identifier is gone. If transition 1 is due at 0.35 s and a dismissal at
// 0.1 s ends it early, the timer still fires at 0.35 s, finds no entry 1 and returns.
void finishTransition(std::uint64_t identifier)
{
    auto& transitions = transitionsInFlight();
    auto found = std::find_if(transitions.begin(), transitions.end(),
        [identifier](const TransitionInFlight& transition) { return transition.identifier == identifier; });
    if (found == transitions.end())
        return;
    // The entry leaves the list before its closure runs. The closure calls completions that may
    // start another transition and change the list, which would invalidate the iterator, and this
    // one must not be found a second time.
    auto finish = std::move(found->finish);
    transitions.erase(found);
    finish();
}

}

UIViewController::UIViewController() = default;

UIViewController::~UIViewController() = default;

Ref<UIView> UIViewController::view()
{
    // While loadView runs, a nested call returns whatever is set so far, possibly nullptr, instead
    // of starting loadView again without end.
    if (_view || _isLoadingView)
        return _view;
    _isLoadingView = true;
    loadView();
    if (!_view) {
        Log::warning("UIViewController: loadView made no view; using a plain one");
        // The qualified name bypasses the override that has just produced nothing.
        UIViewController::loadView();
    }
    _isLoadingView = false;
    viewDidLoad();
    containerViewDidLoad();
    return _view;
}

void UIViewController::setView(const Ref<UIView>& view)
{
    if (_view == view)
        return;
    // The old view is released only if it still answers to this controller; one already handed to
    // another controller keeps its new delegate.
    if (_view && _view->viewDelegate().get() == this)
        _view->setViewDelegate(nullptr);
    _view = view;
    if (_view)
        _view->setViewDelegate(self<UIResponder>());
}

void UIViewController::loadView()
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(UIScreen::mainScreen()->bounds());
    view->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    setView(view);
}

void UIViewController::viewDidLoad() { }

void UIViewController::viewWillAppear(bool) { }

void UIViewController::viewDidAppear(bool) { }

void UIViewController::viewWillDisappear(bool) { }

void UIViewController::viewDidDisappear(bool) { }

void UIViewController::didReceiveMemoryWarning() { }

void UIViewController::containerViewDidLoad() { }

// Moves to Appearing or Disappearing, then tells the children. Turning round midway is allowed:
// from Appearing a call with false goes to Disappearing, so viewWillDisappear follows
// viewWillAppear with no viewDidAppear between them.
void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated)
{
    // The callbacks may drop the last outside reference to this controller, so one is held until
    // the children have been told.
    auto protectedSelf = self<UIViewController>();
    if (isAppearing) {
        if (_appearance == Appearance::Appearing || _appearance == Appearance::Appeared)
            return;
        // Loading comes before the state change, so viewDidLoad precedes viewWillAppear and the
        // children's views are in place when the children are gathered below.
        view();
        _appearance = Appearance::Appearing;
        // Kept because endAppearanceTransition takes no argument but must pass the same flag to
        // the did-call.
        _appearanceAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (_appearance == Appearance::Disappearing || _appearance == Appearance::Disappeared)
            return;
        _appearance = Appearance::Disappearing;
        _appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    // Gathered after this controller's own callback, so children it has just added hear the call
    // too. The list is a copy, which lets callbacks alter _children during the loop.
    for (auto& child : childViewControllersForAppearance())
        child->beginAppearanceTransition(isAppearing, animated);
}

// The state decides which did-call is due. In a settled state nothing runs, for the children
// either.
void UIViewController::endAppearanceTransition()
{
    auto protectedSelf = self<UIViewController>();
    if (_appearance == Appearance::Appearing) {
        _appearance = Appearance::Appeared;
        viewDidAppear(_appearanceAnimated);
    } else if (_appearance == Appearance::Disappearing) {
        _appearance = Appearance::Disappeared;
        viewDidDisappear(_appearanceAnimated);
    } else {
        return;
    }
    for (auto& child : childViewControllersForAppearance())
        child->endAppearanceTransition();
}

bool UIViewController::isAppearingOrVisible() const
{
    return _appearance == Appearance::Appearing || _appearance == Appearance::Appeared;
}

std::vector<Ref<UIViewController>> UIViewController::childViewControllersForAppearance() const
{
    std::vector<Ref<UIViewController>> shown;
    if (!_view)
        return shown;
    for (auto& child : _children) {
        // Reads _view directly, because view() would load the views of children that are not
        // shown.
        if (child->isViewLoaded() && child->_view->superview() && child->_view->isDescendantOfView(_view))
            shown.push_back(child);
    }
    return shown;
}

// Moving C from P to Q gives C willMove(nullptr), didMove(nullptr), then willMove(Q). Adding a
// child to the parent it already has changes nothing.
void UIViewController::addChildViewController(const Ref<UIViewController>& child)
{
    if (!child || child.get() == this || child->parentViewController().get() == this)
        return;
    if (child->parentViewController()) {
        child->willMoveToParentViewController(nullptr);
        child->removeFromParentViewController();
    }
    child->willMoveToParentViewController(self<UIViewController>());
    _children.push_back(child);
    child->_parent = self<UIViewController>();
}

void UIViewController::removeFromParentViewController()
{
    auto parent = _parent.lock();
    if (!parent)
        return;
    // The parent's list may hold the last strong reference, and erasing it would destroy this
    // object before didMove is called.
    auto protectedSelf = self<UIViewController>();
    std::erase(parent->_children, protectedSelf);
    _parent.reset();
    didMoveToParentViewController(nullptr);
}

void UIViewController::willMoveToParentViewController(const Ref<UIViewController>&) { }

void UIViewController::didMoveToParentViewController(const Ref<UIViewController>&) { }

Ref<UINavigationController> UIViewController::navigationController() const
{
    for (auto ancestor = parentViewController(); ancestor; ancestor = ancestor->parentViewController()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(ancestor))
            return navigation;
    }
    return nullptr;
}

Ref<UITabBarController> UIViewController::tabBarController() const
{
    for (auto ancestor = parentViewController(); ancestor; ancestor = ancestor->parentViewController()) {
        if (auto tabBar = std::dynamic_pointer_cast<UITabBarController>(ancestor))
            return tabBar;
    }
    return nullptr;
}

// Follows parent links only and does not cross from a presented controller to its presenter.
Ref<UIViewController> UIViewController::topmostAncestor()
{
    auto ancestor = self<UIViewController>();
    while (auto parent = ancestor->parentViewController())
        ancestor = parent;
    return ancestor;
}

// If A sits inside N and presents B, the link is stored on N; asking A, N or another child of N
// gives B.
Ref<UIViewController> UIViewController::presentedViewController() const
{
    auto ancestor = std::const_pointer_cast<UIViewController>(self<UIViewController>());
    return ancestor->topmostAncestor()->_presented;
}

Ref<UIViewController> UIViewController::presentingViewController() const
{
    auto ancestor = std::const_pointer_cast<UIViewController>(self<UIViewController>());
    return ancestor->topmostAncestor()->_presenting.lock();
}

void UIViewController::presentViewController(
    const Ref<UIViewController>& controller, bool animated, std::function<void()> completion)
{
    if (!controller)
        return;
    // A dismissal still in flight keeps _presented set until its closure runs. Ending it first
    // lets a new presentation pass the check below.
    finishTransitionsInFlight();
    auto presenter = topmostAncestor();
    if (presenter->_presented) {
        Log::warning("UIViewController: refused to present over a controller that already presents one");
        return;
    }
    if (controller == presenter || controller->parentViewController() || controller->_presenting.lock()) {
        Log::warning("UIViewController: refused to present a controller that is already shown");
        return;
    }
    auto window = presenter->isViewLoaded() ? presenter->_view->window() : nullptr;
    if (!window) {
        Log::warning("UIViewController: refused to present from a controller whose view is in no window");
        return;
    }

    // Both links are set before the view loads, so viewDidLoad can already ask for its presenting
    // controller.
    presenter->_presented = controller;
    controller->_presenting = presenter;
    auto presentedView = controller->view();
    // Recorded now because the closure must end the presenter's disappearance only if one was
    // begun here.
    auto presenterWasVisible = presenter->isAppearingOrVisible();
    if (presenterWasVisible)
        presenter->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    presentedView->setFrame(window->bounds());
    window->addSubview(presentedView);
    // What shows is the animation's end: the presenter's view leaves the window from its start, while the did-calls
    // wait for the end on the clock.
    if (animated && presenter->isViewLoaded())
        presenter->_view->removeFromSuperview();

    WeakRef<UIViewController> weakPresenter = presenter;
    // The presented controller is held strongly until the end, the presenter only weakly, so the
    // presenter may go away meanwhile.
    runTransition(animated, [weakPresenter, controller, presenterWasVisible, completion = std::move(completion)] {
        controller->endAppearanceTransition();
        if (auto presenter = weakPresenter.lock()) {
            // Without animation this is where the presenter's view leaves the window. It stays if
            // the presenter no longer presents this controller.
            if (presenter->_presented == controller && presenter->isViewLoaded())
                presenter->_view->removeFromSuperview();
            if (presenterWasVisible)
                presenter->endAppearanceTransition();
        }
        if (completion)
            completion();
    });
}

// With A presenting B and B presenting C, a call on A removes B and C, while a call on B or on C
// removes C alone.
void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    finishTransitionsInFlight();
    auto ancestor = topmostAncestor();
    auto presenter = ancestor->_presented ? ancestor : ancestor->_presenting.lock();
    if (!presenter || !presenter->_presented)
        return;
    auto presented = presenter->_presented;
    auto top = presented;
    while (top->_presented)
        top = top->_presented;

    // The presenter comes back below the screen that shows: with a chain of presentations only the last one's view
    // is still in the window (each presentation took its presenter's view out), and the whole chain goes.
    if (presenter->isViewLoaded()) {
        // Walks from the top of the chain towards the presenter and stops at the first view that
        // is in a window. The presenter's view goes directly beneath it, before the presenter's
        // viewWillAppear.
        for (auto shown = top; shown && shown != presenter; shown = shown->_presenting.lock()) {
            if (auto window = shown->isViewLoaded() ? shown->_view->window() : nullptr) {
                window->insertSubviewBelowSubview(presenter->_view, shown->_view);
                break;
            }
        }
    }
    // Only the top screen is told to disappear; those between it and the presenter had their
    // disappearance when they presented.
    top->beginAppearanceTransition(false, animated);
    presenter->beginAppearanceTransition(true, animated);
    // What shows is the animation's end: the dismissed screens leave the window from its start.
    if (animated) {
        for (auto controller = presented; controller; controller = controller->_presented) {
            if (controller->isViewLoaded())
                controller->_view->removeFromSuperview();
        }
    }

    WeakRef<UIViewController> weakPresenter = presenter;
    // The loop below cuts the links that own the chain, so top is captured separately to stay
    // alive for its did-call.
    runTransition(animated, [weakPresenter, presented, top, completion = std::move(completion)] {
        auto presenter = weakPresenter.lock();
        if (presenter && presenter->_presented == presented)
            presenter->_presented = nullptr;
        for (auto controller = presented; controller;) {
            // Read before the link is cleared, or the walk would stop after the first controller.
            auto next = controller->_presented;
            if (controller->isViewLoaded())
                controller->_view->removeFromSuperview();
            controller->_presenting.reset();
            controller->_presented = nullptr;
            controller = next;
        }
        if (presenter)
            presenter->endAppearanceTransition();
        top->endAppearanceTransition();
        if (completion)
            completion();
    });
}

// As the root view answers to this controller, events climb from the view to the controller and
// then to the view's superview.
Ref<UIResponder> UIViewController::nextResponder() const
{
    if (_view) {
        if (auto superview = _view->superview())
            return superview;
    }
    return parentViewController();
}

// An unanimated transition finishes inside this call and never enters the shared list.
void UIViewController::runTransition(bool animated, std::function<void()> finish)
{
    if (!animated) {
        finish();
        return;
    }
    DispatchQueue::main()->after(transitionDuration, ViewControllerTransitions::begin(std::move(finish)));
}

// Returns a function that holds just the identifier. Numbers start at 1 and count on, so a late
// timer does not match a newer entry.
std::function<void()> ViewControllerTransitions::begin(std::function<void()> finish)
{
    static std::uint64_t lastIdentifier = 0;
    auto identifier = ++lastIdentifier;
    transitionsInFlight().push_back({ identifier, std::move(finish) });
    return [identifier] { finishTransition(identifier); };
}

bool ViewControllerTransitions::isAnyInFlight() { return !transitionsInFlight().empty(); }

// Takes the oldest entry first and looks at the list afresh each round, since a closure may add or
// remove entries. Transitions begun by a completion and still waiting are ended in the same loop.
void UIViewController::finishTransitionsInFlight()
{
    auto& transitions = transitionsInFlight();
    while (!transitions.empty()) {
        auto finish = std::move(transitions.front().finish);
        transitions.erase(transitions.begin());
        finish();
    }
}

// Timers already set still fire, but find no entry and do nothing.
void UIViewController::dropTransitionsInFlight() { transitionsInFlight().clear(); }
