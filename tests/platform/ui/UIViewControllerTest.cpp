/*
 * Checks the exact order in which view controllers hear of loading, appearing and changing parents
 * while window roots, navigation stacks, presentations and tab bars swap them. The controllers and
 * delegates of a test append to one shared log, so a single comparison shows how calls to
 * different objects interleave. Animated changes end when a test advances the Clock by hand, which
 * lets it inspect the state in the middle of a transition. Tests clear the log once their setup is
 * done, so the expected lines begin with the change under test.
 */
#include "platform/ui/UIViewController.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewControllerTransitioning.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::shared_ptr<std::vector<std::string>>;
using Lines = std::vector<std::string>;

// Turns a parent into log text. A null parent, which is how a removal is reported, becomes
// "nothing"; an untitled one falls back to its class name. With the fixture's titles, pushing B
// logs "B willMoveTo nav" and popping it logs "B willMoveTo nothing".
std::string parentName(const Ref<UIViewController>& parent)
{
    if (!parent)
        return "nothing";
    return parent->title.empty() ? parent->className() : parent->title;
}

// Writes every life-cycle call into a log shared by the controllers of a test.
class RecordingController : public UIViewController {
public:
    // The parameter hides the member of the same name, so in the initializer the inner log is the
    // argument and the outer one the field.
    RecordingController(std::string name, Log log)
        : log(std::move(log))
    {
        // The title belongs to the base class, so it is assigned here rather than in the
        // initializer list. It prefixes each line this controller logs, so controllers in one test
        // need distinct names.
        title = std::move(name);
    }

    // The appearance overrides drop their bool argument, so an animated and an unanimated change
    // leave the same lines and differ only in when these are written.
    void viewDidLoad() override { write("viewDidLoad"); }
    void viewWillAppear(bool) override { write("viewWillAppear"); }
    void viewDidAppear(bool) override { write("viewDidAppear"); }
    void viewWillDisappear(bool) override { write("viewWillDisappear"); }
    void viewDidDisappear(bool) override { write("viewDidDisappear"); }
    void willMoveToParentViewController(const Ref<UIViewController>& parent) override
    {
        write("willMoveTo " + parentName(parent));
    }
    void didMoveToParentViewController(const Ref<UIViewController>& parent) override
    {
        write("didMoveTo " + parentName(parent));
    }

    void write(const std::string& call) { log->push_back(title + " " + call); }

    // Shared with the fixture and the other recorders. Tests empty the vector in place with
    // clear(); pointing the fixture at a new vector would leave existing recorders writing to the
    // old one.
    Log log;
};

// Puts the call first and the title second, as in "willShow B", so delegate lines can't be
// confused with a controller's own, such as "B viewWillAppear".
class RecordingNavigationDelegate : public UINavigationControllerDelegate {
public:
    explicit RecordingNavigationDelegate(Log log)
        : log(std::move(log))
    {
    }
    void navigationControllerWillShowViewController(UINavigationController&, UIViewController& shown, bool) override
    {
        log->push_back("willShow " + shown.title);
    }
    void navigationControllerDidShowViewController(UINavigationController&, UIViewController& shown, bool) override
    {
        log->push_back("didShow " + shown.title);
    }

    Log log;
};

class UIViewControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The application object outlives a single test, so it is reset before the window is built
        // and again in TearDown, keeping state such as the key window from reaching the next test.
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        // The touch test relies on this size: its buttons fill 320 by 568 and its finger lands at
        // the centre, (160, 284).
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    Ref<RecordingController> make(const std::string& name) { return std::make_shared<RecordingController>(name, log); }

    // A visible window whose root is a navigation controller over A; the log starts empty.
    Ref<UINavigationController> showNavigation(const Ref<UIViewController>& root)
    {
        auto navigation = std::make_shared<UINavigationController>();
        // This title is what appears in the expected "willMoveTo nav" and "didMoveTo nav" lines.
        navigation->title = "nav";
        navigation->initWithRootViewController(root);
        navigation->delegate = navigationDelegate;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Cleared last, because showing the window has already logged the root's loading and
        // appearance.
        log->clear();
        return navigation;
    }

    // Must stay declared before navigationDelegate, whose initializer copies this pointer; members
    // are initialized in declaration order.
    Log log = std::make_shared<Lines>();
    std::shared_ptr<RecordingNavigationDelegate> navigationDelegate
        = std::make_shared<RecordingNavigationDelegate>(log);
    Ref<UIWindow> window;
};

