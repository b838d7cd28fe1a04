/*
 * Drives the reservation strip of a bottom bar through its phases on a clock that the tests
 * advance by hand. A page model gets phase ends counted from the current time, the bar is laid out
 * for it in a window, and the strip is taken from the bar. Advancing the clock runs the strip's
 * ticks. The fixture counts the notification posted when a phase ends, and the tests compare that
 * count with the title, the countdown and the state kept in the model.
 */
#include "src/promotions/TLFGDBottomYuYueQiangGouView.h"
#include "src/product/TLFGDBottomDaoJiShiView.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ReservationStripTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        observer = std::make_shared<NSObject>();
        // The block writes to the fixture through a plain pointer, so TearDown has to take the
        // observer out before the fixture goes.
        NSNotificationCenter::defaultCenter().addObserver(
            observer, TLFGDBottomYuYueQiangGouView::updateBottomViewNotification, nullptr,
            [this](const NSNotification&) { ++posted; });
    }
    void TearDown() override
    {
        NSNotificationCenter::defaultCenter().removeObserver(observer.get());
        window->setHidden(true);
    }

    // A page model whose reservation is in the state, each phase ending the seconds from now.
    static Ref<TLMPTGDModel> model(long long state, long long secondsLeft)
    {
        auto model = std::make_shared<TLMPTGDModel>();
        model->modelInventory = std::make_shared<TLMPTGDInventory>();
        model->modelInventory->itemInfo = std::make_shared<TLMPTGDInventoryItemInfo>();
        auto reserve = std::make_shared<TLMPTGDReserveInfo>();
        // The end times are whole seconds, so the fraction of the current time is dropped before
        // the offset is added.
        auto now = static_cast<long long>(std::floor(Clock::now()));
        reserve->reserveState = state;
        reserve->reserveDelayEndTime = now + secondsLeft;
        // The second phase ends a minute after the first: with secondsLeft 90 the ends lie 90 and
        // 150 seconds from now.
        reserve->rushBuyDelayEndTime = now + secondsLeft + 60;
        model->modelInventory->itemInfo->reserveInfo = reserve;
        return model;
    }

    // The strip of a bar laid out for the reservation, in the window.
    Ref<TLFGDBottomYuYueQiangGouView> strip(const Ref<TLMPTGDModel>& pageModel, long long mask)
    {
        bar = std::make_shared<TLFPTGDBottomView>();
        bar->initWithFrame(CGRectMake(0, 515, 320, 53), pageModel);
        bar->setupBottomViews(mask);
        window->addSubview(bar);
        window->layoutIfNeeded();
        // The cast gives null when the bar holds no strip of this type.
        return std::dynamic_pointer_cast<TLFGDBottomYuYueQiangGouView>(bar->viewYuYueQiangGou());
    }

    // Joins all visible texts of the timer view, so the result reads as one string however the
    // digits are split over labels.
    static std::string countdown(const Ref<TLFGDBottomYuYueQiangGouView>& view)
    {
        std::string shown;
        for (const auto& text : UIDriver::visibleTexts(view->viewTimer))
            shown += text;
        return shown;
    }

    Ref<UIWindow> window;
    Ref<TLFPTGDBottomView> bar;
    Ref<NSObject> observer;
    int posted { 0 };
};

TEST_F(ReservationStripTest, EachPhaseCountsDownThenMovesTheRecordOnOnce)
{
    auto pageModel = model(1, 90);
    auto view = strip(pageModel, 0x8204);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->labTitle->text(), "距开抢");
    // The strip skips one third of the left 44% and takes the other two thirds plus 28%: x is
    // about 46.93 and the width about 183.47.
    EXPECT_EQ(view->frame(), CGRectMake(320 * 0.44 / 3, 0, 2 * 320 * 0.44 / 3 + 0.28 * 320, 53));
    Clock::advance(1);
    EXPECT_EQ(countdown(view), "00:01:29");
    EXPECT_DOUBLE_EQ(view->viewTimer->frame().origin.x, (view->bounds().size.width - 20 * 3 - 14) / 2) << "centred";
    // With the second above this makes 90, exactly the first end.
    Clock::advance(89);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(pageModel->modelInventory->itemInfo->reserveInfo->reserveState, 2);
    Clock::advance(3);
    EXPECT_EQ(posted, 1) << "the tick stopped with the phase";

    bar->setupBottomViews(0x10204);
    EXPECT_EQ(view->labTitle->text(), "距结束");
    Clock::advance(1);
    // 94 seconds have passed since the model was made, so 150 - 94 leaves 56.
    EXPECT_EQ(countdown(view), "00:00:56");
    Clock::advance(60);
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(pageModel->modelInventory->itemInfo->reserveInfo->reserveState, 3);
    bar->setupBottomViews(0x20204);
    EXPECT_EQ(view->labTitle->text(), "已结束");
    EXPECT_FALSE(view->timerYuYueQiangGou);
}

TEST_F(ReservationStripTest, OtherStatesAndRepeatedStartsKeepOneTickAtMost)
{
    auto past = model(1, -5);
    auto view = strip(past, 0x8204);
    // If each start added a tick of its own, the end would be posted more than once.
    view->updateTimer();
    view->updateTimer();
    Clock::advance(1);
    EXPECT_EQ(posted, 1) << "an end already past turns the phase at the first tick, once";
    EXPECT_EQ(countdown(view), "00:00:00");

    for (long long state : { 0LL, 4LL }) {
        auto idle = model(state, 30);
        auto other = strip(idle, 0x8204);
        // A marker text that no phase uses shows that updateTimer leaves the title alone in these
        // states.
        other->labTitle->setText("原样");
        other->updateTimer();
        EXPECT_EQ(other->labTitle->text(), "原样");
        EXPECT_FALSE(other->timerYuYueQiangGou);
    }
}

}
