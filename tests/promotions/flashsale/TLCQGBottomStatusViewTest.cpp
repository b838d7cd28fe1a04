/*
 * Drives the bottom bar of a flash sale by hand: a fixture puts the bar into a 320 by 568 area,
 * feeds it goods entries and stock answers, and moves a test clock to make its countdown tick.
 * What the bar does is read back from its caption, countdown text and button. An entry picks the
 * caption and the countdown, while the button waits for the stock state text and then the stock
 * number, so the tests set these in that order. The entry object is shared with the bar, which
 * writes the new sale state into it when the start is reached.
 */
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/promotions/flashsale/TLCQGBottomStatusView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSTimer.h"

#include <optional>

namespace {

class TLCQGBottomStatusViewTest : public FlashSaleViewTest {
protected:
    // Replaces the fixture's bar, which the readers below look at, so a test that loops takes the
    // old bar out of its superview before calling this again.
    Ref<TLCQGBottomStatusView> makeBar()
    {
        bar = TLCQGBottomStatusView::qgBottomStatusViewWithSuperViewSize(CGSizeMake(320, 568));
        show(bar);
        return bar;
    }
    // Both times are in seconds. State 0 counts toBegin down and state 1 counts remain, so a test
    // can give the unused one a value that would show if it were picked by mistake.
    static Ref<TLMQGDetailGoodsInfoData> entry(int saleState, std::int64_t toBegin, std::int64_t remain)
    {
        auto goods = std::make_shared<TLMQGDetailGoodsInfoData>();
        goods->saleState = saleState;
        goods->toBeginTime = toBegin;
        goods->ramainTime = remain;
        return goods;
    }
    std::string caption() const { return bar->labTimeLabel->text(); }
    std::string title() const { return bar->btnQGStatus->currentTitle(); }
    bool enabled() const { return bar->btnQGStatus->isEnabled(); }
    std::string time() const { return bar->labTime->text(); }
    bool countdownShown() const { return UIDriver::isVisible(bar->labTime); }

    Ref<TLCQGBottomStatusView> bar;
};

TEST_F(TLCQGBottomStatusViewTest, EachSaleStateHasItsCaptionTitleAndAnOffButton)
{
    // counts tells whether the countdown label is visible. Only state 3, the ended sale, hides it;
    // state 9, which has no look of its own, still shows it.
    struct Case {
        int state;
        const char* caption;
        const char* title;
        bool counts;
    };
    const Case cases[] = {
        { 0, "距开始", "即将开抢", true },
        { 1, "距结束", "立即抢购", true },
        { 2, "距结束", "已抢光", true },
        { 3, "距开始", "已结束", false },
        { 9, "", "", true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.state);
        makeBar();
        // The bar is 53 high and sits on the bottom edge: 568 - 53 = 515.
        EXPECT_EQ(bar->frame(), CGRectMake(0, 515, 320, 53));
        EXPECT_EQ(title(), "即将开抢") << "before any entry";
        bar->setModelDetailGoodsInfo(entry(row.state, 100, 200));
        EXPECT_EQ(caption(), row.caption);
        EXPECT_EQ(title(), row.title);
        EXPECT_FALSE(enabled()) << "off until the stock answer";
        EXPECT_EQ(countdownShown(), row.counts);
        // Beside a countdown the button is on the right, centred in height: (53 - 36) / 2 = 8.5.
        // Without one it moves to the middle of the width, 320 / 2 = 160.
        if (row.counts)
            EXPECT_EQ(bar->btnQGStatus->frame(), CGRectMake(205, 8.5, 100, 36));
        else
            EXPECT_EQ(bar->btnQGStatus->center().x, 160) << "the ended look centres the button";
        bar->removeFromSuperview();
    }
}

TEST_F(TLCQGBottomStatusViewTest, TheStockAnswerDecidesTheButtonOnlyWhileOnSale)
{
    struct Case {
        int state;
        const char* stockState;
        std::optional<std::string> stockNum;
        const char* title;
        bool enabled;
    };
    // On sale the number has the last word: "5" gives a working button even after the state text
    // 暂不可送, and a missing number refuses just as "0" does. In states 0 and 2 no answer changes the
    // title or turns the button on.
    const Case cases[] = {
        { 1, "有货", "0", "暂不可送", false },
        { 1, "有货", "5", "立即抢购", true },
        { 1, "有货", "", "暂不可送", false },
        { 1, "有货", std::nullopt, "暂不可送", false },
        { 1, "暂不可送", "5", "立即抢购", true },
        { 0, "有货", "5", "即将开抢", false },
        { 0, "暂不可送", "0", "即将开抢", false },
        { 2, "有货", "5", "已抢光", false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.state) + " " + row.stockState + " " + row.stockNum.value_or("nothing"));
        makeBar();
        bar->setModelDetailGoodsInfo(entry(row.state, 100, 200));
        bar->setStrKuCun(row.stockState);
        // This has to be checked between the two setters, because on sale the number that follows
        // can turn the button on again.
        if (std::string(row.stockState) == "暂不可送") {
            EXPECT_FALSE(enabled()) << "the state text alone turns it off";
        }
        bar->setStrStockNum(row.stockNum);
        EXPECT_EQ(title(), row.title);
        EXPECT_EQ(enabled(), row.enabled);
        bar->removeFromSuperview();
    }
}