TEST_F(UIViewControllerTest, WindowRootAppearsWithTheWindowAndIsReplacedInOrder)
{
    auto a = make("A");
    auto b = make("B");
    window->setRootViewController(a);
    // A marker between the two steps: setting a root loads its view at once, but the appearance
    // calls wait until the window is shown.
    log->push_back("made visible");
    window->makeKeyAndVisible();
    window->setRootViewController(b);

    // On replacement the new root loads first, then both will-calls run before either did-call,
    // with the leaving controller first in each pair.
    EXPECT_EQ(*log,
        (Lines { "A viewDidLoad", "made visible", "A viewWillAppear", "A viewDidAppear", "B viewDidLoad",
            "A viewWillDisappear", "B viewWillAppear", "A viewDidDisappear", "B viewDidAppear" }));
    EXPECT_EQ(window->subviews(), (std::vector<Ref<UIView>> { b->view() }));
    EXPECT_EQ(b->view()->frame(), window->bounds());
    EXPECT_EQ(UIApplication::sharedApplication()->keyWindow(), window);
}

TEST_F(UIViewControllerTest, PushAndPopWithoutAnimation)
{
    auto a = make("A");
    auto b = make("B");
    auto navigation = showNavigation(a);

    navigation->pushViewController(b, false);
    // Marks the return from the push. "didShow B" comes before it in the log, which proves that an
    // unanimated push finishes inside the call.
    log->push_back("pushed");
    EXPECT_EQ(navigation->popViewControllerAnimated(false), b);

    // The parent calls enclose the appearance calls: willMoveTo comes before the first and
    // didMoveTo after the last, for the push as well as for the pop.
    EXPECT_EQ(*log,
        (Lines { "B willMoveTo nav", "B viewDidLoad", "A viewWillDisappear", "B viewWillAppear", "willShow B",
            "A viewDidDisappear", "B viewDidAppear", "B didMoveTo nav", "didShow B", "pushed", "B willMoveTo nothing",
            "B viewWillDisappear", "A viewWillAppear", "willShow A", "B viewDidDisappear", "A viewDidAppear",
            "B didMoveTo nothing", "didShow A" }));
    EXPECT_EQ(navigation->viewControllers(), (std::vector<Ref<UIViewController>> { a }));
    // A popped controller has to leave the stack, the child list and the view tree alike, and lose
    // its parent, so each is checked separately.
    EXPECT_EQ(navigation->childViewControllers(), (std::vector<Ref<UIViewController>> { a }));
    EXPECT_EQ(navigation->view()->subviews(), (std::vector<Ref<UIView>> { a->view() }));
    EXPECT_EQ(b->parentViewController(), nullptr);
}

TEST_F(UIViewControllerTest, AnimatedPushEndsWhenTheClockPassesTheTransition)
{
    auto a = make("A");
    auto b = make("B");
    auto navigation = showNavigation(a);

    navigation->pushViewController(b, true);
    // The stack changes as soon as the push is called, although the animation has yet to run.
    EXPECT_EQ(navigation->topViewController(), b);
    // What shows is the animation's end; the did-calls wait for it.
    EXPECT_EQ(navigation->view()->subviews(), (std::vector<Ref<UIView>> { b->view() }));
    // Stops 0.05 short of the end, where the last line must still be the final will-call; the next
    // advance covers the remainder.
    Clock::advance(UIViewController::transitionDuration - 0.05);
    EXPECT_EQ(log->back(), "willShow B");

    Clock::advance(0.05);
    EXPECT_EQ(*log,
        (Lines { "B willMoveTo nav", "B viewDidLoad", "A viewWillDisappear", "B viewWillAppear", "willShow B",
            "A viewDidDisappear", "B viewDidAppear", "B didMoveTo nav", "didShow B" }));
    EXPECT_EQ(navigation->view()->subviews(), (std::vector<Ref<UIView>> { b->view() }));
}

