/*
 * Sends touches through a window to a control and checks which events it reports, when it is
 * highlighted, and how its list of actions behaves. The fixture adds a handler for touch down,
 * both kinds of touch up, and cancel, and each writes its name to the log. The parent view records
 * touches the control passes on. Tests of the action list call sendActionsForControlEvents
 * directly, with Target objects that write to a log of their own.
 */
#include "platform/ui/UIControl.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A view that records the touches that reach it through the responder chain.
class TouchRecordingView : public UIView {
public:
    std::vector<std::string> log;
    // Neither override calls the base, so a touch that gets here goes no further up the chain.
    void touchesBegan(const UITouchSet&, const UIEvent*) override { log.push_back("began"); }
    void touchesEnded(const UITouchSet&, const UIEvent*) override { log.push_back("ended"); }
};

// Writes its name to a log held by reference, so the log must outlive the target. Targets that
// share a log show the order in which they were called.
class Target : public NSObject {
public:
    explicit Target(std::vector<std::string>& log, std::string name)
        : log(log)
        , name(std::move(name))
    {
    }
    void tapped(UIControl&) { log.push_back(name); }

    std::vector<std::string>& log;
    std::string name;
};

class UIControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        parent = std::make_shared<TouchRecordingView>();
        parent->initWithFrame(window->bounds());
        window->addSubview(parent);
        control = std::make_shared<UIControl>();
        control->initWithFrame(CGRectMake(100, 100, 100, 40));
        parent->addSubview(control);
        window->makeKeyAndVisible();
        for (auto [event, name] :
            { std::pair { UIControlEvents::TouchDown, "down" }, { UIControlEvents::TouchUpInside, "up inside" },
                { UIControlEvents::TouchUpOutside, "up outside" }, { UIControlEvents::TouchCancel, "cancel" } }) {
            // An empty weak reference adds a handler without a target object, which still runs,
            // unlike one whose target has been released. The suffix records whether the control
            // was highlighted at the moment the handler ran.
            control->addTarget(
                WeakRef<NSObject> {},
                [this, name = std::string(name)](
                    UIControl& sender) { log.push_back(name + (sender.isHighlighted() ? " (highlighted)" : "")); },
                event);
        }
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    // Sends the same touch object each time, so a series of calls is one finger going through its
    // phases. In window coordinates the control covers x 100 to 200 and y 100 to 140.
    void send(UITouchPhase phase, CGPoint location)
    {
        touch->setPhase(phase);
        touch->setLocationInWindow(location);
        window->sendEvent(UIEvent { 0, { touch } });
    }

    Ref<UIWindow> window;
    Ref<TouchRecordingView> parent;
    Ref<UIControl> control;
    Ref<UITouch> touch = std::make_shared<UITouch>();
    std::vector<std::string> log;
};

TEST_F(UIControlTest, TapSendsTouchDownThenTouchUpInside)
{
    send(UITouchPhase::Began, { 150, 120 });
    EXPECT_TRUE(control->isHighlighted());
    send(UITouchPhase::Ended, { 150, 120 });

    // The lift is logged without the suffix, so the highlight must be cleared before the actions
    // run.
    EXPECT_EQ(log, (std::vector<std::string> { "down (highlighted)", "up inside" }));
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_TRUE(parent->log.empty());
}

TEST_F(UIControlTest, HighlightFollowsTheFingerAndALiftOutsideSendsTouchUpOutside)
{
    send(UITouchPhase::Began, { 150, 120 });
    // The finger has left, but the touch still belongs to the control, so coming back to (199,
    // 139), just inside, highlights it again.
    send(UITouchPhase::Moved, { 150, 300 });
    EXPECT_FALSE(control->isHighlighted());
    send(UITouchPhase::Moved, { 199, 139 });
    EXPECT_TRUE(control->isHighlighted());
    // The right and bottom edges are outside: there is no margin around the control.
    send(UITouchPhase::Moved, { 200, 120 });
    EXPECT_FALSE(control->isHighlighted());
    send(UITouchPhase::Ended, { 200, 120 });

    EXPECT_EQ(log, (std::vector<std::string> { "down (highlighted)", "up outside" }));
}

TEST_F(UIControlTest, CancelledTouchSendsTouchCancel)
{
    send(UITouchPhase::Began, { 150, 120 });
    // The finger is inside the control, yet a cancel must not count as a tap.
    send(UITouchPhase::Cancelled, { 150, 120 });

    EXPECT_EQ(log, (std::vector<std::string> { "down (highlighted)", "cancel" }));
    EXPECT_FALSE(control->isHighlighted());
}

TEST_F(UIControlTest, DisabledControlSendsNothingAndPassesTheTouchOn)
{
    control->setEnabled(false);
    send(UITouchPhase::Began, { 150, 120 });
    send(UITouchPhase::Ended, { 150, 120 });

    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_EQ(control->state(), UIControlState::Disabled);
    EXPECT_EQ(parent->log, (std::vector<std::string> { "began", "ended" }));
}

TEST_F(UIControlTest, ControlDisabledWhileTheFingerIsDownSendsNothingForTheLift)
{
    send(UITouchPhase::Began, { 150, 120 });
    // The control took this touch while it was enabled. The lift must now give neither a touch up
    // nor a cancel.
    control->setEnabled(false);
    send(UITouchPhase::Ended, { 150, 120 });

    EXPECT_EQ(log, (std::vector<std::string> { "down (highlighted)" }));
}

