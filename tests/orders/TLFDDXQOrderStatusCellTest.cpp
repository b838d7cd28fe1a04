/*
 * Checks the order status cell: its payment countdown, the block called when time runs out, the
 * life of its timer, and the choice between note and picture. The controlled clock drives the
 * countdown, so hours pass at once and each expected text can be worked out from the seconds left.
 * The remaining time belongs to the model and is measured from its arrival, which is why several
 * tests hand the same model to a cell twice or hand it over late.
 */
#include "src/orders/detail/TLFDDXQOrderStatusCell.h"

#include "src/orders/detail/TLFTimerLabel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OrderDetailSamples.h"

#include "platform/core/Clock.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

using namespace OrderDetailSamples;

namespace {

// A waiting-for-payment order without a note, so that only the countdown and the picture vary.
Ref<TLDDXQ_JiBenXinXiModel> payingOrder(const Json& remainingPayTime, bool show = true)
{
    return modelWith({ { "/headInfo/orderHeadInfo/remainingPayTime", remainingPayTime },
        { "/headInfo/orderHeadInfo/showRemainingPayTime", show }, { "/headInfo/orderHeadInfo/orderStatusTip", "" } });
}

Ref<TLFDDXQOrderStatusCell> statusCell(const Ref<NSObject>& model, int* blockCalls = nullptr)
{
    auto cell = std::make_shared<TLFDDXQOrderStatusCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "status");
    cell->setFrame(CGRectMake(0, 0, 320, 90));
    // The block is in place before the model is set, since setting the model is what starts the
    // countdown.
    if (blockCalls)
        cell->DDXQBlock = [blockCalls](const Value&) { ++*blockCalls; };
    cell->setupCellModel(model, TLFDDXQOrderStatusCell::getCellHeightModel(model));
    return cell;
}

// The countdown as shown, or "" when there is none to see.
std::string countdown(const TLFDDXQOrderStatusCell& cell)
{
    auto& line = cell.labTimer;
    // A countdown may be missing altogether, hidden, or not yet filled with its labels; the tests
    // treat these alike.
    if (!line || line->isHidden() || !line->labHour)
        return {};
    return line->labHour->text() + ":" + line->labMinute->text() + ":" + line->labSecond->text();
}

}

TEST(TLFDDXQOrderStatusCell, TwoHoursShowAndCountDownOnTheClock)
{
    auto model = payingOrder("7200");
    auto cell = statusCell(model);
    EXPECT_EQ(cell->labTimer->labTitle->text(), "剩余时间");
    EXPECT_EQ(countdown(*cell), "02:00:00");
    Clock::advance(1);
    // 7200 - 1 = 7199 seconds, which is 1:59:59. Another 60 seconds leave 7139, or 1:58:59.
    EXPECT_EQ(countdown(*cell), "01:59:59");
    Clock::advance(60);
    EXPECT_EQ(countdown(*cell), "01:58:59");

    // A reload of the table keeps the count rather than jumping back to the reply's value.
    cell->setupCellModel(model, 90);
    EXPECT_EQ(countdown(*cell), "01:58:59");
    // An equal remaining time in a new model object starts afresh, so the count is tied to the
    // model and not to the value.
    cell->setupCellModel(payingOrder("7200"), 90);
    EXPECT_EQ(countdown(*cell), "02:00:00") << "a new reply counts from its own arrival";
}

TEST(TLFDDXQOrderStatusCell, NoCountdownOutsideTheWindowOrWithoutTheFlag)
{
    struct Case {
        Json remaining;
        bool show;
    };
    // 7200 seconds is the longest time that still shows, as the two-hour test proves; 7201, zero
    // and an empty string fall outside. The last case has a valid time and fails on the flag
    // alone. No timer may be left running in these cases.
    for (auto& [remaining, show] :
        std::vector<Case> { { "7201", true }, { "0", true }, { "", true }, { "600", false } }) {
        SCOPED_TRACE(remaining.dump());
        auto cell = statusCell(payingOrder(remaining, show));
        EXPECT_EQ(countdown(*cell), "");
        EXPECT_EQ(cell->timer, nullptr);
    }
}

TEST(TLFDDXQOrderStatusCell, AtZeroTheBlockFiresOnceAndTheTimerStops)
{
    int blockCalls = 0;
    auto cell = statusCell(payingOrder("2"), &blockCalls);
    EXPECT_EQ(countdown(*cell), "00:00:02");
    Clock::advance(1);
    EXPECT_EQ(blockCalls, 0);
    Clock::advance(1);
    // The countdown stops at zero and calls the block in the same tick, not one second later.
    EXPECT_EQ(countdown(*cell), "00:00:00");
    EXPECT_EQ(blockCalls, 1);
    Clock::advance(1);
    // Looked at one tick after zero, by which time the cell has let go of its timer. The five
    // further seconds show that no second call follows.
    EXPECT_EQ(cell->timer, nullptr);
    Clock::advance(5);
    EXPECT_EQ(blockCalls, 1);
}