// A finger that comes down while a screen moves in or out meets the moving screen: nothing under it is pressed, not
// the screen arriving, nor the one beneath a screen that leaves, until the clock passes the animation's end.
TEST_F(UIViewControllerTest, ATouchMeetsTheMovingScreenUntilItRests)
{
    // One way to move a screen. The table lets the same touch checks run for a push, a pop, a
    // presentation and a dismissal.
    struct Change {
        const char* name;
        // Starts the screen change and answers the button a finger then finds at the centre of the screen.
        std::function<Ref<UIButton>(UINavigationController&, UIViewController& a, UIViewController& b)> start;
    };
    // The button fills the screen, so a touch at the centre would reach it if nothing else were in
    // the way. Asking for view() here also means the screen's view exists before the transition
    // starts.
    auto buttonOn = [](UIViewController& screen) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(0, 0, 320, 568));
        screen.view()->addSubview(button);
        return button;
    };
    const std::vector<Change> changes {
        { "push", [&](UINavigationController& navigation, UIViewController&, UIViewController& b) {
             auto button = buttonOn(b);
             navigation.pushViewController(b.self<UIViewController>(), true);
             return button;
         } },
        { "pop", [&](UINavigationController& navigation, UIViewController& a, UIViewController& b) {
             // Unanimated, so that the pop below is the only transition in flight.
             navigation.pushViewController(b.self<UIViewController>(), false);
             // Placed on the screen that is being uncovered: here the finger must not press
             // through the leaving screen to the one beneath it.
             auto button = buttonOn(a);
             navigation.popViewControllerAnimated(true);
             return button;
         } },
        { "present", [&](UINavigationController&, UIViewController& a, UIViewController& b) {
             auto button = buttonOn(b);
             a.presentViewController(b.self<UIViewController>(), true);
             return button;
         } },
        { "dismiss", [&](UINavigationController&, UIViewController& a, UIViewController& b) {
             // Completes at once, so only the dismissal is moving when the touch arrives.
             a.presentViewController(b.self<UIViewController>(), false);
             auto button = buttonOn(a);
             b.dismissViewControllerAnimated(true);
             return button;
         } },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        auto a = make("A");
        auto b = make("B");
        auto navigation = showNavigation(a);
        auto button = change.start(*navigation, *a, *b);
        int presses = 0;
        // The handler holds presses by reference, which works because the counter lives until the
        // end of this round, after the last tap.
        button->addTarget(WeakRef<NSObject>(), [&presses](UIControl&) { ++presses; }, UIControlEvents::TouchUpInside);

        // A finger of the window's own, found by its hit testing.
        auto touch = std::make_shared<UITouch>();
        // The same touch object goes down and up at one point, which would count as TouchUpInside
        // if the button could be reached.
        for (auto phase : { UITouchPhase::Began, UITouchPhase::Ended }) {
            touch->setPhase(phase);
            touch->setLocationInWindow(CGPointMake(160, 284));
            window->sendEvent(UIEvent { 0, { touch } });
        }
        EXPECT_EQ(presses, 0) << "the touch meets the moving screen";
        // The driver reports a refused tap by returning false. Neither attempt may raise the
        // counter, so the one accepted tap after the animation brings it to exactly 1.
        EXPECT_FALSE(UIDriver::tap(button)) << "a finger aimed at the arriving screen is refused";
        Clock::advance(UIViewController::transitionDuration);
        EXPECT_TRUE(UIDriver::tap(button));
        EXPECT_EQ(presses, 1);
        // Takes this round's screens out of the window before the next round installs its own.
        window->setRootViewController(nullptr);
    }
}

TEST_F(UIViewControllerTest, NewTransitionFirstEndsTheOneInFlight)
{
    auto a = make("A");
    auto b = make("B");
    auto navigation = showNavigation(a);

    // The clock is not advanced between these two calls, so the push is still in flight when the
    // pop begins.
    navigation->pushViewController(b, true);
    navigation->popViewControllerAnimated(false);

    // The did-calls of the push, up to "didShow B", all come before "B willMoveTo nothing". The
    // first transition is completed in full, not dropped, so each will-call keeps its matching
    // did-call.
    EXPECT_EQ(*log,
        (Lines { "B willMoveTo nav", "B viewDidLoad", "A viewWillDisappear", "B viewWillAppear", "willShow B",
            "A viewDidDisappear", "B viewDidAppear", "B didMoveTo nav", "didShow B", "B willMoveTo nothing",
            "B viewWillDisappear", "A viewWillAppear", "willShow A", "B viewDidDisappear", "A viewDidAppear",
            "B didMoveTo nothing", "didShow A" }));
}