TEST_F(UIControlTest, ReleasedTargetIsSkippedAndTheOthersStillRun)
{
    std::vector<std::string> targetLog;
    auto kept = std::make_shared<Target>(targetLog, "kept");
    auto released = std::make_shared<Target>(targetLog, "released");
    control->addTarget(released, &Target::tapped, UIControlEvents::ValueChanged);
    control->addTarget(kept, &Target::tapped, UIControlEvents::ValueChanged);
    // The control holds its targets weakly, so this destroys the object. It was added first, which
    // shows that a dead target does not stop the ones after it.
    released.reset();

    control->sendActionsForControlEvents(UIControlEvents::ValueChanged);

    EXPECT_EQ(targetLog, (std::vector<std::string> { "kept" }));
    EXPECT_TRUE(control->hasActionsForControlEvents(UIControlEvents::ValueChanged));
}

TEST_F(UIControlTest, ActionsRunForMatchingEventsOnly)
{
    std::vector<std::string> targetLog;
    auto target = std::make_shared<Target>(targetLog, "changed or editing");
    auto other = std::make_shared<Target>(targetLog, "editing");
    control->addTarget(target, &Target::tapped, UIControlEvents::ValueChanged | UIControlEvents::EditingChanged);
    control->addTarget(other, &Target::tapped, UIControlEvents::EditingChanged);

    control->sendActionsForControlEvents(UIControlEvents::ValueChanged);
    control->sendActionsForControlEvents(UIControlEvents::EditingDidEnd);
    // Takes away one of the two events the target was added for, so the EditingChanged sent next
    // reaches other alone.
    control->removeTarget(target.get(), UIControlEvents::EditingChanged);
    control->sendActionsForControlEvents(UIControlEvents::EditingChanged);
    // A null target matches any target, so this also removes the handlers SetUp added, and the
    // last send logs nothing.
    control->removeTarget(nullptr, UIControlEvents::AllEvents);
    control->sendActionsForControlEvents(UIControlEvents::AllEvents);

    EXPECT_EQ(targetLog, (std::vector<std::string> { "changed or editing", "editing" }));
    EXPECT_FALSE(control->hasActionsForControlEvents(UIControlEvents::AllEvents));
}

TEST_F(UIControlTest, ActionsKeepTheOrderTheyWereAddedInWhenTheFirstGoes)
{
    std::vector<std::string> targetLog;
    auto first = std::make_shared<Target>(targetLog, "first");
    auto second = std::make_shared<Target>(targetLog, "second");
    auto third = std::make_shared<Target>(targetLog, "third");
    auto fourth = std::make_shared<Target>(targetLog, "fourth");
    control->addTarget(first, &Target::tapped, UIControlEvents::ValueChanged);
    control->addTarget(second, &Target::tapped, UIControlEvents::ValueChanged);
    control->addTarget(third, &Target::tapped, UIControlEvents::ValueChanged);
    // The freed place must not go to the next one added: fourth joins at the end, and first, added
    // again, comes after it.
    control->removeTarget(first.get(), UIControlEvents::ValueChanged);
    control->addTarget(fourth, &Target::tapped, UIControlEvents::ValueChanged);
    control->addTarget(first, &Target::tapped, UIControlEvents::ValueChanged);

    control->sendActionsForControlEvents(UIControlEvents::ValueChanged);

    EXPECT_EQ(targetLog, (std::vector<std::string> { "second", "third", "fourth", "first" }));
}

TEST_F(UIControlTest, StateCombinesTheFlags)
{
    control->setSelected(true);
    control->setEnabled(false);
    EXPECT_EQ(control->state(), UIControlState::Selected | UIControlState::Disabled);
    // Clearing Disabled leaves Selected as it was, since the flags are set one by one and state()
    // joins them.
    control->setEnabled(true);
    control->setHighlighted(true);
    EXPECT_EQ(control->state(), UIControlState::Selected | UIControlState::Highlighted);
}

}

TEST_F(UIControlTest, MovesReportTheDragAndItsCrossingsOfTheEdge)
{
    std::vector<std::string> drags;
    // These handlers join the ones from SetUp but write to a list of their own, which keeps drags
    // apart from the down and up in log.
    for (auto [event, name] :
        { std::pair { UIControlEvents::TouchDragInside, "inside" }, { UIControlEvents::TouchDragOutside, "outside" },
            { UIControlEvents::TouchDragExit, "exit" }, { UIControlEvents::TouchDragEnter, "enter" } })
        control->addTarget(
            WeakRef<NSObject> {}, [&drags, name = std::string(name)](UIControl&) { drags.push_back(name); }, event);
    send(UITouchPhase::Began, { 150, 120 });
    // The first point gives "inside". Leaving gives "exit" then "outside", moving on while out
    // gives "outside", and coming back gives "enter" then "inside", so a crossing is reported
    // before the place.
    for (CGPoint point : { CGPoint { 160, 120 }, CGPoint { 150, 300 }, CGPoint { 150, 310 }, CGPoint { 150, 120 } })
        send(UITouchPhase::Moved, point);
    send(UITouchPhase::Ended, { 150, 120 });

    EXPECT_EQ(drags, (std::vector<std::string> { "inside", "exit", "outside", "outside", "enter", "inside" }));
    // The finger was back inside at the lift, so the trip outside does not turn it into an up
    // outside.
    EXPECT_EQ(log, (std::vector<std::string> { "down (highlighted)", "up inside" }));
}
