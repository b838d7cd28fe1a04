/*
 * Runs gesture recognizers against scripted touches and compares the order of their states with
 * what each test expects. The fixture nests two recording views in a window, and a Finger sends
 * one touch through UIWindow::sendEvent as a test moves or lifts it. Actions and observed failures
 * are appended to one shared log, while the views keep their own record of the touches that got
 * through. Clock::advance passes the time, so durations and velocities come out as fixed numbers.
 * A recognizer has to be attached before the Finger is made, because making one already sends the
 * first touch.
 */
#include "platform/ui/UIGestureRecognizer.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* stateName(UIGestureRecognizerState state)
{
    switch (state) {
    case UIGestureRecognizerState::Possible:
        return "possible";
    case UIGestureRecognizerState::Began:
        return "began";
    case UIGestureRecognizerState::Changed:
        return "changed";
    case UIGestureRecognizerState::Ended:
        return "ended";
    case UIGestureRecognizerState::Cancelled:
        return "cancelled";
    case UIGestureRecognizerState::Failed:
        return "failed";
    }
    // Reached only by a value outside the enumerators; a log entry ending in "?" then makes the
    // comparison fail visibly.
    return "?";
}

// A view that records the touches that reach it.
class GestureTouchRecordingView : public UIView {
public:
    // Kept in order of arrival, so a test can tell a touch that ended normally from one a
    // recognizer cancelled.
    std::vector<std::string> touches;
    void touchesBegan(const UITouchSet&, const UIEvent*) override { touches.push_back("began"); }
    void touchesMoved(const UITouchSet&, const UIEvent*) override { touches.push_back("moved"); }
    void touchesEnded(const UITouchSet&, const UIEvent*) override { touches.push_back("ended"); }
    void touchesCancelled(const UITouchSet&, const UIEvent*) override { touches.push_back("cancelled"); }
};

// Both answers start as nullopt, which states no opinion and leaves the recognizer to its own
// rule; a test sets only the answer it is about.
class Delegate : public NSObject, public UIGestureRecognizerDelegate {
public:
    std::optional<bool> shouldBegin;
    std::optional<bool> simultaneously;
    // Counts the questions as well as answering them, so a test can show that a refusal is not
    // asked for again during the same gesture.
    int shouldBeginAsked { 0 };
    std::optional<bool> gestureRecognizerShouldBegin(UIGestureRecognizer&) override
    {
        ++shouldBeginAsked;
        return shouldBegin;
    }
    std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer&, UIGestureRecognizer&) override
    {
        return simultaneously;
    }
};

// One finger on the window; time passes between its moves so that velocities can be measured.
class Finger {
public:
    // Puts the finger down at once. The same UITouch object then serves until the lift, so a
    // second gesture needs a new Finger.
    Finger(UIWindow& window, CGPoint location)
        : _window(window)
        , _touch(std::make_shared<UITouch>())
    {
        send(UITouchPhase::Began, location);
    }
    void moveTo(CGPoint location, double seconds = 0.01)
    {
        // The clock moves before the touch is stamped, so this move lies `seconds` after the
        // previous event. With the default, 10 points of travel give 10 / 0.01 = 1000 points a
        // second.
        Clock::advance(seconds);
        send(UITouchPhase::Moved, location);
    }
    // Lifts at the last location without advancing the clock, so unless the test lets time pass
    // itself, the end carries the same time as the last move.
    void lift() { send(UITouchPhase::Ended, _touch->locationInWindow()); }
    void cancel() { send(UITouchPhase::Cancelled, _touch->locationInWindow()); }

private:
    void send(UITouchPhase phase, CGPoint location)
    {
        // Phase, place and time are all set before the event is sent, since the event refers to
        // this touch and takes its timestamp from it.
        _touch->setPhase(phase);
        _touch->setLocationInWindow(location);
        _touch->setTimestamp(Clock::monotonicNow());
        _window.sendEvent({ _touch->timestamp(), { _touch } });
    }

    // Held by reference, so the window must outlive the finger; the fixture's window does.
    UIWindow& _window;
    Ref<UITouch> _touch;
};