// A delegate that animates pops itself: it records when it was asked and ends the transition on the clock.
class AnimatingNavigationDelegate : public RecordingNavigationDelegate,
                                    public UINavigationControllerAnimationDelegate,
                                    public UIViewControllerAnimatedTransitioning {
public:
    using RecordingNavigationDelegate::RecordingNavigationDelegate;

    // Asked for pushes as well as pops, and logs the controller being left. Null for anything but
    // a pop leaves the transition to the navigation controller, which is why the test's push ends
    // after the standard duration.
    Ref<UIViewControllerAnimatedTransitioning> navigationControllerAnimationControllerForOperation(
        UINavigationController&, UINavigationControllerOperation operation, UIViewController& from,
        UIViewController&) override
    {
        log->push_back("animator for " + from.title);
        if (operation != UINavigationControllerOperation::Pop)
            return nullptr;
        // Shares ownership with self while pointing at the animator base of this object. self must
        // be set first: with an empty one the result would be non-null yet own nothing.
        return std::shared_ptr<UIViewControllerAnimatedTransitioning>(self.lock(), this);
    }
    double transitionDuration(UIViewControllerContextTransitioning*) override { return 1; }
    void animateTransition(UIViewControllerContextTransitioning& context) override
    {
        // During the pop both the leaving and the arriving view are in the container, hence "2
        // views" in the expected log.
        log->push_back("animate in " + std::to_string(context.containerView()->subviews().size()) + " views");
        // The context arrives as a plain reference, but completion runs a second later; the block
        // holds an owning pointer so the context lives until then.
        auto protectedContext = context.self<UIViewControllerContextTransitioning>();
        // The delay equals transitionDuration above. The queue follows the test Clock, so the
        // block runs once the test has advanced a full second.
        DispatchQueue::main()->after(1, [protectedContext] { protectedContext->completeTransition(true); });
    }

    // Weak, because an owning pointer to itself would keep the delegate alive forever.
    std::weak_ptr<AnimatingNavigationDelegate> self;
};

TEST_F(UIViewControllerTest, ADelegateAnimatorIsAskedFirstAndEndsThePopWhenItCompletes)
{
    auto animating = std::make_shared<AnimatingNavigationDelegate>(log);
    animating->self = animating;
    auto a = make("A");
    auto b = make("B");
    auto navigation = showNavigation(a);
    navigation->delegate = animating;
    // This push also logs an "animator for" line, so the log is cleared once the push has ended.
    navigation->pushViewController(b, true);
    Clock::advance(UIViewController::transitionDuration);
    log->clear();

    navigation->popViewControllerAnimated(true);
    // At 0.9 of the animator's 1 second, the will-calls and the animation start are logged but no
    // did-call is. The last 0.1 lets completeTransition run and the rest follow.
    Clock::advance(0.9);
    EXPECT_EQ(*log,
        (Lines { "B willMoveTo nothing", "animator for B", "B viewWillDisappear", "A viewWillAppear", "willShow A",
            "animate in 2 views" }));
    EXPECT_TRUE(ViewControllerTransitions::isAnyInFlight());
    Clock::advance(0.1);
    EXPECT_FALSE(ViewControllerTransitions::isAnyInFlight());
    EXPECT_EQ(log->back(), "didShow A");
    EXPECT_EQ(navigation->view()->subviews(), (std::vector<Ref<UIView>> { a->view() }));
}

TEST_F(UIViewControllerTest, PopToRootTellsOnlyTheTopAndTheRootOfTheirAppearance)
{
    auto a = make("A");
    auto b = make("B");
    auto c = make("C");
    auto navigation = showNavigation(a);
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    log->clear();

    auto popped = navigation->popToRootViewControllerAnimated(false);

    EXPECT_EQ(popped, (std::vector<Ref<UIViewController>> { b, c }));
    // B lies hidden in the middle of the stack, so it hears only that its parent changes; C, which
    // was showing, and A, which returns, get the appearance calls. The popped controllers come
    // back in stack order, B before C.
    EXPECT_EQ(*log,
        (Lines { "B willMoveTo nothing", "C willMoveTo nothing", "C viewWillDisappear", "A viewWillAppear",
            "willShow A", "C viewDidDisappear", "A viewDidAppear", "B didMoveTo nothing", "C didMoveTo nothing",
            "didShow A" }));
    // With only the root left there is nothing to pop: one call answers with an empty list, the
    // other with null, and the root stays.
    EXPECT_TRUE(navigation->popToRootViewControllerAnimated(false).empty());
    EXPECT_EQ(navigation->popViewControllerAnimated(false), nullptr);
}

