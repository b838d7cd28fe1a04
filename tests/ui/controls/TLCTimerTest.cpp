/*
 * Exercises the countdown timer on the manual clock, together with the label that shows a time in
 * three boxes. A test adds begin times, either by position with a pass time or under a string key,
 * then asks how much of a duration is left. Once started, the timer ticks each second and hands
 * the elapsed seconds to its delegate, which the tests record. Positions are counted from 1.
 */
#include "src/ui/controls/TLCTimer.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLCTimeLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/UILabel.h"

#include <map>
#include <string>
#include <vector>

namespace {

class TLCTimerTest : public ControlsTest {
protected:
    // The server's time: now on the manual clock, in the device's zone.
    static std::string serverNow()
    {
        // The format drops fractions of a second, and entries made from this text must be added
        // with the same format to parse.
        NSDateFormatter formatter;
        formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
        return formatter.stringFromDate(NSDate::date());
    }
};

// Keeps the two delegate calls apart, so a test can also show that the other one stayed silent.
// Each element is one tick.
struct Listener : TLDTimerDelegate {
    std::vector<std::vector<double>> positional;
    std::vector<std::map<std::string, double>> keyed;
    void tldOpDelayTime(const std::vector<double>& elapsed) override { positional.push_back(elapsed); }
    void tldOpDelayTimeSingleObject(const std::map<std::string, double>& elapsed) override { keyed.push_back(elapsed); }
};

}

TEST_F(TLCTimerTest, TheDisplayForms)
{
    struct Case {
        double seconds;
        TLE_TimeShowType form;
        const char* text;
    };
    // 90061 seconds are 25 hours, 1 minute and 1 second, or 1 day and 01:01:01. The clock form
    // shows 100 hours as 99, and negative times show as zero. 59.9 is cut to 59, not rounded up.
    // DaysOrClock shows whole days alone from one day on; 86399, a second less, still reads as a
    // clock.
    const Case cases[] = {
        { 90061, TLE_TimeShowType::Clock, "25:01:01" },
        { 90061, TLE_TimeShowType::ChineseUnits, "01天01时01分01秒" },
        { 90061, TLE_TimeShowType::DaysOrClock, "1天" },
        { 86399, TLE_TimeShowType::DaysOrClock, "23:59:59" },
        { 360000, TLE_TimeShowType::Clock, "99:00:00" },
        { -5, TLE_TimeShowType::Clock, "00:00:00" },
        { -5, TLE_TimeShowType::DaysOrClock, "00:00:00" },
        { -5, TLE_TimeShowType::ChineseUnits, "00天00时00分00秒" },
        { 59.9, TLE_TimeShowType::Clock, "00:00:59" },
    };
    auto timer = std::make_shared<TLCTimer>();
    for (auto& test : cases) {
        SCOPED_TRACE(test.seconds);
        timer->enumTimeShow = test.form;
        EXPECT_EQ(timer->timeHas(test.seconds, 1), test.text) << "without entries the rest time itself";
    }
}

TEST_F(TLCTimerTest, ACountdownTicksOnTheClock)
{
    auto timer = std::make_shared<TLCTimer>();
    auto listener = std::make_shared<Listener>();
    timer->delegate = listener;
    // The entry starts with 3 seconds already passed, so 100 seconds leave 97, shown as 00:01:37
    // even before the timer starts.
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss", 3);
    EXPECT_EQ(timer->timeHas(100, 1), "00:01:37");
    // Position 0 is taken as the first entry, while a position past the entries gives zero.
    EXPECT_EQ(timer->timeHas(100, 0), timer->timeHas(100, 1));
    EXPECT_EQ(timer->timeHas(100, 2), "00:00:00");
    EXPECT_EQ(timer->timePassAtIndex(5), 0) << "a page past the entries";

    timer->startTimer();
    EXPECT_TRUE(timer->isStart());
    Clock::advance(10);
    EXPECT_EQ(timer->timeHas(100, 1), "00:01:27");
    ASSERT_EQ(listener->positional.size(), 10u);
    // 3 seconds passed at the beginning plus 10 ticks make 13.
    EXPECT_EQ(listener->positional.back(), std::vector<double> { 13 });
    EXPECT_TRUE(listener->keyed.empty());

    // A restart keeps one tick a second.
    timer->startTimer();
    listener->positional.clear();
    // Had the earlier tick survived the restart, these 3 seconds would bring 6 calls.
    Clock::advance(3);
    EXPECT_EQ(listener->positional.size(), 3u);

    // Time in the background shows at the first tick after it.
    Clock::jumpInBackground(30);
    NSRunLoop::mainRunLoop().runOnce();
    // 16 seconds had passed before the jump. The first tick reports 16 + 30 = 46, so elapsed time
    // follows the clock and not the number of ticks.
    EXPECT_EQ(listener->positional.back(), std::vector<double> { 46 });

    // Removing the entries also stops the timer, which would have nothing left to count.
    timer->removeAllBeginTimes();
    EXPECT_FALSE(timer->isStart());
    EXPECT_TRUE(timer->maryBeginTime().empty());
}

TEST_F(TLCTimerTest, StartingWithoutEntriesDoesNothing)
{
    auto timer = std::make_shared<TLCTimer>();
    timer->startTimer();
    EXPECT_FALSE(timer->isStart());
}

