// The star rating view and the tap-only touch control.

#include "src/ui/controls/JustTouchButton.h"
#include "src/ui/controls/QXLikeStarView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

// A target whose action writes its own name into the test's log, so the log shows which target
// fired and how often. The log pointer has to be set before fired() can run, which recorder()
// takes care of.
class TouchRecorder : public NSObject {
    TULO_OBJECT(TouchRecorder, NSObject)
public:
    std::vector<std::string>* log { nullptr };
    std::string name;
    void fired() { log->push_back(name); }
};

class StarAndTouchTest : public ControlsTest {
protected:
    Ref<TouchRecorder> recorder(const std::string& name)
    {
        auto made = std::make_shared<TouchRecorder>();
        made->log = &log;
        made->name = name;
        return made;
    }

    // A finger down and, after `seconds` on the clock, up again, at one point of the window.
    void press(CGPoint point, double seconds)
    {
        auto& window = *this->window();
        // The hit test relies on the views' current frames, so pending layout is done first.
        window.layoutIfNeeded();
        // One touch object goes through both phases and keeps the view it hit at the start, which
        // lets the control recognise the lift as the end of the same press.
        auto touch = std::make_shared<UITouch>();
        touch->setWindow(window.self<UIWindow>());
        touch->setView(window.hitTest(point, nullptr));
        auto deliver = [&](UITouchPhase phase) {
            touch->setPhase(phase);
            touch->setLocationInWindow(point);
            // The time is read at delivery, so advancing the clock between the phases becomes the
            // length of the press.
            touch->setTimestamp(Clock::monotonicNow());
            window.sendEvent(UIEvent { touch->timestamp(), { touch } });
        };
        deliver(UITouchPhase::Began);
        Clock::advance(seconds);
        deliver(UITouchPhase::Ended);
    }

    std::vector<std::string> log;
};

}

TEST_F(StarAndTouchTest, TheFilledStarsAreCutToTheRating)
{
    auto stars = std::make_shared<QXLikeStarView>();
    // A star is 20 points wide and there are five, so 3.5 stars show 3.5 * 20 = 70 of the 100
    // points.
    stars->initWithPoint({ 10, 20 }, 3.5, "x1", "x3");
    EXPECT_EQ(stars->frame(), CGRectMake(10, 20, 100, 20));
    EXPECT_EQ(stars->showStar->frame(), CGRectMake(0, 0, 70, 20));
    ASSERT_TRUE(stars->showStar->backgroundColor());
    EXPECT_EQ(imageName(stars->showStar->backgroundColor()->patternImage()), "x1");
    EXPECT_EQ(imageName(stars->subviews().front()->backgroundColor()->patternImage()), "x3");
    // Ratings are limited to the range from 0 to 5: -1 gives width 0 and 7 gives 100. Fractions
    // are not rounded, so 0.5 gives 10.
    for (auto [rating, width] : { std::pair { -1.0f, 0.0 }, std::pair { 7.0f, 100.0 }, std::pair { 0.5f, 10.0 } }) {
        stars->showStarNum(rating);
        EXPECT_EQ(stars->showStar->frame().size.width, width) << rating;
    }
}

TEST_F(StarAndTouchTest, OnlyATapFiresAndTheColourFlashes)
{
    auto button = makeView<JustTouchButton>(CGRectMake(0, 100, 320, 44));
    window()->addSubview(button);
    EXPECT_TRUE(sameColor(button->backgroundColor(), UIColor::whiteColor()));
    button->setNormalBackColor(UIColor::whiteColor());
    button->setHighlightBackColor(UIColor::grayColor());
    button->addTarget(recorder("first"), &TouchRecorder::fired, UIControlEvents::TouchDown);
    // Held in a local because the button does not own its target; the first recorder is a
    // temporary and is gone after its call.
    auto second = recorder("second");
    button->addTarget(second, &TouchRecorder::fired, UIControlEvents::TouchDown);

    // Up after 1 ms: it still fires, and the highlight still comes.
    press({ 160, 120 }, 0.001);
    EXPECT_EQ(log, std::vector<std::string> { "second" });
    // The colours follow the clock: grey is there 10 ms after the lift, and 100 ms later the
    // normal colour is back.
    Clock::advance(0.01);
    EXPECT_TRUE(sameColor(button->backgroundColor(), UIColor::grayColor()));
    Clock::advance(0.1);
    EXPECT_TRUE(sameColor(button->backgroundColor(), UIColor::whiteColor()));

    // Any movement, ending inside: no action, but the colour comes back.
    dragFrom(*window(), { 160, 120 }, { 2, 0 });
    Clock::advance(0.1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(sameColor(button->backgroundColor(), UIColor::whiteColor()));
}

TEST_F(StarAndTouchTest, TheTargetIsNotKeptAndTheControlMayGoFirst)
{
    auto button = makeView<JustTouchButton>(CGRectMake(0, 100, 320, 44));
    window()->addSubview(button);
    auto target = recorder("gone");
    button->addTarget(target, &TouchRecorder::fired, UIControlEvents::TouchUpInside);
    WeakRef<TouchRecorder> weakTarget = target;
    // This drops the last strong reference. If the button kept its target, the weak reference
    // would not expire; the press that follows has to cope with a target that is gone.
    target.reset();
    EXPECT_TRUE(weakTarget.expired());
    press({ 160, 120 }, 0.01);
    EXPECT_TRUE(log.empty());

    // Without a normal colour the first touch leaves no background.
    Clock::advance(0.1);
    EXPECT_EQ(button->backgroundColor(), nullptr);
    // This press leaves a colour change waiting on the clock while the button is destroyed below.
    press({ 160, 120 }, 0.01);
    WeakRef<JustTouchButton> weak = button;
    // The superview and the local both own the button, so both have to let go before it can
    // expire.
    button->removeFromSuperview();
    button.reset();
    EXPECT_TRUE(weak.expired()) << "the delayed colour change does not keep it";
    // Moves the clock past the waiting colour change, which now has to come to nothing without
    // touching the destroyed button.
    Clock::advance(0.1);
}