class UIGestureRecognizerTest : public testing::Test {
protected:
    // The inner view covers y from 100 to 300 in the window, so the usual start at (100, 200)
    // lands in it, at (100, 100) in its own coordinates. The outer view fills the window and is
    // its superview, so a recognizer there sees the same touch.
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        outer = std::make_shared<GestureTouchRecordingView>();
        outer->initWithFrame(window->bounds());
        window->addSubview(outer);
        inner = std::make_shared<GestureTouchRecordingView>();
        inner->initWithFrame(CGRectMake(0, 100, 320, 200));
        outer->addSubview(inner);
        window->makeKeyAndVisible();
    }

    // Logs the recognizer's actions ("name began") and, with `states`, every change of its state.
    template <class Recognizer> Ref<Recognizer> make(const std::string& name, bool states = false)
    {
        auto recognizer = std::make_shared<Recognizer>();
        // The empty weak reference means the action belongs to no object and keeps firing. The
        // lambda captures the fixture, whose log must still exist whenever a touch is sent.
        recognizer->addTarget(WeakRef<NSObject> {},
            [this, name](UIGestureRecognizer& sender) { log.push_back(name + " " + stateName(sender.state())); });
        if (states) {
            // Only the change to Failed is logged here. The other states already reach the log
            // through the action above, whereas a failure sends no action and would otherwise go
            // unseen.
            recognizer->addObserver(observer, "state", [this, name](const KeyValueChange& change) {
                auto state = static_cast<UIGestureRecognizerState>(change.newNumber());
                if (state == UIGestureRecognizerState::Failed)
                    log.push_back(name + " failed");
            });
        }
        return recognizer;
    }

    Ref<UIWindow> window;
    Ref<GestureTouchRecordingView> outer;
    Ref<GestureTouchRecordingView> inner;
    // Stands as the observing object for the state observers and lives as long as the fixture, as
    // do the log entries they write.
    Ref<NSObject> observer = std::make_shared<NSObject>();
    // Shared by all recognizers of a test, so the order between two of them can be checked too.
    std::vector<std::string> log;
};

// The pan stays Possible after 5 points and begins at 12. Its first translation is the full (12,
// 0), so the distance needed to begin is not taken off.
TEST_F(UIGestureRecognizerTest, PanReportsTranslationAndVelocityAndCancelsTheViewsTouches)
{
    auto pan = make<UIPanGestureRecognizer>("pan");
    std::vector<CGPoint> translations;
    // Captures the local `pan` by reference; a copied strong reference inside the pan's own action
    // would make it keep itself alive.
    pan->addTarget(
        WeakRef<NSObject> {}, [&](UIGestureRecognizer&) { translations.push_back(pan->translationInView(inner)); });
    inner->addGestureRecognizer(pan);

    Finger finger(*window, CGPointMake(100, 200));
    finger.moveTo(CGPointMake(105, 200));
    EXPECT_EQ(pan->state(), UIGestureRecognizerState::Possible);
    finger.moveTo(CGPointMake(112, 200), 0.01);
    EXPECT_EQ(pan->state(), UIGestureRecognizerState::Began);
    // From (112, 200) this is 20 points across and 10 up in 0.02 seconds, hence 20 / 0.02 = 1000
    // and -10 / 0.02 = -500.
    finger.moveTo(CGPointMake(132, 190), 0.02);
    auto velocity = pan->velocityInView(inner);
    EXPECT_NEAR(velocity.x, 1000, 0.01);
    EXPECT_NEAR(velocity.y, -500, 0.01);
    // Later translations count from here: the next move, from 132 to 142, reports (10, 0) and not
    // (42, -10).
    pan->setTranslation(CGPointZero, inner);
    finger.moveTo(CGPointMake(142, 190));
    finger.lift();

    EXPECT_EQ(log, (std::vector<std::string> { "pan began", "pan changed", "pan changed", "pan ended" }));
    ASSERT_EQ(translations.size(), 4u);
    EXPECT_EQ(translations[0], CGPointMake(12, 0));
    EXPECT_EQ(translations[1], CGPointMake(32, -10));
    EXPECT_EQ(translations[2], CGPointMake(10, 0));
    // The view saw the touch begin and move until the pan took it over.
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began", "moved", "cancelled" }));
    // Ended is passed through rather than kept: after the lift the pan is ready for another
    // gesture.
    EXPECT_EQ(pan->state(), UIGestureRecognizerState::Possible);
}

