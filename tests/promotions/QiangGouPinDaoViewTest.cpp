/*
 * Checks the rush-buy floor of the home page: its countdown, its strip of goods, its promotion
 * link and the cell that hosts it. Time comes from the test clock and from a server time kept in
 * the user defaults, from which the floor works out how much of delayTime is left. Taps and drags
 * reach the test as numbers through one block. The tests read the view's fields directly, so a
 * renamed field breaks them.
 */
#include "src/promotions/TLFSYQiangGouGoodsCell.h"
#include "src/promotions/TLFSYQiangGouPinDaoView.h"
#include "src/promotions/TLFSYQiangGouTimeView.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMRushBuyTemplet.h"
#include "src/home/floors/TLFSYControlView.h"
#include "src/home/floors/TLFSYQiangGouPinDaoCell.h"

#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class RushBuyFloorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is made, because its frame comes from the screen bounds.
        DeviceProfile::shared().screenWidth = 375;
        DeviceProfile::shared().screenHeight = 667;
        // The stored server time outlasts a test, so it is removed here and again in TearDown; a
        // leftover would shorten the next countdown.
        TLBTool::removeNSUserDefaultsDataForKey(TLFSYQiangGouPinDaoView::serverTimeKey);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        view = TLBView::getWithFrame<TLFSYQiangGouPinDaoView>(CGRectMake(0, 0, 375, 168));
        window->addSubview(view);
        view->setTapViewBlock([this](long long index) { taps.push_back(index); });
    }
    void TearDown() override
    {
        TLBTool::removeNSUserDefaultsDataForKey(TLFSYQiangGouPinDaoView::serverTimeKey);
        window->setHidden(true);
        WebImageDownloader::shared().resetForTesting();
        DeviceProfile::resetForTesting();
    }

    // Writes the time with the view's own key and format. A positive argument lies in the past and
    // shortens the countdown by that many seconds.
    static void storeServerTime(double secondsAgo)
    {
        NSDateFormatter formatter;
        formatter.setDateFormat(TLFSYQiangGouPinDaoView::serverTimeFormat);
        TLBTool::setNSUserDefaultsValue(formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(-secondsAgo)),
            TLFSYQiangGouPinDaoView::serverTimeKey);
    }

    // The goods differ by index so that a test can tell them apart: entry 2 has the price "3" and
    // "仅剩2件". The first entry alone has a discount. delayTime is in seconds, and an empty promo
    // means a floor without a link.
    static Ref<TLMPromsCMSTempletItem> rushBuyFloor(
        long long delayTime, size_t goodsCount, const std::string& promo = "")
    {
        auto item = std::make_shared<TLMPromsCMSTempletItem>();
        item->templetCode = "rushBuyTemplet";
        item->templetPromo = promo;
        item->rushBuyTemplet = std::make_shared<TLMRushBuyTemplet>();
        item->rushBuyTemplet->rondaName = "10点场";
        item->rushBuyTemplet->delayTime = delayTime;
        item->rushBuyTemplet->goodsList.clear();
        for (size_t i = 0; i < goodsCount; ++i) {
            auto goods = std::make_shared<TLMGoodsListItem>();
            goods->goodsBean = std::make_shared<TLMGoodsBean>();
            goods->goodsBean->priceBean = std::make_shared<TLMPriceBean>();
            goods->goodsBean->priceBean->skuRushBuyPrice = std::to_string(i + 1);
            goods->goodsBean->priceBean->discountRate = i == 0 ? "5折" : "";
            goods->goodsBean->priceBean->remainNumDesc = "仅剩" + std::to_string(i) + "件";
            item->rushBuyTemplet->goodsList.push_back(goods);
        }
        return item;
    }

    std::string shownTime() const
    {
        auto& time = *view->timeView_;
        return time.labHour_->text() + ":" + time.labMin_->text() + ":" + time.labSecond_->text();
    }

    Ref<UIWindow> window;
    Ref<TLFSYQiangGouPinDaoView> view;
    std::vector<long long> taps;
};

}

// The time left is delayTime minus the age of the server time, 3700 - 100 = 3600 s here. The boxes
// are first written on a tick, so they stay at zero until a second has passed and then show 3599 s
// as 00:59:59.
TEST_F(RushBuyFloorTest, TheCountdownRunsFromTheServerTimeAndStopsAtZero)
{
    storeServerTime(100);
    view->handleModel(rushBuyFloor(3700, 1));
    EXPECT_EQ(shownTime(), "00:00:00") << "the boxes start at zero";
    Clock::advance(1);
    EXPECT_EQ(shownTime(), "00:59:59");
    Clock::advance(1);
    EXPECT_EQ(shownTime(), "00:59:58") << "once a second";
    // 3598 s were left, so this goes 2 s past the end. The boxes must stop at zero and not run
    // below it.
    Clock::advance(3600);
    EXPECT_EQ(shownTime(), "00:00:00");
    EXPECT_FALSE(view->timer_) << "the countdown stops at zero";

    // A fresh model, because the view ignores one it already shows.
    auto again = rushBuyFloor(3700, 1);
    TLBTool::removeNSUserDefaultsDataForKey(TLFSYQiangGouPinDaoView::serverTimeKey);
    view->handleModel(again);
    // With no age to subtract, 3700 - 1 = 3699 s are left, which is 01:01:39.
    Clock::advance(1);
    EXPECT_EQ(shownTime(), "01:01:39") << "without a server time the countdown starts now";

    // Text that cannot be parsed is treated like a missing time: 7200 - 1 s is 01:59:59.
    TLBTool::setNSUserDefaultsValue("not a time", TLFSYQiangGouPinDaoView::serverTimeKey);
    view->handleModel(rushBuyFloor(7200, 1));
    Clock::advance(1);
    EXPECT_EQ(shownTime(), "01:59:59") << "an unreadable server time counts as now";

    // After one second 999 full hours are left, more than two digits can hold, and the box shows
    // 99.
    view->handleModel(rushBuyFloor(1000 * 3600, 1));
    Clock::advance(1);
    EXPECT_EQ(view->timeView_->labHour_->text(), "99");
}

