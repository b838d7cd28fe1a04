/*
 * Checks the rows that count down to the end of an activity or a presale, together with the
 * presale's price steps. Small builders turn "seconds left" into the absolute millisecond end
 * dates that the data carries. Each row test hands such data to a row through handleData, and the
 * countdown tests then move the test clock and read labels, callbacks or notifications. Because an
 * end date is fixed when its builder runs, data has to be built at the clock time from which it
 * should count.
 */
#include "src/checkout/presale/TLFPTGDYuShouStepView.h"
#include "src/product/TLFGDBottomDaoJiShiView.h"
#include "src/product/TLFPTGDSkuActivityEntryCell.h"
#include "src/product/TLFPTGDYuShouCell.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"

#include <gtest/gtest.h>

namespace {

template <class Row> Ref<Row> makeCountdownRow()
{
    auto row = std::make_shared<Row>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    return row;
}

// The clock counts in seconds and the data in milliseconds, so 2.5 seconds left becomes an end
// 2500 ms after the current clock; the cast drops any fraction of a millisecond.
long long endInMilliseconds(double seconds) { return static_cast<long long>((Clock::now() + seconds) * 1000); }

Ref<TLMPTGDEntryInfo> entry(long long type, double secondsLeft)
{
    auto info = std::make_shared<TLMPTGDEntryInfo>();
    info->activityType = type;
    info->skuActivityPrice = "88";
    info->activityDesc = "限时";
    info->activityDate = endInMilliseconds(secondsLeft);
    return info;
}

// The end lies 2.5 s ahead. After 1 s nothing may have been reported; a further 2 s bring the
// clock to 3 s, past the end, and exactly one report is expected.
TEST(GoodsCountdownRows, ActivityRowEndsOnceAtTheFirstTickAtOrAfterItsEnd)
{
    auto row = makeCountdownRow<TLFPTGDSkuActivityEntryCell>();
    int removals = 0;
    // Adds one only when the row reports index 0, so a call with another index would leave the
    // count at zero and fail the test.
    row->blockTapAction = [&](long long index) { removals += index == 0; };
    auto info = entry(1, 2.5);
    row->handleData(info);
    EXPECT_EQ(row->labState_->text(), "抢购中");
    EXPECT_EQ(row->labPrice_->attributedText()->string(), "￥88");
    // Held so that the timer's identity can be compared after the second handleData: an equal but
    // newly made timer would fail.
    auto timer = row->timer_;
    Clock::advance(1);
    row->handleData(info);
    EXPECT_EQ(row->timer_, timer) << "the same data keeps its countdown";
    EXPECT_EQ(removals, 0);
    Clock::advance(2);
    EXPECT_EQ(removals, 1);
    Clock::advance(5);
    EXPECT_EQ(removals, 1) << "the timer stopped";
}

TEST(GoodsCountdownRows, LongActivitiesSayThreeDaysExceptPresales)
{
    struct Case {
        long long type;
        const char* state;
        bool threeDays;
    };
    for (auto [type, state, threeDays] :
        { Case { 0, "团购中", true }, Case { 1, "抢购中", true }, Case { 2, "预售中", false } }) {
        auto row = makeCountdownRow<TLFPTGDSkuActivityEntryCell>();
        // Three days are 3 × 86400 = 259200 s. The extra 10 s keep the remainder above that limit
        // after the clock moves on by one second (259209 s left).
        row->handleData(entry(type, 259200 + 10));
        Clock::advance(1);
        EXPECT_EQ(row->labState_->text(), state);
        EXPECT_EQ(!row->viewDaoJiShi_->labThreeDays->isHidden(), threeDays) << type;
        auto red = UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1);
        // Types 0 and 1 must have exactly this red behind them, while type 2 must have some other
        // colour.
        EXPECT_EQ(row->contentView()->backgroundColor()->isEqual(*red), type != 2);
    }
    auto row = makeCountdownRow<TLFPTGDSkuActivityEntryCell>();
    row->handleData(entry(7, 100));
    EXPECT_EQ(row->labState_->text(), "") << "an unknown kind leaves the word";
}

// All steps share the price "99", so they differ only in their person count and their current
// flag. An empty list stands for a presale without price steps.
Ref<TLMPTGDPreSellInfo> presale(double secondsLeft, long long booked, std::vector<std::pair<long long, const char*>> steps)
{
    auto info = std::make_shared<TLMPTGDPreSellInfo>();
    info->residueStartDate = endInMilliseconds(secondsLeft);
    info->preSellNum = booked;
    info->presellPriceStep.clear();
    for (auto [persons, current] : steps) {
        auto step = std::make_shared<TLMPTGDPreSellPriceStep>();
        step->personNum = persons;
        step->prePrice = "99";
        step->isCurrent = current;
        info->presellPriceStep.push_back(step);
    }
    return info;
}