TEST_F(UIGestureRecognizerTest, PanReleasedAfterARestHasNoVelocityAndItsScrollViewDoesNotDecelerate)
{
    auto pan = make<UIPanGestureRecognizer>("pan");
    // Starts at a value no row expects, so a pan that never ended would fail the check.
    CGPoint released { -1, -1 };
    pan->addTarget(WeakRef<NSObject> {}, [&](UIGestureRecognizer&) {
        if (pan->state() == UIGestureRecognizerState::Ended)
            released = pan->velocityInView(nullptr);
    });
    inner->addGestureRecognizer(pan);
    // Seconds the finger rests at its last place, and whether it lifts by a move in place or only lifting.
    struct Case {
        double rest;
        bool moveInPlace;
        double releasedVelocity;
    };
    // The moves to 120 and 130 take 0.01 seconds each, which is 1000 points a second. A rest of
    // 0.03 keeps that speed even though the last move covers no distance, while 0.06 drops it to 0
    // with or without such a move.
    for (auto row : { Case { 0.03, true, 1000 }, Case { 0.06, true, 0 }, Case { 0.06, false, 0 } }) {
        SCOPED_TRACE(row.rest);
        Finger finger(*window, CGPointMake(100, 200));
        finger.moveTo(CGPointMake(120, 200));
        finger.moveTo(CGPointMake(130, 200));
        if (row.moveInPlace) {
            finger.moveTo(CGPointMake(130, 200), row.rest);
        } else {
            // No event is sent here; the rest shows only in the later timestamp of the lift.
            Clock::advance(row.rest);
        }
        finger.lift();
        EXPECT_NEAR(released.x, row.releasedVelocity, 0.01);
        EXPECT_EQ(released.y, 0);
    }

    struct EndLog : UIScrollViewDelegate {
        std::vector<std::string> log;
        void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override
        {
            log.push_back(willDecelerate ? "didEndDragging decelerating" : "didEndDragging");
        }
        void scrollViewDidEndDecelerating(UIScrollView&) override { log.push_back("didEndDecelerating"); }
    };
    auto scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(0, 0, 320, 400));
    scrollView->setContentSize(CGSizeMake(320, 2000));
    window->addSubview(scrollView);
    auto delegate = std::make_shared<EndLog>();
    scrollView->setDelegate(delegate);
    // Dragging up by 100 moves the content offset down to 100. The content is 1600 points taller
    // than the view, so the offset is well inside its range and no edge comes into play.
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -100)));
    // Gives a deceleration two seconds to show itself: it would add a log entry or carry the
    // offset past 100.
    Clock::advance(2);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "didEndDragging" });
    EXPECT_EQ(scrollView->contentOffset(), CGPointMake(0, 100));
}

TEST_F(UIGestureRecognizerTest, PanThatTheDelegateRefusesNeverBegins)
{
    auto pan = make<UIPanGestureRecognizer>("pan", true);
    auto delegate = std::make_shared<Delegate>();
    delegate->shouldBegin = false;
    pan->delegate = delegate;
    inner->addGestureRecognizer(pan);

    Finger finger(*window, CGPointMake(100, 200));
    // Both moves go well past the distance a pan needs, yet the delegate is asked once: the
    // refusal fails the pan for the rest of this touch.
    finger.moveTo(CGPointMake(150, 200));
    finger.moveTo(CGPointMake(200, 200));
    finger.lift();

    EXPECT_EQ(log, std::vector<std::string> { "pan failed" });
    EXPECT_EQ(delegate->shouldBeginAsked, 1);
    // Refused, it took nothing from the view.
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began", "moved", "moved", "ended" }));

    // The next gesture asks again.
    delegate->shouldBegin = std::nullopt;
    // With no opinion from the delegate, one move of 50 points is enough to begin. No "changed" is
    // logged because no second move follows.
    Finger next(*window, CGPointMake(100, 200));
    next.moveTo(CGPointMake(150, 200));
    next.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "pan failed", "pan began", "pan ended" }));
}

TEST_F(UIGestureRecognizerTest, TapWaitingForAPanFiresOnlyAfterThePanFails)
{
    auto pan = make<UIPanGestureRecognizer>("pan", true);
    outer->addGestureRecognizer(pan);
    auto tap = make<UITapGestureRecognizer>("tap", true);
    // The tap must hold back its result while the pan could still recognise, even though its own
    // finger has already lifted.
    tap->requireGestureRecognizerToFail(pan);
    inner->addGestureRecognizer(tap);

    Finger finger(*window, CGPointMake(100, 200));
    // A lift without movement fails the pan, and that releases the tap, so the failure is logged
    // first. The recognised tap then cancels the view's touch, which is why the view never sees
    // "ended".
    finger.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "pan failed", "tap ended" }));
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began", "cancelled" }));

    // A drag: the pan recognises, so the tap that waits for it fails.
    log.clear();
    Finger drag(*window, CGPointMake(100, 200));
    // These 30 points are enough for the pan, and the tap's failure is logged before the pan's
    // beginning.
    drag.moveTo(CGPointMake(100, 230));
    drag.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "tap failed", "pan began", "pan ended" }));
}