TEST_F(RushBuyFloorTest, NoCountdownWithoutTimeAndTheSameModelChangesNothing)
{
    view->handleModel(rushBuyFloor(0, 1));
    Clock::advance(2);
    EXPECT_EQ(shownTime(), "00:00:00");
    // Either no timer at all or one that is not started is accepted.
    EXPECT_FALSE(view->timer_ && view->timer_->isStart());

    storeServerTime(0);
    auto model = rushBuyFloor(60, 1);
    view->handleModel(model);
    Clock::advance(10);
    EXPECT_EQ(shownTime(), "00:00:50");
    view->handleModel(model);
    Clock::advance(1);
    EXPECT_EQ(shownTime(), "00:00:49") << "the same model does not restart the countdown";

    // A weak reference, so the test itself does not keep the timer alive. The window and the
    // fixture both hold the view, so it has to leave both before it can go. A timer that held the
    // view strongly would keep the pair alive and fail the check.
    WeakRef<TLCTimer> timer = view->timer_;
    window->setHidden(true);
    view->removeFromSuperview();
    view.reset();
    EXPECT_TRUE(timer.expired()) << "the countdown goes with the view";
}

// One block reports three kinds of action by number: 0 for the link, the row plus one for goods,
// and 999 for a drag past the end. The offset of one keeps the first goods apart from the link.
TEST_F(RushBuyFloorTest, TheFloorReportsTheLinkTheGoodsAndADragPastTheEnd)
{
    view->handleModel(rushBuyFloor(0, 6));
    EXPECT_FALSE(view->contrlProms_) << "no promotion text, no link";
    view->handleModel(rushBuyFloor(0, 6, "更多抢购"));
    ASSERT_TRUE(view->contrlProms_);
    // The link starts at half of 375 and ends at 187.5 + 177.5 = 365, 10 points from the right
    // edge.
    EXPECT_EQ(view->contrlProms_->frame(), CGRectMake(187.5, 10, 177.5, 20));
    // Laid out first, so that the tap and the cell lookups below work with final frames.
    window->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(view->contrlProms_));
    // Row 2 is the third entry, so its tap is reported as 3.
    auto goods = std::dynamic_pointer_cast<TLFSYQiangGouGoodsCell>(
        view->collectionView_->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->labPrice_->text(), "￥3");
    EXPECT_EQ(goods->labNumDesc_->text(), "仅剩2件");
    EXPECT_TRUE(goods->labZheKou_->isHidden());
    ASSERT_TRUE(UIDriver::tap(goods));

    auto first = std::dynamic_pointer_cast<TLFSYQiangGouGoodsCell>(
        view->collectionView_->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_FALSE(first->labZheKou_->isHidden());
    EXPECT_GT(first->labZheKou_->frame().size.width, 6);

    auto strip = view->collectionView_;
    // The largest normal scroll offset. Dragging 40 points further pulls the strip past its end.
    double end = strip->contentSize().width - strip->bounds().size.width;
    ASSERT_TRUE(UIDriver::drag(strip, CGPointMake(-(end + 40), 0)));
    EXPECT_EQ(taps, (std::vector<long long> { 0, 3, 999 }));
}

// The cell class is looked up by its name as a string, so renaming the class breaks this lookup
// without a compile error.
TEST_F(RushBuyFloorTest, TheHomeCellHostsTheFloorByName)
{
    auto size = TLFSYBaseCell::sizeOfCellClass("TLFSYQiangGouPinDaoCell", nullptr);
    EXPECT_EQ(size, CGSizeMake(375, 168));
    auto cell = std::make_shared<TLFSYQiangGouPinDaoCell>();
    cell->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    auto hosted = std::dynamic_pointer_cast<TLFSYQiangGouPinDaoView>(cell->pinDaoView());
    ASSERT_TRUE(hosted);
    std::vector<long long> cellTaps;
    cell->handleModel(rushBuyFloor(0, 2, "更多"));
    // Set after the model, so the cell has to pass a late block on to the floor it hosts.
    cell->setTapViewBlock([&cellTaps](long long index) { cellTaps.push_back(index); });
    EXPECT_EQ(hosted->labTitle_->text(), "10点场");
    // The handler is called directly since the cell is in no window. The link exists because the
    // floor was given a promotion text.
    hosted->controlPromsClicked(*hosted->contrlProms_);
    EXPECT_EQ(cellTaps, std::vector<long long> { 0 });
}
