// The pay countdown banner and row: the time texts, the real countdown and the one that keeps telling zero, pausing
// with the catch-up after the time spent away, and the banner's icon.

#include "src/cinema/orders/TLXuanZuoTimeView.h"
#include "src/cinema/orders/XuanZuoCountdown.h"
#include "src/cinema/orders/XuanZuoTimeCell.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/UIImageView.h"

#include <gtest/gtest.h>

namespace {

// Counts the zero reports; `listens` false stands for a delegate without the optional call.
class CountdownOwner : public XuanZuoTimeViewdelegate, public XuanZuoTimeCelldelegate {
public:
    // The countdown has to ask this before reporting zero; one test turns the answer off and
    // expects no call.
    bool respondsToAlertViewShow() const override { return listens; }
    void alertViewShow() override { ++expired; }

    bool listens { true };
    // A count and not a flag, because one mode reports zero once and the other again each second.
    int expired { 0 };
};

class PayCountdownTest : public testing::Test {
protected:
    // With the manual clock the timers run when a test advances it, so minutes pass without
    // waiting. The real clock is put back afterwards so that later tests don't inherit a stopped
    // one.
    void SetUp() override { Clock::useManual(); }
    void TearDown() override { Clock::useReal(); }

    // isTrue picks the mode: true for the real countdown, which ends at zero, false for the one
    // that goes on reporting. The caller receives the reference returned here, and the view lives
    // as long as that is kept.
    Ref<TLXuanZuoTimeView> banner(std::int64_t seconds, bool isTrue = true)
    {
        auto view = std::make_shared<TLXuanZuoTimeView>();
        view->initWithFrame(CGRectMake(0, 64, 320, 70), seconds, owner, isTrue);
        return view;
    }

    std::shared_ptr<CountdownOwner> owner = std::make_shared<CountdownOwner>();
};

}