TEST(TLFDDXQOrderStatusCell, TheCountFollowsTheClockThroughStopsAndLateLayouts)
{
    auto model = payingOrder("7200");
    auto cell = statusCell(model);
    Clock::advance(1);
    cell->stopTimer();
    Clock::advance(30);
    EXPECT_EQ(countdown(*cell), "01:59:59") << "a stopped countdown does not tick";
    cell->setupCellModel(model, 90);
    // Stopping freezes the text, not the time: 1 + 30 seconds have passed since the model arrived,
    // and 7200 - 31 = 7169 is 1:59:29.
    EXPECT_EQ(countdown(*cell), "01:59:29");

    // A cell first laid out 100 seconds after the reply arrived starts 100 seconds lower.
    auto late = payingOrder("7200");
    Clock::advance(100);
    // 7200 - 100 = 7100 seconds, which is 1:58:20.
    EXPECT_EQ(countdown(*statusCell(late)), "01:58:20");

    // Time in the background past the end still ends the countdown once, at the next tick.
    int blockCalls = 0;
    auto away = statusCell(payingOrder("60"), &blockCalls);
    Clock::jumpInBackground(120);
    // The jump alone runs past the end by 60 seconds. This small step lets the timer fire, and the
    // text must stop at zero instead of going negative.
    Clock::advance(0.01);
    EXPECT_EQ(countdown(*away), "00:00:00");
    EXPECT_EQ(blockCalls, 1);
}

TEST(TLFDDXQOrderStatusCell, AReleasedCellLeavesNoTimer)
{
    int blockCalls = 0;
    auto cell = statusCell(payingOrder("3"), &blockCalls);
    WeakRef<TLFDDXQOrderStatusCell> weakCell = cell;
    // Both references are weak, so the test itself keeps neither the cell nor its timer alive. The
    // assertion below makes sure that a timer existed, as otherwise its absence later would mean
    // nothing.
    WeakRef<NSTimer> weakTimer = cell->timer;
    ASSERT_FALSE(weakTimer.expired());
    cell.reset();
    EXPECT_TRUE(weakCell.expired()) << "the timer does not keep the cell";
    EXPECT_TRUE(weakTimer.expired()) << "the run loop lets the stopped timer go";
    // Longer than the 3 seconds that were left, so a surviving timer would have called the block.
    Clock::advance(5);
    EXPECT_EQ(blockCalls, 0);
}

TEST(TLFDDXQOrderStatusCell, NoteAndPicture)
{
    // A group-together order shows its own note even when the usual one is set.
    auto group = statusCell(
        modelWith({ { "/orderInfo/orderType", "83" }, { "/headInfo/orderHeadInfo/fightGroupPayTip", "还差1人" } }));
    EXPECT_EQ(group->labTip->text(), "还差1人");
    EXPECT_FALSE(group->labTip->isHidden());
    EXPECT_TRUE(group->imgv->isHidden()) << "a note hides the picture";
    EXPECT_DOUBLE_EQ(group->labTip->alpha(), 0.4) << "made beside a visible countdown";
    auto silent = statusCell(
        modelWith({ { "/orderInfo/orderType", "83" }, { "/headInfo/orderHeadInfo/fightGroupPayTip", "" } }));
    EXPECT_TRUE(silent->labTip->isHidden());

    struct Case {
        const char* code;
        const char* picture;
    };
    for (auto& [code, picture] :
        std::vector<Case> { { "state_fpay", "xq_ic_daizhifu" }, { "state_ypay", "xq_ic_daishouhuo" },
            { "state_dhde", "xq_ic_quxiao" }, { "state_ycle", "xq_ic_completed" } }) {
        SCOPED_TRACE(code);
        // The note is emptied and the countdown switched off, because a note would hide the
        // picture and the status would no longer stand alone in the row.
        auto cell = statusCell(modelWith({ { "/headInfo/orderHeadInfo/orderStatusTip", "" },
            { "/headInfo/orderHeadInfo/showRemainingPayTime", false },
            { "/headInfo/orderHeadInfo/orderStatusCode", code } }));
        EXPECT_FALSE(cell->imgv->isHidden());
        ASSERT_NE(cell->imgv->image(), nullptr);
        EXPECT_EQ(cell->imgv->image()->name(), picture);
        // The status alone is centred in the 90-point row: 17-point text is 20 high.
        EXPECT_DOUBLE_EQ(cell->labStatus->frame().origin.y, 35);
    }
    auto unknown = statusCell(modelWith({ { "/headInfo/orderHeadInfo/orderStatusTip", "" },
        { "/headInfo/orderHeadInfo/orderStatusCode", "state_new" } }));
    // An unknown status code leaves the picture empty rather than borrowing one from another
    // state.
    EXPECT_EQ(unknown->imgv->image(), nullptr);

    // The helper also asks for the height of a null model, so this covers both calls; the cell
    // adds no views.
    auto empty = statusCell(nullptr);
    EXPECT_TRUE(empty->contentView()->subviews().empty());
}