TEST_F(UIViewControllerTest, PushingAControllerThatIsAlreadyInAStackIsRefused)
{
    auto a = make("A");
    auto navigation = showNavigation(a);

    navigation->pushViewController(a, false);

    // The refusal comes before any notification: not even a willMoveTo or willShow is sent.
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(UIViewControllerTest, PresentAndDismissOverANavigationStack)
{
    auto a = make("A");
    auto b = make("B");
    auto navigation = showNavigation(a);

    a->presentViewController(b, true, [this] { log->push_back("presented"); });
    EXPECT_EQ(a->presentedViewController(), b);
    // The presentation is asked of A but carried out by the navigation controller that contains
    // it. A still answers B as its presented controller.
    EXPECT_EQ(b->presentingViewController(), navigation);
    Clock::advance(UIViewController::transitionDuration);
    EXPECT_EQ(window->subviews(), (std::vector<Ref<UIView>> { b->view() }));
    EXPECT_EQ(navigation->visibleViewController(), b);

    b->dismissViewControllerAnimated(false, [this] { log->push_back("dismissed"); });

    // Unlike a push, the arriving controller's viewDidAppear comes before the leaving one's
    // viewDidDisappear. B is presented rather than added as a child, so there are no willMoveTo or
    // didMoveTo lines, and each completion runs after the last did-call.
    EXPECT_EQ(*log,
        (Lines { "B viewDidLoad", "A viewWillDisappear", "B viewWillAppear", "B viewDidAppear", "A viewDidDisappear",
            "presented", "B viewWillDisappear", "A viewWillAppear", "A viewDidAppear", "B viewDidDisappear",
            "dismissed" }));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentingViewController(), nullptr);
    EXPECT_EQ(window->subviews(), (std::vector<Ref<UIView>> { navigation->view() }));
}


// Each presentation takes its presenter's view out of the window, so only the last one shows; dismissing from the
// bottom of the chain must bring the stack back rather than leave the window bare.
TEST_F(UIViewControllerTest, DismissingAChainOfPresentationsFromItsRootShowsTheStackAgain)
{
    auto a = make("A");
    auto b = make("B");
    auto c = make("C");
    auto navigation = showNavigation(a);
    a->presentViewController(b, false);
    b->presentViewController(c, false);
    ASSERT_EQ(window->subviews(), (std::vector<Ref<UIView>> { c->view() }));

    // Dismissing from A removes B and C together, although A presented only B.
    a->dismissViewControllerAnimated(false);

    EXPECT_EQ(window->subviews(), (std::vector<Ref<UIView>> { navigation->view() }));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_EQ(navigation->visibleViewController(), a);
}
TEST_F(UIViewControllerTest, PresentingTwiceIsRefusedWithoutCompletion)
{
    auto a = make("A");
    auto b = make("B");
    auto c = make("C");
    auto navigation = showNavigation(a);
    a->presentViewController(b, false);
    log->clear();

    // A already presents B, so this is refused: the completion never runs and C's view is never
    // loaded.
    a->presentViewController(c, false, [this] { log->push_back("completion"); });
    // Sent to the navigation controller although A was asked to present; it removes B all the
    // same. The second call finds nothing presented, so its completion is not run either.
    navigation->dismissViewControllerAnimated(false);
    navigation->dismissViewControllerAnimated(false, [this] { log->push_back("nothing to dismiss"); });

    EXPECT_EQ(*log, (Lines { "B viewWillDisappear", "A viewWillAppear", "A viewDidAppear", "B viewDidDisappear" }));
    EXPECT_FALSE(c->isViewLoaded());
}

