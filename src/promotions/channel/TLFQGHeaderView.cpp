/*
 * Shows a slot's state and counts its time down. refreshDataWithTimeState turns the target into a
 * number of seconds in strRestTime and starts the timer; each tick then arrives in
 * callBackPassTime, which subtracts the elapsed seconds and passes the rest to
 * updateRightViewStatusWithDelayEndTime. That method alone decides between clock, long-wait text
 * and ended text while a slot is not over. strTimeState must be set before it runs, because the
 * wording depends on it.
 */
#include "src/promotions/channel/TLFQGHeaderView.h"

#include "src/promotions/channel/TLFQGSYViewModel.h"

#include "src/foundation/TLComUtil.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCTimeLabel.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <cstdio>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGHeaderView)

namespace {

double headerScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// Also used to right-align the label: once the countdown is over it sits 10 points from the
// screen's edge.
constexpr double timeDesWidth = 34;

std::string headerNowText()
{
    NSDateFormatter formatter;
    formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
    return formatter.stringFromDate(NSDate::date());
}

Ref<TLBLabel> headerLabel(const CGRect& frame, double fontSize, bool hidden)
{
    auto label = TLBLabel::getWithFrame(frame);
    label->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setHidden(hidden);
    return label;
}

// Whole seconds from the server time to now by the device clock, as the header's timer counts them; 0 when the
// server time cannot be read.
long long secondsSinceServerTime(const std::string& serverTime)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
    auto server = formatter.dateFromString(serverTime);
    return server ? static_cast<long long>(NSDate::date().timeIntervalSinceDate(*server)) : 0;
}

void placeX(UIView& view, double x)
{
    auto frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}

}

void TLFQGHeaderView::initWithFrame(const CGRect& frame) { initWithFrame(frame, false); }

void TLFQGHeaderView::initWithFrame(const CGRect& frame, bool needRecordTime)
{
    UIView::initWithFrame(frame);
    double width = headerScreenWidth();
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 0, width, height));
    strip->setBackgroundColor(UIColor::whiteColor());
    addSubview(strip);
    labTitle = headerLabel(CGRectMake(10, 0, 120, height), 14, false);
    labTitle->setText("");
    strip->addSubview(labTitle);
    // The description, date and clock start hidden, so the right side stays blank until
    // refreshDataWithTimeState supplies a state.
    labTimeDes = headerLabel(CGRectMake(width - 116, 0, timeDesWidth, height), 11, true);
    strip->addSubview(labTimeDes);
    labDate = headerLabel(CGRectMake(width - 90, 0, 80, height), 11, true);
    strip->addSubview(labDate);
    labelTime = std::make_shared<TLCTimeLabel>();
    labelTime->initWithFrame(CGRectMake(width - 75, 7.5, 50, 15));
    labelTime->setHidden(true);
    // Before any header has ticked the shared text is empty, and an empty text would blank the hours field.
    auto& recorded = TLFQGSYViewModel::shareInstance()->strCountDown;
    if (needRecordTime && !recorded.empty())
        labelTime->setText(recorded);
    strip->addSubview(labelTime);
    timer = std::make_shared<TLFQGTimer>();
    timer->delegate = self<TLFQGHeaderView>();
}