TEST_F(TLCTimerTest, TheOverFlagLatchesUnderOneSecond)
{
    auto timer = std::make_shared<TLCTimer>();
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss", 9.5);
    // 10 less 9.5 leaves half a second, which displays as zero and sets isOver. The later call has
    // over 90 seconds left and shows them, but does not reset the flag.
    EXPECT_EQ(timer->timeHas(10, 0.3, 1), "00:00:00");
    EXPECT_TRUE(timer->isOver);
    EXPECT_EQ(timer->timeHas(100, 0.3, 1), "00:01:30");
    EXPECT_TRUE(timer->isOver) << "only the owner clears it";
}

TEST_F(TLCTimerTest, KeyedEntriesCountFromTheirFirstTick)
{
    auto timer = std::make_shared<TLCTimer>();
    auto listener = std::make_shared<Listener>();
    timer->delegate = listener;
    // The std::string argument selects the keyed form; a number in its place would be a pass time.
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss", std::string("order-1"));
    timer->addBeginTime("not a time", "yyyy-MM-dd HH:mm:ss", std::string("order-2"));
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss", std::string(""));
    // Neither the unreadable time nor the empty key is stored, unlike a positional entry, which is
    // kept even when its time does not parse.
    EXPECT_EQ(timer->mdicBeginTime().size(), 1u);
    // A keyed entry has no elapsed time until a tick computes it, so it shows zero rather than the
    // full 60 seconds.
    EXPECT_EQ(timer->timeHas(60, std::string("order-1")), "00:00:00");
    timer->startTimer();
    Clock::advance(2);
    EXPECT_EQ(timer->timeHas(60, std::string("order-1")), "00:00:58");
    EXPECT_EQ(timer->timeHas(60, std::string("order-2")), "00:00:00");
    ASSERT_EQ(listener->keyed.size(), 2u);
    EXPECT_EQ(listener->keyed.back().at("order-1"), 2);
    EXPECT_TRUE(listener->positional.empty());
}

TEST_F(TLCTimerTest, AnEntryThatDoesNotParseKeepsItsPassTime)
{
    auto timer = std::make_shared<TLCTimer>();
    timer->addBeginTime("2026/01/01", "yyyy-MM-dd HH:mm:ss", 4);
    timer->startTimer();
    Clock::advance(3);
    // Without a parsed begin time there is nothing to measure from, so ticks leave the 4 unchanged
    // and an end time gives zero.
    EXPECT_EQ(timer->maryTimeinv, std::vector<double> { 4 });
    EXPECT_EQ(timer->timeHasToEndTime("2026-01-02 00:00:00", "yyyy-MM-dd HH:mm:ss", 1), "00:00:00");
}

TEST_F(TLCTimerTest, DurationsAndEndTimes)
{
    auto timer = std::make_shared<TLCTimer>();
    EXPECT_EQ(timer->timeHasWithFmtTime("01:02:03", "HH:mm:ss", 1), "01:02:03") << "unchanged without entries";
    timer->addBeginTime("2026-01-01 10:00:00", "yyyy-MM-dd HH:mm:ss", 5);
    // 01:02:03 is 3723 seconds; less the 5 passed that is 3718, or 01:01:58.
    EXPECT_EQ(timer->timeHasWithFmtTime("01:02:03", "HH:mm:ss", 1), "01:01:58");
    // The span runs from the entry's begin time to the end time: 7200 seconds less 5 is 7195.
    EXPECT_EQ(timer->timeHasToEndTime("2026-01-01 12:00:00", "yyyy-MM-dd HH:mm:ss", 1), "01:59:55");
    EXPECT_EQ(timer->timeHasToEndTime("2026-01-01 12:00:00", "yyyy-MM-dd HH:mm:ss", 3), "00:00:00");
}

TEST_F(TLCTimerTest, ATimerItsOwnerLetsGoStopsAndAGoneDelegateHearsNothing)
{
    auto listener = std::make_shared<Listener>();
    // Held weakly, so that the test does not itself keep the tick alive once the timer has gone.
    WeakRef<NSTimer> tick;
    {
        auto timer = std::make_shared<TLCTimer>();
        timer->delegate = listener;
        timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss");
        timer->startTimer();
        tick = timer->timer();
        Clock::advance(1);
    }
    ASSERT_EQ(listener->positional.size(), 1u);
    // Either outcome will do: the tick was released, or something still holds it but it can no
    // longer fire.
    EXPECT_TRUE(tick.expired() || !tick.lock()->isValid());
    Clock::advance(3);
    EXPECT_EQ(listener->positional.size(), 1u);

    auto timer = std::make_shared<TLCTimer>();
    timer->delegate = listener;
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss");
    timer->startTimer();
    WeakRef<Listener> weakListener = listener;
    // The timer does not own its delegate, so this frees the listener, and the ticks that follow
    // have nobody to tell.
    listener.reset();
    Clock::advance(2);
    EXPECT_TRUE(weakListener.expired());
    EXPECT_TRUE(timer->isStart());
}

TEST_F(TLCTimerTest, TheTimeLabelFillsItsBoxes)
{
    auto label = makeView<TLCTimeLabel>(CGRectMake(0, 0, 65, 15));
    EXPECT_EQ(label->hourLabel->text(), "00");
    // Three boxes of 15 in a width of 65 leave 20 for the gaps, and the last box starts at 65 - 15
    // = 50.
    EXPECT_EQ(label->secondLabel->frame(), CGRectMake(50, 0, 15, 15));
    label->setText("12:05:33");
    EXPECT_EQ(label->hourLabel->text() + label->minuteLabel->text() + label->secondLabel->text(), "120533");
    label->setText("7");
    // A text with one part fills the hour box alone; the minutes and seconds keep 05 and 33 from
    // before.
    EXPECT_EQ(label->hourLabel->text() + label->minuteLabel->text() + label->secondLabel->text(), "70533");
}