TEST_F(UIViewControllerTest, RootViewAnswersItsControllerAsNextResponder)
{
    auto a = make("A");
    auto navigation = showNavigation(a);

    // Events climb from a view to its controller and then to the view around it: A's view, A, the
    // navigation view, the navigation controller, the window.
    EXPECT_EQ(a->view()->nextResponder(), a);
    EXPECT_EQ(a->nextResponder(), navigation->view());
    EXPECT_EQ(navigation->nextResponder(), window);
    EXPECT_EQ(a->navigationController(), navigation);
}

class RecordingTabDelegate : public UITabBarControllerDelegate {
public:
    explicit RecordingTabDelegate(Log log)
        : log(std::move(log))
    {
    }
    std::optional<bool> tabBarControllerShouldSelectViewController(UITabBarController&, UIViewController& next) override
    {
        log->push_back("shouldSelect " + next.title);
        // Read at each request, so a test can change the answer between two taps.
        return allowsSelection;
    }
    void tabBarControllerDidSelectViewController(UITabBarController&, UIViewController& selected) override
    {
        log->push_back("didSelect " + selected.title);
    }

    Log log;
    // Starts by refusing, so the first tap on another tab asks the delegate but switches nothing.
    bool allowsSelection { false };
};

TEST_F(UIViewControllerTest, TappedTabAsksTheDelegateThenSwitchesAppearance)
{
    auto x = make("X");
    auto y = make("Y");
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({ x, y });
    auto delegate = std::make_shared<RecordingTabDelegate>(log);
    tabs->delegate = delegate;
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    log->clear();

    auto secondTab = tabs->tabBar()->itemButtons().at(1);
    // True means the tap reached the button, not that the tab changed: it holds here even though
    // the delegate refuses the selection.
    ASSERT_TRUE(UIDriver::tap(secondTab));
    delegate->allowsSelection = true;
    ASSERT_TRUE(UIDriver::tap(secondTab));

    // The first line is the refused tap, which leaves Y unloaded. The second tap is allowed, and
    // only then is Y's view loaded; didSelect follows the appearance calls.
    EXPECT_EQ(*log,
        (Lines { "shouldSelect Y", "shouldSelect Y", "Y viewDidLoad", "X viewWillDisappear", "Y viewWillAppear",
            "X viewDidDisappear", "Y viewDidAppear", "didSelect Y" }));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // The controllers add no text of their own, so these are the tab titles, taken from the
    // controllers.
    EXPECT_EQ(UIDriver::visibleTexts(window), (std::vector<std::string> { "X", "Y" }));
}

TEST_F(UIViewControllerTest, TabBarHidesWhileAPushedControllerAsksForIt)
{
    auto root = make("root");
    auto detail = make("detail");
    // Set before the push, since the push is what acts on it.
    detail->hidesBottomBarWhenPushed = true;
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(root);
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({ navigation });
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();

    navigation->pushViewController(detail, false);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    navigation->popViewControllerAnimated(false);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    EXPECT_EQ(detail->tabBarController(), nullptr);
    // The root finds the tab bar controller through the navigation controller between them, while
    // the popped detail no longer has a path to it.
    EXPECT_EQ(root->tabBarController(), tabs);
}

TEST_F(UIViewControllerTest, ABarTheAppHidStaysHiddenUnderItsOwnBar)
{
    auto root = make("root");
    auto detail = make("detail");
    detail->hidesBottomBarWhenPushed = true;
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(root);
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({ navigation, make("other") });
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    // Hidden directly by the app, separately from any controller's request. Neither the pop, which
    // ends detail's request, nor switching tabs and back may show the bar again.
    tabs->tabBar()->setHidden(true);

    navigation->pushViewController(detail, false);
    navigation->popViewControllerAnimated(false);
    tabs->setSelectedIndex(1);
    tabs->setSelectedIndex(0);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    EXPECT_EQ(tabs->selectedViewController(), navigation);

    // The controller of the tabs past the fifth is one object, set up but never on screen.
    auto more = tabs->moreNavigationController();
    more->setNavigationBarHidden(true);
    // A second call must answer the same object, so the hidden navigation bar set through the
    // first is still in force.
    EXPECT_EQ(tabs->moreNavigationController(), more);
    EXPECT_TRUE(more->isNavigationBarHidden());
    EXPECT_EQ(more->view()->window(), nullptr);
}

}