TEST(XuanZuoCountdown, TimeTextsDropTheLargerUnitsThatAreZero)
{
    struct Case {
        std::int64_t seconds;
        // Once a larger unit appears, the smaller ones are written even when zero: 3600 gives
        // "1时0分0秒". The last row uses all four: 90061 = 86400 + 3600 + 60 + 1.
        const char* text;
    } cases[] = { { 0, "0秒" }, { 59, "59秒" }, { 60, "1分0秒" }, { 3599, "59分59秒" }, { 3600, "1时0分0秒" },
        { 86399, "23时59分59秒" }, { 86400, "1天0时0分0秒" }, { 90061, "1天1时1分1秒" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(XuanZuoCountdown::getTime(row.seconds), row.text);
    }
}

TEST_F(PayCountdownTest, TheRealCountdownShowsTheTimeAtOnceAndTicksEverySecond)
{
    auto view = banner(900);
    // The clock hasn't moved yet, so this text comes from the set-up and not from a first tick.
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间15分0秒");
    Clock::advance(1);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间14分59秒");
    Clock::advance(59);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间14分0秒");
    EXPECT_EQ(owner->expired, 0);
}

TEST_F(PayCountdownTest, TheLastSecondTellsZeroOnceAndStops)
{
    auto view = banner(1);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间1秒");
    Clock::advance(1);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间0秒");
    EXPECT_EQ(owner->expired, 1);
    // The timer is gone once zero is told, which is why five more seconds bring no second report.
    EXPECT_EQ(view->daojishiTimer(), nullptr);
    Clock::advance(5);
    EXPECT_EQ(owner->expired, 1);
}

TEST_F(PayCountdownTest, NoTimeLeftTellsZeroWhileBeingBuiltAndStartsNoTimer)
{
    // A negative time is treated as zero, so "-5秒" never shows. The report comes from within
    // initWithFrame, so a delegate must be ready for it before it has the view in hand.
    for (std::int64_t seconds : { 0, -5 }) {
        SCOPED_TRACE(seconds);
        owner->expired = 0;
        auto view = banner(seconds);
        EXPECT_EQ(view->timeLabel->text(), "剩余支付时间0秒");
        EXPECT_EQ(owner->expired, 1);
        EXPECT_EQ(view->daojishiTimer(), nullptr);
    }
    owner->listens = false;
    owner->expired = 0;
    banner(0);
    EXPECT_EQ(owner->expired, 0);
}

TEST_F(PayCountdownTest, ResumingTakesTheWholeSecondsSpentAwayOffTheCount)
{
    struct Case {
        double away;
        // A started second counts in full: 30.4 seconds away take 31 off, and 600 - 31 = 569 reads
        // 9分29秒. Exactly 30 take 30 off.
        const char* shown;
    } cases[] = { { 30.4, "剩余支付时间9分29秒" }, { 30.0, "剩余支付时间9分30秒" }, { 0, "剩余支付时间10分0秒" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.away);
        auto view = banner(600);
        view->stopTimer();
        ASSERT_EQ(view->stopDate(), Clock::now());
        // The time away passes while the timer is stopped, so the label keeps its old text; the
        // catch-up happens in startTimer, from the stop date.
        Clock::jumpInBackground(row.away);
        EXPECT_EQ(view->timeLabel->text(), "剩余支付时间10分0秒");
        view->startTimer();
        EXPECT_EQ(view->timeLabel->text(), row.shown);
        ASSERT_NE(view->daojishiTimer(), nullptr);
        Clock::advance(1);
        // One more second has to change the text, which proves that the count runs again and
        // wasn't just corrected once.
        EXPECT_NE(view->timeLabel->text(), row.shown);
    }
}

TEST_F(PayCountdownTest, ResumingWhileRunningChangesNothingAndAfterTheEndTellsZeroAtOnce)
{
    auto view = banner(600);
    auto timer = view->daojishiTimer();
    view->startTimer();
    // A second timer would count two seconds for each one that passes, so a running countdown must
    // keep the timer it has.
    EXPECT_EQ(view->daojishiTimer(), timer);
    EXPECT_EQ(view->timeCount(), 600);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间10分0秒");

    view->stopTimer();
    // 900 seconds away are more than the 600 left. Nothing is told during the pause; on resuming,
    // the count stops at zero instead of going to -300, and the report comes at once.
    Clock::jumpInBackground(900);
    EXPECT_EQ(owner->expired, 0);
    view->startTimer();
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间0秒");
    EXPECT_EQ(owner->expired, 1);
    EXPECT_EQ(view->daojishiTimer(), nullptr);
}

TEST_F(PayCountdownTest, TheOtherModeWaitsASecondAndKeepsTellingZeroUntilStopped)
{
    auto view = banner(2, false);
    // This mode shows no number until its first tick, which already reads one second less: 2
    // becomes 1.
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间:");
    Clock::advance(0.9);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间:");
    Clock::advance(0.1);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间1秒");
    Clock::advance(1);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间0秒");
    EXPECT_EQ(owner->expired, 1);
    Clock::advance(2);
    // Zero is told at the second tick and again at the two that follow, three in all. This timer
    // doesn't end by itself, so its owner has to call stopTimer.
    EXPECT_EQ(owner->expired, 3);
    EXPECT_EQ(view->timeLabel->text(), "剩余支付时间0秒");
    view->stopTimer();
    Clock::advance(2);
    EXPECT_EQ(owner->expired, 3);
}

TEST_F(PayCountdownTest, TheIconSitsBeforeTheLinesUntilHiddenThenTheLinesAreCentred)
{
    auto view = banner(60);
    // The hint is 13 wide characters of 13 points: (320 - 169 - 10 - 37) / 2.
    EXPECT_EQ(view->leftImageView->frame(), CGRectMake(52, 10, 37, 37));
    // The text starts after the icon and the gap: 52 + 37 + 10 = 99.
    EXPECT_EQ(view->hintLabel->frame().origin.x, 99);
    EXPECT_EQ(view->hintLabel->text(), "订单已提交成功，请尽快付款");
    view->setLeftImageViewHidden(true);
    EXPECT_TRUE(view->leftImageView->isHidden());
    for (auto& label : { view->hintLabel, view->timeLabel }) {
        // With the icon hidden both lines take the full width of 320 and centre their text, the
        // hint at 15 and the time at 35.
        EXPECT_EQ(label->frame(), CGRectMake(0, label == view->hintLabel ? 15 : 35, 320, 15));
        EXPECT_EQ(label->textAlignment(), NSTextAlignment::Center);
    }
    view->setLeftImageViewHidden(false);
    EXPECT_FALSE(view->leftImageView->isHidden());
    // Showing the icon again doesn't restore the first layout; the lines keep the full width they
    // were given.
    EXPECT_EQ(view->hintLabel->frame().origin.x, 0);
}

TEST_F(PayCountdownTest, ADroppedWidgetStopsCounting)
{
    // Just a weak reference is kept, so the banner is gone by the end of this line. A timer that
    // held on to its view would keep it alive and counting.
    WeakRef<TLXuanZuoTimeView> weakView = banner(2);
    auto cell = std::make_shared<XuanZuoTimeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "time", 2, owner, true);
    WeakRef<XuanZuoTimeCell> weakCell = cell;
    cell = nullptr;
    // Five seconds are well past the two on both counts, so a timer that had survived would have
    // reported zero by now.
    Clock::advance(5);
    EXPECT_TRUE(weakView.expired());
    EXPECT_TRUE(weakCell.expired());
    EXPECT_EQ(owner->expired, 0);
}

TEST_F(PayCountdownTest, TheRowCountsAsTheBannerDoes)
{
    auto cell = std::make_shared<XuanZuoTimeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "time", 1, owner, true);
    EXPECT_EQ(cell->timeLabel->text(), "剩余支付时间1秒");
    EXPECT_EQ(cell->timeLabel->textAlignment(), NSTextAlignment::Center);
    cell->stopTimer();
    // Half a second away takes a whole one off here too, so the last second is used up and zero is
    // told on resuming.
    Clock::jumpInBackground(0.5);
    cell->startTimer();
    EXPECT_EQ(cell->timeLabel->text(), "剩余支付时间0秒");
    EXPECT_EQ(owner->expired, 1);
}