// Both pans see the same touch and could begin on the same move. The one on the deeper view goes
// first and shuts the other out.
TEST_F(UIGestureRecognizerTest, OnlyOneOfTwoPansBeginsUnlessTheyMayRecogniseTogether)
{
    auto outerPan = make<UIPanGestureRecognizer>("outer");
    outer->addGestureRecognizer(outerPan);
    auto innerPan = make<UIPanGestureRecognizer>("inner");
    inner->addGestureRecognizer(innerPan);

    Finger finger(*window, CGPointMake(100, 200));
    finger.moveTo(CGPointMake(100, 230));
    finger.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "inner began", "inner ended" }));

    log.clear();
    auto delegate = std::make_shared<Delegate>();
    delegate->simultaneously = true;
    // Only the outer pan has a delegate, so consent from one side is enough for both to run. The
    // inner pan still reports first at each step.
    outerPan->delegate = delegate;
    Finger both(*window, CGPointMake(100, 200));
    both.moveTo(CGPointMake(100, 230));
    both.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "inner began", "outer began", "inner ended", "outer ended" }));
}

TEST_F(UIGestureRecognizerTest, LongPressBeginsWhenTheClockReachesTheDuration)
{
    auto press = make<UILongPressGestureRecognizer>("press", true);
    press->minimumPressDuration = 0.16;
    inner->addGestureRecognizer(press);

    Finger finger(*window, CGPointMake(100, 200));
    // At 0.15 of the 0.16 seconds nothing has happened. The next 0.01 reaches the duration exactly
    // and begins the press without any touch event, so it is the clock that triggers it.
    Clock::advance(0.15);
    EXPECT_TRUE(log.empty());
    Clock::advance(0.01);
    EXPECT_EQ(log, std::vector<std::string> { "press began" });
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began", "cancelled" }));
    // Once begun, the press follows the finger: 50 points only report a change, though 15 points
    // fail a press that is still waiting, as below.
    finger.moveTo(CGPointMake(150, 200));
    finger.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "press began", "press changed", "press ended" }));

    // Moving too far or lifting early fails it; the timer of a failed press does not fire later.
    log.clear();
    Finger moved(*window, CGPointMake(100, 200));
    moved.moveTo(CGPointMake(100, 215));
    // Runs far beyond the 0.16 seconds while the finger is still down, so a timer left running
    // would log "press began" here.
    Clock::advance(1);
    moved.lift();
    Finger lifted(*window, CGPointMake(100, 200));
    lifted.lift();
    Clock::advance(1);
    EXPECT_EQ(log, (std::vector<std::string> { "press failed", "press failed" }));
}

TEST_F(UIGestureRecognizerTest, DoubleTapNeedsTheSecondTapInTime)
{
    auto doubleTap = make<UITapGestureRecognizer>("double", true);
    doubleTap->numberOfTapsRequired = 2;
    inner->addGestureRecognizer(doubleTap);

    // Each pass is a separate try: a pause of 0.2 seconds joins the taps, 0.5 seconds does not.
    for (double pause : { 0.2, 0.5 }) {
        Finger first(*window, CGPointMake(100, 200));
        first.lift();
        Clock::advance(pause);
        Finger second(*window, CGPointMake(100, 200));
        second.lift();
        // Lets a series that still waits for its second tap expire before the next pass or the
        // final check; the last "double failed" comes from this wait.
        Clock::advance(1);
    }
    // In time it recognises; too late, the first tap fails it and the second starts a series that expires.
    EXPECT_EQ(log, (std::vector<std::string> { "double ended", "double failed", "double failed" }));
}