TEST_F(TLCQGBottomStatusViewTest, ShowsHoursUnderADayAndDaysFromOneDayOn)
{
    makeBar();
    bar->setModelDetailGoodsInfo(entry(1, 0, 3700));
    // The label drops the fraction of a second. A little under 3700 seconds is left once the entry
    // is shown, so it reads 3699: one hour, one minute and 39 seconds.
    EXPECT_EQ(time(), "01:01:39");
    Clock::advance(1);
    EXPECT_EQ(time(), "01:01:38");
    // State 0 counts the 90000 seconds to the start, not the 100 to the end. That is 25 hours, and
    // from 24 hours on only whole days are shown.
    bar->setModelDetailGoodsInfo(entry(0, 90000, 100));
    EXPECT_EQ(time(), "1天");
}

TEST_F(TLCQGBottomStatusViewTest, AtTheStartTheBarCountsTheEndInSecondsThenEnds)
{
    // The stock answer arrives here before the start, so the bar has to keep it and apply it when
    // the sale opens. With 暂不可送 the title changes to 立即抢购 but the button stays off.
    for (const char* stockState : { "有货", "暂不可送" }) {
        SCOPED_TRACE(stockState);
        makeBar();
        auto goods = entry(0, 3, 100);
        bar->setModelDetailGoodsInfo(goods);
        bar->setStrKuCun(stockState);
        bar->setStrStockNum("5");
        Clock::advance(1);
        EXPECT_EQ(caption(), "距开始");
        // 1.7 seconds are left here, shown as 1. The next tick leaves 0.7, and anything under one
        // second counts as reached.
        EXPECT_EQ(time(), "00:00:01");
        // Under a second left (0.7) is the start.
        Clock::advance(1);
        EXPECT_EQ(caption(), "距结束");
        EXPECT_EQ(title(), "立即抢购");
        // The bar changes the caller's own entry, so whoever else holds it also sees the sale as
        // open.
        EXPECT_EQ(goods->saleState, 1);
        EXPECT_EQ(enabled(), std::string(stockState) != "暂不可送");
        // The end is 100 seconds after the reply, 2 of them gone.
        EXPECT_EQ(time(), "00:01:37");
        Clock::advance(10);
        EXPECT_EQ(caption(), "距结束") << "still counting to the end";
        EXPECT_EQ(time(), "00:01:27");
        // 87.7 seconds were left, so 86 more leave 1.7 and the label still shows 1. One further
        // second leaves 0.7, which ends the sale and stops the timer.
        Clock::advance(86);
        EXPECT_EQ(time(), "00:00:01");
        Clock::advance(1);
        EXPECT_EQ(title(), "已结束");
        EXPECT_FALSE(countdownShown());
        EXPECT_FALSE(enabled());
        EXPECT_FALSE(bar->timer()->isStart());
        bar->removeFromSuperview();
    }
}

TEST_F(TLCQGBottomStatusViewTest, TheSameEntryShownAgainResumesWhereItsCountdownWas)
{
    makeBar();
    auto goods = entry(1, 0, 3700);
    bar->setModelDetailGoodsInfo(goods);
    Clock::advance(10);
    // Same values but a different object: progress belongs to the entry object and not to its
    // numbers, so this one starts again from 3700.
    bar->setModelDetailGoodsInfo(entry(1, 0, 3700));
    EXPECT_EQ(time(), "01:01:39") << "another entry starts afresh";
    bar->setModelDetailGoodsInfo(goods);
    // Ten seconds had run on this entry before it was replaced, and the clock stood still since,
    // so it goes on from 3689 and not from 3699.
    EXPECT_EQ(time(), "01:01:29");
    Clock::advance(1);
    EXPECT_EQ(time(), "01:01:28");
}

TEST_F(TLCQGBottomStatusViewTest, TheButtonRunsItsBlockOnlyWhenOnAndAReleasedBarStopsItsTimer)
{
    makeBar();
    int taps = 0;
    bar->blockBtn2QG = [&taps] { ++taps; };
    bar->setModelDetailGoodsInfo(entry(1, 0, 3700));
    UIDriver::tap(bar->btnQGStatus);
    // Before the stock answer the button is off, so the tap must not reach the block.
    EXPECT_EQ(taps, 0);
    bar->setStrKuCun("有货");
    bar->setStrStockNum("5");
    EXPECT_TRUE(UIDriver::tap(bar->btnQGStatus).ok());
    EXPECT_EQ(taps, 1);

    // Held weakly, so that the test itself does not keep the timer alive and spoil the check
    // below.
    WeakRef<NSTimer> tick = bar->timer()->timer();
    ASSERT_TRUE(tick.lock() && tick.lock()->isValid());
    bar->removeFromSuperview();
    WeakRef<TLCQGBottomStatusView> weakBar = bar;
    // The superview and this member are the references the test knows of. If the running timer
    // held the bar strongly, the bar would outlive both and weakBar would not expire.
    bar.reset();
    EXPECT_TRUE(weakBar.expired());
    EXPECT_TRUE(tick.expired() || !tick.lock()->isValid());
    // Lets two more seconds pass after the bar is gone; a timer still scheduled would fire into a
    // dead object here.
    Clock::advance(2);
}

}