// 90062 s are 86400 + 3600 + 60 + 2, so one second later each unit of the text reads 01, which
// shows a swapped or missing unit at once.
TEST(GoodsCountdownRows, PresaleRowCountsDownThenEndsWithOneNotification)
{
    int posts = 0;
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        "PTGDUpdateBottomViewNotiName", nullptr, nullptr, [&](const NSNotification&) { ++posts; });
    auto row = makeCountdownRow<TLFPTGDYuShouCell>();
    auto info = presale(90062, 0, {});
    EXPECT_EQ(row->cellHeightWithModel(info), 25);
    row->handleData(info);
    // handleData alone leaves the zero text in place; the remaining time appears only once the
    // clock has moved.
    EXPECT_EQ(row->labTime_->text(), "00天00时00分00秒");
    EXPECT_TRUE(row->viewYuShouStep_->isHidden());
    Clock::advance(1);
    EXPECT_EQ(row->labTime_->text(), "结束仅剩 01天01时01分01秒");
    // With the second already passed, 90061 s land exactly on the end at 90062, and the row must
    // read as ended half a second later.
    Clock::jumpInBackground(90061);
    Clock::advance(0.5);
    EXPECT_EQ(row->labTime_->text(), "已结束");
    Clock::advance(3);
    EXPECT_EQ(posts, 1);
    // The block writes to the local counter by reference, so it must not stay registered after
    // this test returns.
    NSNotificationCenter::defaultCenter().removeObserver(token.get());
}

TEST(GoodsCountdownRows, PresaleStepsTakeTheirStateAndTheRowItsHeight)
{
    auto row = makeCountdownRow<TLFPTGDYuShouCell>();
    // With 120 bookings, the step of 100 is passed (state 1), the step of 120 is not yet passed
    // (state 3), and the step flagged "Y" is the current one (state 2).
    auto three = presale(100, 120, { { 100, "N" }, { 120, "N" }, { 200, "Y" } });
    EXPECT_EQ(row->cellHeightWithModel(three), 80);
    row->handleData(three);
    std::vector<Ref<TLFPTGDYuShouStepView>> steps;
    size_t separators = 0;
    for (const auto& view : row->viewYuShouStep_->subviews()) {
        if (auto step = std::dynamic_pointer_cast<TLFPTGDYuShouStepView>(view))
            steps.push_back(step);
        else
            ++separators;
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(separators, 2u);
    EXPECT_EQ(steps[0]->enumState(), 1) << "passed";
    EXPECT_EQ(steps[1]->enumState(), 3) << "equal to the bookings: not yet reached";
    EXPECT_EQ(steps[2]->enumState(), 2);
    EXPECT_EQ(steps[0]->labPersonNum_->text(), "满100人");
    // The current step shows the bookings made so far, 120, and not its own threshold of 200.
    EXPECT_EQ(steps[2]->labPersonNum_->text(), "120人已预订");
    EXPECT_EQ(steps[2]->labPrice_->text(), "￥99.00");
    EXPECT_EQ(row->viewYuShouStep_->frame().size.height, 45);
    EXPECT_EQ(steps[1]->frame().origin.x, 100);

    // The same row is filled again, so the five views of the previous data, three steps and two
    // separators, must be gone.
    auto one = presale(100, 0, { { 10, "N" } });
    EXPECT_EQ(row->cellHeightWithModel(one), 71);
    row->handleData(one);
    ASSERT_EQ(row->viewYuShouStep_->subviews().size(), 1u) << "only the new step";
    auto single = std::dynamic_pointer_cast<TLFPTGDYuShouStepView>(row->viewYuShouStep_->subviews()[0]);
    EXPECT_EQ(single->enumStyle(), 1);
    EXPECT_EQ(single->labPersonNum_->frame().origin.x, 10);
    EXPECT_EQ(single->labPrice_->textAlignment(), NSTextAlignment::Left);
    EXPECT_EQ(row->cellHeightWithModel(one), 71) << "the data held gives the stored height";
}

TEST(GoodsCountdownRows, StepViewWithoutStateKeepsItsBookingLineAndReadsBadPricesAsUnknown)
{
    auto view = std::make_shared<TLFPTGDYuShouStepView>();
    view->initWithFrame(CGRectMake(0, 0, 100, 45));
    auto step = std::make_shared<TLMPTGDPreSellPriceStep>();
    step->personNum = 5;
    step->prePrice = "abc";
    view->handleModel(step, 3);
    EXPECT_EQ(view->labPersonNum_->text(), "");
    EXPECT_EQ(view->labPrice_->text(), "￥--");
    // The price starts at half the height, 45 / 2 = 22.5, and ends at 40, which leaves 5 points
    // below it.
    EXPECT_EQ(view->labPrice_->frame(), CGRectMake(0, 22.5, 100, 17.5));

    // Prices are decimal: half a fen rounds up, where a binary float would show 19.99.
    step->prePrice = "19.995";
    view->handleModel(step, 3);
    EXPECT_EQ(view->labPrice_->text(), "￥20.00");
}

}
