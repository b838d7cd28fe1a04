/*
 * Runs a red strip that counts down to the start or the end of a rush sale. updateTimer takes the
 * reserve info from the product model and starts a timer in states 1 and 2; the ticks reach
 * tldOpDelayTime, which shows the time left. Once that runs out, it stops the timer, advances the
 * state in the reserve info it shares with the model and posts a notification. The strip does not
 * restart itself: the next state's title and countdown need another updateTimer call.
 */
#include "src/promotions/TLFGDBottomYuYueQiangGouView.h"

#include "src/product/TLFGDBottomDaoJiShiView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFGDBottomYuYueQiangGouView,
    TULO_METHOD("setModelPTGD:",
        [](TLFGDBottomYuYueQiangGouView& strip, const Values& arguments) {
            // A call by name without arguments passes a null model.
            strip.setModelPTGD(arguments.empty() ? nullptr : arguments[0].objectAs<TLMPTGDModel>());
            return Value();
        }),
    TULO_METHOD("updateTimer", [](TLFGDBottomYuYueQiangGouView& strip, const Values&) {
        strip.updateTimer();
        return Value();
    }))

namespace {

constexpr double stripTitleHeight = 26.5; // Points.
constexpr double stripCountdownHeight = 20;

}

TLFGDBottomYuYueQiangGouView::~TLFGDBottomYuYueQiangGouView() { stopTimer(); }

void TLFGDBottomYuYueQiangGouView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(232, 22, 37));
    setupMainViews();
}

void TLFGDBottomYuYueQiangGouView::setupMainViews()
{
    if (!labTitle) {
        labTitle = TLBLabel::getWithFrame(CGRectMake(0, 0, bounds().size.width, stripTitleHeight), "",
            UIColor::whiteColor(), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
        addSubview(labTitle);
    }
    if (!viewTimer) {
        viewTimer = std::make_shared<TLFGDBottomDaoJiShiView>();
        // Starts with no width; layoutSubviews centres the countdown by the width it has at that
        // time. At 120 points in a 200-point strip, x is 40.
        viewTimer->initWithFrame(CGRectMake(0, stripTitleHeight, 0, stripCountdownHeight), 0);
        viewTimer->setGoodsActivityType(0);
        addSubview(viewTimer);
    }
}

void TLFGDBottomYuYueQiangGouView::layoutSubviews()
{
    TLBView::layoutSubviews();
    double width = bounds().size.width;
    auto title = labTitle->frame();
    labTitle->setFrame(CGRectMake(0, title.origin.y, width, title.size.height));
    auto countdown = viewTimer->frame();
    viewTimer->setFrame(
        CGRectMake((width - countdown.size.width) / 2, countdown.origin.y, countdown.size.width, countdown.size.height));
}

void TLFGDBottomYuYueQiangGouView::stopTimer()
{
    // Clearing the pointer at the end makes a repeated call do nothing, so every path may call
    // this freely.
    if (!timerYuYueQiangGou)
        return;
    timerYuYueQiangGou->stopTimer();
    timerYuYueQiangGou->delegate.reset();
    timerYuYueQiangGou = nullptr;
}

void TLFGDBottomYuYueQiangGouView::updateTimer()
{
    const auto* item = modelPTGD && modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo.get() : nullptr;
    modelReserveInfo = item ? item->reserveInfo : nullptr;
    // Comes before the tests below, so a model without reserve info, or one in another state,
    // leaves no earlier timer running.
    stopTimer();
    if (!modelReserveInfo)
        return;
    switch (modelReserveInfo->reserveState) {
    case 1:
        labTitle->setText("距开抢");
        break;
    case 2:
        labTitle->setText("距结束");
        break;
    case 3:
        labTitle->setText("已结束");
        return;
    default:
        return;
    }
    timerBeginWithserverTime(static_cast<double>(modelReserveInfo->reserveRushBuyServerDate));
}

void TLFGDBottomYuYueQiangGouView::timerBeginWithserverTime(double)
{
    timerYuYueQiangGou = std::make_shared<TLCTimer>();
    timerYuYueQiangGou->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFGDBottomYuYueQiangGouView>());
    timerYuYueQiangGou->enumTimeShow = TLE_TimeShowType::ChineseUnits;
    timerYuYueQiangGou->removeAllBeginTimes();
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyyMMddHHmmss");
    // The begin time is the device's current time as text, so the pattern passed here must equal
    // the formatter's.
    timerYuYueQiangGou->addBeginTime(formatter.stringFromDate(NSDate::date()), "yyyyMMddHHmmss");
    if (!timerYuYueQiangGou->isStart())
        timerYuYueQiangGou->startTimer();
}

void TLFGDBottomYuYueQiangGouView::tldOpDelayTime(const std::vector<double>&)
{
    if (!modelReserveInfo)
        return;
    // Keeps the strip alive to the end of the tick, even if stopping the timer or an observer of
    // the notification drops the last other reference.
    auto protectedSelf = self<TLFGDBottomYuYueQiangGouView>();
    long long state = modelReserveInfo->reserveState;
    if (state == 3) {
        stopTimer();
        return;
    }
    if (state != 1 && state != 2)
        return;
    auto end = state == 1 ? modelReserveInfo->reserveDelayEndTime : modelReserveInfo->rushBuyDelayEndTime;
    auto left = saturatingCast<long long>(static_cast<double>(end) - Clock::now());
    viewTimer->setupTime(left);
    // Centres the countdown again at once, in case the new time changed its width.
    setNeedsLayout();
    layoutIfNeeded();
    if (left > 0)
        return;
    // The order matters: an observer may call updateTimer during the post. It must find the new
    // state, 1 having become 2 or 2 become 3, and a stop placed after the post would end the timer
    // it had just started.
    stopTimer();
    modelReserveInfo->reserveState = state + 1;
    NSNotificationCenter::defaultCenter().postNotificationName(updateBottomViewNotification);
}
