/*
 * Exercises the slot header's countdown by advancing a test clock second by second and reading the
 * labels back as a user would see them. Each header reports to the block installed by makeHeader,
 * while countdown text and elapsed seconds are also kept in the view model's shared instance,
 * which is reset around each test. Refreshing with a state, a target time and the server's time
 * starts the countdown, unless the slot has already ended.
 */
#include "src/promotions/channel/TLFQGHeaderView.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"

#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCTimeLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"

#include <gtest/gtest.h>

namespace {

std::string dateText(double secondsFromNow)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(secondsFromNow));
}

class ChannelHeaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Clears the countdown text and elapsed seconds that headers share, which an earlier run
        // could have left behind.
        TLFQGSYViewModel::resetForTesting();
        header = makeHeader(false);
    }
    void TearDown() override { TLFQGSYViewModel::resetForTesting(); }

    Ref<TLFQGHeaderView> makeHeader(bool needRecordTime)
    {
        auto made = std::make_shared<TLFQGHeaderView>();
        made->initWithFrame(CGRectMake(0, 0, 320, 30), needRecordTime);
        made->blockDelayEndTime = [this](long long rest, long long elapsed) {
            blocks.push_back(std::to_string(rest) + " " + std::to_string(elapsed));
        };
        return made;
    }

    static std::string clockText(const TLFQGHeaderView& view)
    {
        return UIDriver::textOf(view.labelTime->hourLabel) + ":" + UIDriver::textOf(view.labelTime->minuteLabel) + ":"
            + UIDriver::textOf(view.labelTime->secondLabel);
    }

    // The right side as a person reads it.
    std::string rightSide() const
    {
        std::string text;
        if (!header->labTimeDes->isHidden())
            text += header->labTimeDes->text();
        if (!header->labelTime->isHidden())
            text += " " + clockText(*header);
        if (!header->labDate->isHidden())
            text += header->labDate->text();
        return text;
    }

    bool isTicking() const { return header->timer->timer && header->timer->timer->isStart(); }

    Ref<TLFQGHeaderView> header;
    std::vector<std::string> blocks;
};

}

TEST_F(ChannelHeaderTest, ARunningSlotCountsDownToItsEndAndTellsTheOwnerOnce)
{
    header->refreshDataWithTimeState("进行中", dateText(100), dateText(0));
    EXPECT_EQ(header->labTitle->text(), "抢购进行时");
    std::vector<std::string> seen;
    // With 100 seconds to go, tick n shows 101 - n: 00:01:40 at tick 1, 00:00:01 at tick 100, zero
    // at tick 101. Tick 102 reaches -1, which swaps the clock for the ended text, reports "-1 102"
    // once and stops the timer.
    for (int second = 1; second <= 102; ++second) {
        Clock::advance(1);
        if (second == 1 || second >= 100)
            seen.push_back(rightSide());
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "距结束 00:01:40", "距结束 00:00:01", "距结束 00:00:00", "已结束" }));
    EXPECT_EQ(blocks, (std::vector<std::string> { "-1 102" }));
    EXPECT_FALSE(isTicking());
    Clock::advance(5);
    EXPECT_EQ(blocks.size(), 1u);
    EXPECT_EQ(TLFQGSYViewModel::shareInstance()->passTime, 102);
}

TEST_F(ChannelHeaderTest, ALateTickPastTheEndStopsWithoutTellingTheOwner)
{
    header->refreshDataWithTimeState("即将开始", dateText(100), dateText(0));
    Clock::advance(99);
    // After 99 ticks the clock stands at 2 seconds; the 5 seconds skipped here put the next tick
    // at 101 - 105 = -4. It passes -1 without landing on it, so the text changes and the timer
    // stops but the block is not called.
    Clock::jumpInBackground(5);
    Clock::advance(1);
    EXPECT_EQ(rightSide(), "已开始");
    EXPECT_TRUE(blocks.empty());
    EXPECT_FALSE(isTicking());
}

TEST_F(ChannelHeaderTest, MoreThanThreeDaysShowsTheDayTextInsteadOfTheClock)
{
    struct Case {
        double seconds;
        const char* expected;
    };
    // Three days are 3 * 86400 = 259200 seconds. Exactly that many still fit the clock as
    // 72:00:00, and one more second switches to the day text.
    const Case cases[] = { { 259200, "距开始 72:00:00" }, { 259201, "距开始 3天以上" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.expected);
        header->refreshDataWithTimeState("即将开始", dateText(row.seconds), dateText(0));
        Clock::advance(1);
        EXPECT_EQ(rightSide(), row.expected);
        EXPECT_EQ(header->labTitle->text(), "开抢倒计时");
    }
}

TEST_F(ChannelHeaderTest, AnEndedListStartsNoCountdown)
{
    header->refreshDataWithTimeState("已结束", dateText(10), dateText(0));
    Clock::advance(20);
    EXPECT_EQ(header->labTitle->text(), "往期精品回顾");
    EXPECT_EQ(rightSide(), "已结束");
    EXPECT_DOUBLE_EQ(header->labTimeDes->frame().origin.x, UIScreen::mainScreen()->bounds().size.width - 44);
    EXPECT_FALSE(isTicking());
    EXPECT_TRUE(blocks.empty());
}

TEST_F(ChannelHeaderTest, AHeaderMadeWhileAnotherTicksShowsTheSharedText)
{
    header->refreshDataWithTimeState("进行中", dateText(3600), dateText(0));
    Clock::advance(1);
    // Both are made while the first header ticks, and neither is refreshed. Only the one asked to
    // record starts from the shared text, 3600 - 1 seconds; the plain one stays at zero.
    auto recording = makeHeader(true);
    auto plain = makeHeader(false);
    EXPECT_EQ(clockText(*recording), "00:59:59");
    EXPECT_EQ(clockText(*plain), "00:00:00");
}

TEST_F(ChannelHeaderTest, ARecordingHeaderMadeBeforeAnyTickKeepsItsZeroFields)
{
    auto recording = makeHeader(true);
    EXPECT_EQ(clockText(*recording), "00:00:00");
}

TEST_F(ChannelHeaderTest, ARefreshShowsItsOwnCountdownNotTheLastTickOfAnotherHeader)
{
    // Another slot's page, read an hour and a half ago, ticks with its own elapsed seconds and text.
    header->refreshDataWithTimeState("进行中", dateText(3600), dateText(-5400));
    Clock::advance(1);
    // The page was read 5400 seconds ago, so one tick makes 5401 elapsed of 9000 in total, which
    // leaves 3599 seconds or 00:59:59.
    EXPECT_EQ(TLFQGSYViewModel::shareInstance()->strCountDown, "00:59:59");
    EXPECT_EQ(TLFQGSYViewModel::shareInstance()->passTime, 5401);
    auto coming = makeHeader(true);
    coming->refreshDataWithTimeState("即将开始", dateText(120), dateText(0));
    // Read before the new header's first tick: 120 seconds to go show as 121, in line with the 101
    // - n rule above, and neither the other header's text nor its 5401 seconds enter.
    std::string shown = coming->labTimeDes->text() + " " + clockText(*coming);
    EXPECT_FALSE(coming->labelTime->isHidden());
    EXPECT_EQ(shown, "距开始 00:02:01");
    Clock::advance(1);
    EXPECT_EQ(clockText(*coming), "00:02:00");
}
