/*
 * Drives a countdown button through starts, ticks, corrections and release, and checks its words
 * and whether its inner button can be tapped. Time moves through Clock::advance or a run of the
 * main run loop, so the expected number of seconds is exact. The end block and the send action of
 * the fixture's buttons write to one log, which shows how often and in what order they ran.
 */
#include "src/ui/controls/CountDownBtn.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class CountDownBtnTest : public ControlsTest {
protected:
    // The host pattern: 120 seconds, no automatic start, an end block and a send action.
    Ref<CountDownBtn> makeButton(bool automatic)
    {
        auto button = makeView<CountDownBtn>(CGRectMake(20, 100, 120, 40));
        button->isAutoCountdown = automatic;
        button->setSecondsCount(120);
        // The callbacks capture the fixture, which outlives the button: the window that holds the
        // button is dropped in TearDown, before the fixture is destroyed.
        button->endCountDownBlock = [this] { log.push_back("end"); };
        button->addTarget(
            WeakRef<NSObject>(), [this](UIControl&) { log.push_back("send"); }, UIControlEvents::TouchUpInside);
        window()->addSubview(button);
        return button;
    }

    static std::string shown(const CountDownBtn& button) { return button.countDownLbl->text(); }

    std::vector<std::string> log;
};

}

TEST_F(CountDownBtnTest, CountsDownOnceASecondAndEndsOnce)
{
    auto button = makeButton(false);
    EXPECT_EQ(shown(*button), "获取验证码");
    button->starCountDown();
    EXPECT_EQ(shown(*button), "120秒后重新获取");
    EXPECT_FALSE(button->countDown->isEnabled());

    // The number is red, the words after it white, all in the system font of 14.
    auto attributed = button->countDownLbl->attributedText();
    ASSERT_TRUE(attributed);
    // Index 0 is the first digit of "120" and index 3 the first character after the three digits,
    // so the two lookups fall on either side of the colour change.
    auto red = attributed->attributeAtIndex(NSForegroundColorAttributeName, 0).objectAs<UIColor>();
    auto white = attributed->attributeAtIndex(NSForegroundColorAttributeName, 3).objectAs<UIColor>();
    ASSERT_TRUE(red && white);
    EXPECT_EQ(*red, *UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
    EXPECT_EQ(*white, *UIColor::whiteColor());

    Clock::advance(1);
    EXPECT_EQ(shown(*button), "119秒后重新获取");
    Clock::advance(118);
    EXPECT_EQ(shown(*button), "1秒后重新获取");
    EXPECT_TRUE(log.empty());
    Clock::advance(1);
    EXPECT_EQ(shown(*button), "重新获取");
    EXPECT_TRUE(button->countDown->isEnabled());
    EXPECT_EQ(log, std::vector<std::string> { "end" });
    EXPECT_EQ(button->getRemainingTime(), 120) << "ready for the next countdown";
    // Five more seconds after the end must add nothing to the log: the tick has stopped and does
    // not go on below zero.
    Clock::advance(5);
    EXPECT_EQ(log.size(), 1u);

    button->starCountDown();
    EXPECT_EQ(shown(*button), "120秒后重新获取");
}

TEST_F(CountDownBtnTest, ATapSendsTheHostActionAndStartsOnlyWhenAutomatic)
{
    auto manual = makeButton(false);
    // The tap goes to the inner button while the action was added to the outer view, so this also
    // checks that the action is passed on.
    ASSERT_TRUE(UIDriver::tap(manual->countDown).ok());
    EXPECT_EQ(log, std::vector<std::string> { "send" });
    EXPECT_TRUE(manual->countDown->isEnabled());
    EXPECT_EQ(shown(*manual), "获取验证码");
    // Both buttons use the same frame, so the first has to leave the window before the second is
    // tapped.
    manual->removeFromSuperview();

    log.clear();
    auto automatic = makeButton(true);
    ASSERT_TRUE(UIDriver::tap(automatic->countDown).ok());
    EXPECT_EQ(log, std::vector<std::string> { "send" });
    EXPECT_FALSE(automatic->countDown->isEnabled());
    EXPECT_EQ(shown(*automatic), "120秒后重新获取");
}

TEST_F(CountDownBtnTest, OnlyTouchUpInsideIsRegistered)
{
    auto button = makeView<CountDownBtn>(CGRectMake(20, 100, 120, 40));
    window()->addSubview(button);
    // The last mask contains TouchUpInside together with another event and is refused too: the
    // event has to be TouchUpInside alone.
    for (auto events : { UIControlEvents::TouchDown, UIControlEvents::ValueChanged,
             UIControlEvents::TouchUpInside | UIControlEvents::TouchDown }) {
        button->addTarget(
            WeakRef<NSObject>(), [this](UIControl&) { log.push_back("other"); }, events);
    }
    EXPECT_FALSE(button->countDown->hasActionsForControlEvents(UIControlEvents::TouchDown));
    EXPECT_FALSE(button->hasActionsForControlEvents(UIControlEvents::AllEvents));
    ASSERT_TRUE(UIDriver::tap(button->countDown).ok());
    EXPECT_TRUE(log.empty());
}

TEST_F(CountDownBtnTest, TheHostCorrectsTheRemainingCount)
{
    auto button = makeButton(false);
    button->starCountDown();
    Clock::advance(3);
    // The count stands at 117 here. The correction replaces it and the running tick goes on from
    // there, so the next second shows 44.
    button->remainingTime(45);
    Clock::advance(1);
    EXPECT_EQ(shown(*button), "44秒后重新获取");
    // Zero and negative corrections are ignored, and the count stays at 44.
    button->remainingTime(0);
    button->remainingTime(-3);
    EXPECT_EQ(button->getRemainingTime(), 44);

    button->endOfCountDown();
    Clock::advance(1);
    EXPECT_EQ(shown(*button), "重新获取");
    EXPECT_TRUE(button->countDown->isEnabled());
    EXPECT_EQ(log, std::vector<std::string> { "end" });
}

TEST_F(CountDownBtnTest, TheTickPausesWhileTheUserDrags)
{
    auto button = makeButton(false);
    button->starCountDown();
    NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, 3.5);
    EXPECT_EQ(shown(*button), "120秒后重新获取");
    // A late tick fires once.
    NSRunLoop::mainRunLoop().runOnce();
    // Three ticks fell due in the 3.5 seconds of tracking, yet they count as one: 119, not 117.
    EXPECT_EQ(shown(*button), "119秒后重新获取");
}

