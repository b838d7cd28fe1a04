#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIResponder.h"

#include <functional>
#include <string>
#include <vector>

// The edges under which a controller's view may extend, as a bit set.
enum class UIRectEdge : unsigned { None = 0, Top = 1 << 0, Left = 1 << 1, Bottom = 1 << 2, Right = 1 << 3, All = 15 };

// A screen: a root view loaded on first use, the appearance calls, child controllers and presentation.
//
// Appearance calls come in the platform's order:
//   push B over A:            B.viewDidLoad, A.viewWillDisappear, B.viewWillAppear, A.viewDidDisappear, B.viewDidAppear
//   pop B back to A:          B.viewWillDisappear, A.viewWillAppear, B.viewDidDisappear, A.viewDidAppear
//   present B from A:         B.viewDidLoad, A.viewWillDisappear, B.viewWillAppear, B.viewDidAppear, A.viewDidDisappear
//   dismiss B back to A:      B.viewWillDisappear, A.viewWillAppear, A.viewDidAppear, B.viewDidDisappear
//   window root R made visible: R.viewDidLoad, R.viewWillAppear, R.viewDidAppear
// A container passes its own appearance on to the children it shows (a navigation controller's top
// controller, a tab bar controller's selected one, other containers' children whose views are in theirs).
//
// Transitions are deterministic. The will-calls run at once and the views change at once. Without
// animation the did-calls (and a completion) run at once too; with animation they run when the platform
// clock has moved transitionDuration further (Clock::advance in tests). Starting a transition first ends
// every transition still in flight, so transitions never overlap. While one is in flight a touch that comes down
// meets the moving screen and reaches no view (UIWindow::sendEvent), as on a phone.
class UIViewController : public UIResponder {
    TULO_OBJECT(UIViewController, UIResponder)
public:
    // Seconds an animated push, pop, presentation or dismissal takes.
    static constexpr double transitionDuration = 0.35;

    UIViewController();
    ~UIViewController() override;

    // The root view, loaded on first use: loadView, then viewDidLoad.
    Ref<UIView> view();
    bool isViewLoaded() const { return _view != nullptr; }
    // Installs the root view (nullptr unloads it); the view answers this controller as its next responder.
    void setView(const Ref<UIView>& view);
    // Makes the root view: a plain view of the main screen's bounds that follows its superview's size.
    // An override calls setView.
    virtual void loadView();
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    virtual void didReceiveMemoryWarning();

    // For containers and custom transitions: each begin is matched by one end; a begin that would repeat the
    // current direction is ignored, and so is an end without a begin.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    // Between viewWillAppear and viewWillDisappear.
    bool isAppearingOrVisible() const;

    std::string title;

    // Children. The parent link is weak; a parent owns its children.
    Ref<UIViewController> parentViewController() const { return _parent.lock(); }
    const std::vector<Ref<UIViewController>>& childViewControllers() const { return _children; }
    // Calls willMoveToParentViewController(this) on the child; the container calls didMove when the child is
    // in place. A child of another parent leaves that parent first.
    void addChildViewController(const Ref<UIViewController>& child);
    // Calls didMoveToParentViewController(nullptr); the container calls willMove(nullptr) before.
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(const Ref<UIViewController>& parent);
    virtual void didMoveToParentViewController(const Ref<UIViewController>& parent);
    // The nearest ancestor of that kind, or nullptr.
    Ref<UINavigationController> navigationController() const;
    Ref<UITabBarController> tabBarController() const;

    // Presents full screen over the topmost ancestor of this controller (the presenter), whose view must be
    // in a window; the presented view covers the window and the presenter's view leaves it once the
    // transition ends. Refused (with a warning, no completion) when the presenter already presents one, the
    // controller is already shown elsewhere, or the presenter is not in a window.
    void presentViewController(
        const Ref<UIViewController>& controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller's presenter presents (with everything that presents in turn), or, when
    // this controller is itself presented, dismisses it. Does nothing, completion included, when nothing is
    // presented.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    // The controller presented over this controller's topmost ancestor, or nullptr.
    Ref<UIViewController> presentedViewController() const;
    // The presenter that presents this controller's topmost ancestor, or nullptr.
    Ref<UIViewController> presentingViewController() const;

    bool hidesBottomBarWhenPushed { false };
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::Default; }
    bool automaticallyAdjustsScrollViewInsets { true };
    UIRectEdge edgesForExtendedLayout { UIRectEdge::All };

    // The root view's superview, else the parent.
    Ref<UIResponder> nextResponder() const override;

    // Runs the did-calls and completions of every transition in flight now.
    static void finishTransitionsInFlight();
    // Forgets the transitions in flight without running them (UIApplication::resetForTesting calls it).
    static void dropTransitionsInFlight();

protected:
    // For containers: runs after viewDidLoad, to put the children's views into the loaded root view.
    virtual void containerViewDidLoad();
    // The children that hear of this controller's appearance; by default those whose views are in this
    // controller's view tree.
    virtual std::vector<Ref<UIViewController>> childViewControllersForAppearance() const;
    // Runs `finish` at once, or after transitionDuration on the clock when animated.
    static void runTransition(bool animated, std::function<void()> finish);

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    Ref<UIViewController> topmostAncestor();

    Ref<UIView> _view;
    bool _isLoadingView { false };
    Appearance _appearance { Appearance::Disappeared };
    bool _appearanceAnimated { false };
    WeakRef<UIViewController> _parent;
    std::vector<Ref<UIViewController>> _children;
    Ref<UIViewController> _presented;
    WeakRef<UIViewController> _presenting;
};

constexpr UIRectEdge operator|(UIRectEdge a, UIRectEdge b)
{
    return static_cast<UIRectEdge>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr UIRectEdge operator&(UIRectEdge a, UIRectEdge b)
{
    return static_cast<UIRectEdge>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