void TLFQGHeaderView::refreshDataWithTimeState(
    const std::string& timeState, const std::string& starDate, const std::string& serverTime)
{
    // Stored first, as the layout call at the end and later ticks both read it.
    strTimeState = timeState;
    // A colon marks a date text; anything else that is not empty is read as a number of seconds.
    if (!starDate.empty() && starDate.find(':') != std::string::npos) {
        NSDateFormatter formatter;
        formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
        auto target = formatter.dateFromString(starDate).value_or(NSDate());
        auto server = formatter.dateFromString(serverTime).value_or(NSDate::date());
        char text[64];
        // One second is added to the difference. A target of 12:00:00 with a server time of
        // 11:00:00 gives "3601.000000", and strtoll later reads 3601 and stops at the decimal
        // point.
        std::snprintf(text, sizeof text, "%f", target.timeIntervalSinceDate(server) + 1);
        strRestTime = text;
        strStartDate = starDate;
    } else if (!starDate.empty()) {
        // "7200" becomes "7201". Text without a leading number counts as 0 and becomes "1", and
        // the saturating add keeps the largest value from overflowing.
        strRestTime = std::to_string(saturatingAdd(std::strtoll(starDate.c_str(), nullptr, 10), 1LL));
        strStartDate = headerNowText();
    } else {
        strRestTime = "0";
        strStartDate = headerNowText();
    }
    double width = headerScreenWidth();
    if (timeState == TLFQGSYViewModel::timeStateOver) {
        labTitle->setText("往期精品回顾");
        strSubTitle = "已结束";
    } else if (timeState == TLFQGSYViewModel::timeStateRunning) {
        labTitle->setText("抢购进行时");
        strSubTitle = "距结束";
    } else if (timeState == TLFQGSYViewModel::timeStateComing) {
        labTitle->setText("开抢倒计时");
        strSubTitle = "距开始";
    } else {
        labTitle->setText("");
        strSubTitle.clear();
    }
    labTimeDes->setText(strSubTitle);
    // A finished slot needs no countdown: its label moves to the right edge and the timer is not
    // started.
    if (timeState == TLFQGSYViewModel::timeStateOver) {
        labTimeDes->setHidden(false);
        labelTime->setHidden(true);
        labDate->setHidden(true);
        placeX(*labTimeDes, width - timeDesWidth - 10);
        return;
    }
    // Undoes the shift to the right edge that a finished state may have left.
    placeX(*labTimeDes, width - 116);
    timer->initTimerWithStarDate(strStartDate, serverTime, strRestTime);
    // The shared elapsed seconds and text belong to whichever header ticked last, often another slot's page
    // with another target: this countdown is shown from its own page's server time at once.
    updateRightViewStatusWithDelayEndTime(
        saturatingSubtract(std::strtoll(strRestTime.c_str(), nullptr, 10), secondsSinceServerTime(serverTime)), true);
}

void TLFQGHeaderView::callBackPassTime(long long passTime, const std::string& countText)
{
    // A timer started for an earlier state may still tick after the slot is over; such ticks must
    // not change the label or the shared values.
    if (strTimeState == TLFQGSYViewModel::timeStateOver)
        return;
    // The block below is the owner's code and may release this header, which is still used
    // afterwards.
    auto protectedSelf = self<TLFQGHeaderView>();
    auto shared = TLFQGSYViewModel::shareInstance();
    shared->passTime = passTime;
    shared->strCountDown = countText;
    // Taken from the full rest each time, not counted down step by step. With 3601 in strRestTime
    // and 5 seconds passed the rest is 3596.
    long long rest = saturatingSubtract(std::strtoll(strRestTime.c_str(), nullptr, 10), passTime);
    // The test is for exactly -1, so later ticks with -2 and below do not call the owner again.
    // With a rest of 10, second 10 still shows zero and second 11 runs the block.
    if (rest == -1 && blockDelayEndTime)
        blockDelayEndTime(-1, passTime);
    updateRightViewStatusWithDelayEndTime(rest, true);
}

void TLFQGHeaderView::updateRightViewStatusWithDelayEndTime(long long delayEndTime, bool needUpdateTime)
{
    double width = headerScreenWidth();
    // Zero still counts as running; the ended wording begins at -1. A state other than coming or
    // running keeps the text it has.
    if (delayEndTime < 0) {
        labTimeDes->setHidden(false);
        labelTime->setHidden(true);
        labDate->setHidden(true);
        if (strTimeState == TLFQGSYViewModel::timeStateComing)
            labTimeDes->setText("已开始");
        else if (strTimeState == TLFQGSYViewModel::timeStateRunning)
            labTimeDes->setText("已结束");
        placeX(*labTimeDes, width - timeDesWidth - 10);
        return;
    }
    // Position and wording are set again on every call, because an earlier call may have switched
    // them to the ended form.
    placeX(*labTimeDes, width - 116);
    if (strTimeState == TLFQGSYViewModel::timeStateComing)
        labTimeDes->setText("距开始");
    else if (strTimeState == TLFQGSYViewModel::timeStateRunning)
        labTimeDes->setText("距结束");
    // Exactly 259200 seconds still shows the clock; 259201 switches to the long-wait text.
    if (delayEndTime > threeDaysSeconds) {
        labTimeDes->setHidden(true);
        labelTime->setHidden(true);
        labDate->setHidden(false);
        // The subtitle is part of this text because the description label beside it is hidden
        // here.
        labDate->setText(strSubTitle + " 3天以上");
        return;
    }
    labTimeDes->setHidden(false);
    labelTime->setHidden(false);
    labDate->setHidden(true);
    // Without needUpdateTime the layout changes but the clock keeps its old text.
    if (needUpdateTime)
        labelTime->setText(TLComUtil::dateFromTimeinv(static_cast<double>(delayEndTime), TLE_TimeShowType::Clock));
}