TEST_F(CountDownBtnTest, ASecondStartRestartsWithOneTickASecond)
{
    auto button = makeButton(false);
    button->setSecondsCount(5);
    button->starCountDown();
    Clock::advance(2);
    // Starting again while running goes on from the remaining 3 seconds, not from 5. The old tick
    // has to be replaced: two ticks at once would show 1 after the next second instead of 2.
    button->starCountDown();
    EXPECT_EQ(shown(*button), "3秒后重新获取");
    Clock::advance(1);
    EXPECT_EQ(shown(*button), "2秒后重新获取");
    Clock::advance(2);
    EXPECT_EQ(shown(*button), "重新获取");
    Clock::advance(3);
    EXPECT_EQ(log, std::vector<std::string> { "end" });
}

TEST_F(CountDownBtnTest, NoTickReachesAButtonThatHasGone)
{
    auto button = makeButton(false);
    button->starCountDown();
    WeakRef<CountDownBtn> weak = button;
    // The window and the local variable both hold the button, so both have to let go before it can
    // be destroyed.
    button->removeFromSuperview();
    button.reset();
    EXPECT_TRUE(weak.expired()) << "the tick does not keep the button";
    // Longer than the whole countdown of 120 seconds, so a surviving tick would have reached the
    // end block by now.
    Clock::advance(200);
    EXPECT_TRUE(log.empty());
}

TEST_F(CountDownBtnTest, ThreeDigitsOfSecondsShrinkToANarrowButtonRatherThanLoseTheirEnd)
{
    struct Case {
        double width;
        bool isShrunk;
    } cases[] = { { 102, true }, { 140, false } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.width);
        auto button = makeView<CountDownBtn>(CGRectMake(20, 100, row.width, 30));
        window()->addSubview(button);
        button->setSecondsCount(120);
        button->starCountDown();
        auto& label = *button->countDownLbl;
        EXPECT_FALSE(label.layoutInBounds().isTruncated()) << label.layoutInBounds().displayedText();
        auto font = label.attributedText()->attributeAtIndex(NSFontAttributeName, 0).objectAs<UIFont>();
        ASSERT_TRUE(font);
        // Shrinking means a font below the usual 14 points. The wide button must keep its size, so
        // a label that shrank without need would fail here too.
        EXPECT_EQ(font->pointSize() < 14, row.isShrunk) << font->pointSize();
    }
}