TEST_F(UIGestureRecognizerTest, SwipeRecognisesOnlyItsDirections)
{
    // Swipes start at (100, 200). Sixty points to the left or down pass when that direction is
    // allowed, and a combined mask accepts either of its directions. Going the wrong way, drifting
    // 50 points sideways over 60, or covering only 30 points fails.
    struct Case {
        UISwipeGestureRecognizerDirection direction;
        CGPoint end;
        const char* expected;
    } cases[] = {
        { UISwipeGestureRecognizerDirectionLeft, { 40, 200 }, "swipe ended" },
        { UISwipeGestureRecognizerDirectionLeft, { 160, 200 }, "swipe failed" },
        { UISwipeGestureRecognizerDirectionUp | UISwipeGestureRecognizerDirectionDown, { 100, 260 }, "swipe ended" },
        { UISwipeGestureRecognizerDirectionRight, { 160, 250 }, "swipe failed" },
        { UISwipeGestureRecognizerDirectionRight, { 130, 200 }, "swipe failed" },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.expected + std::string(" to ") + NSStringFromCGPoint(each.end));
        log.clear();
        auto swipe = make<UISwipeGestureRecognizer>("swipe", true);
        swipe->direction = each.direction;
        inner->addGestureRecognizer(swipe);
        Finger finger(*window, CGPointMake(100, 200));
        finger.moveTo(each.end);
        finger.lift();
        // The inner view lasts for the whole test, so a swipe left on it would also log during the
        // next case.
        inner->removeGestureRecognizer(swipe);
        EXPECT_EQ(log, std::vector<std::string> { each.expected });
    }
}

TEST_F(UIGestureRecognizerTest, ButtonKeepsItsTapFromATapOnItsSuperview)
{
    auto tap = make<UITapGestureRecognizer>("tap");
    outer->addGestureRecognizer(tap);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // Inside the inner view this covers x 10 to 110 and y 110 to 150 of the window, so (50, 130)
    // hits the button and (200, 250) misses it.
    button->setFrame(CGRectMake(10, 10, 100, 40));
    inner->addSubview(button);
    button->addTarget(
        WeakRef<NSObject> {}, [&](UIControl&) { log.push_back("button"); }, UIControlEvents::TouchUpInside);

    Finger onButton(*window, CGPointMake(50, 130));
    onButton.lift();
    Finger beside(*window, CGPointMake(200, 250));
    beside.lift();
    EXPECT_EQ(log, (std::vector<std::string> { "button", "tap ended" }));
}

TEST_F(UIGestureRecognizerTest, DelayedTouchesReachTheViewOnlyWhenTheRecognizerFails)
{
    auto pan = make<UIPanGestureRecognizer>("pan");
    // The view's touches are held back while the pan is undecided, instead of being delivered and
    // cancelled later.
    pan->delaysTouchesBegan = true;
    inner->addGestureRecognizer(pan);

    Finger tap(*window, CGPointMake(100, 200));
    EXPECT_TRUE(inner->touches.empty());
    // The lift fails the pan, so the held "began" is delivered first and "ended" follows it.
    tap.lift();
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began", "ended" }));

    inner->touches.clear();
    Finger drag(*window, CGPointMake(100, 200));
    drag.moveTo(CGPointMake(100, 250));
    drag.lift();
    // The pan recognised, so the held touch is dropped; the view does not even get "cancelled" for
    // a touch it never saw begin.
    EXPECT_TRUE(inner->touches.empty());
    EXPECT_EQ(log, (std::vector<std::string> { "pan began", "pan ended" }));
}

TEST_F(UIGestureRecognizerTest, DisablingAPanInProgressCancelsItAndDroppedTargetsHearNothing)
{
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    inner->addGestureRecognizer(pan);
    struct Target : NSObject {
        // Points to the fixture's log, so entries outlive the target that wrote them.
        std::vector<std::string>* log;
        void panned(UIPanGestureRecognizer& sender) { log->push_back(stateName(sender.state())); }
    };
    auto target = std::make_shared<Target>();
    target->log = &log;
    pan->addTarget(target, &Target::panned);

    Finger finger(*window, CGPointMake(100, 200));
    finger.moveTo(CGPointMake(100, 250));
    // Sends "cancelled" at once, while the target still exists; after the reset below that entry
    // would be lost.
    pan->setEnabled(false);
    // Drops the test's own reference. The pan does not keep the target alive, so its action goes
    // quiet.
    target.reset();
    pan->setEnabled(true);
    finger.moveTo(CGPointMake(100, 300));
    finger.lift();
    // A whole new drag over the same 50 points that began the pan before now adds nothing to the
    // log.
    Finger next(*window, CGPointMake(100, 200));
    next.moveTo(CGPointMake(100, 250));
    next.lift();
    EXPECT_EQ(pan->state(), UIGestureRecognizerState::Possible);
    EXPECT_EQ(log, (std::vector<std::string> { "began", "cancelled" }));
}

}
