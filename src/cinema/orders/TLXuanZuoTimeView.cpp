/*
 * Builds a banner whose two text lines and icon are centred as one group, then hands the counting
 * to a countdown object that writes into the banner's time label. The countdown reaches the banner
 * through a weak reference, and expiry goes from it to the delegate. The timer methods and getters
 * merely forward to that object, so they need the four-argument initWithFrame() to have run.
 */
#include "src/cinema/orders/TLXuanZuoTimeView.h"

#include "src/cinema/orders/XuanZuoCountdown.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLXuanZuoTimeView)

namespace {

constexpr const char* hintText = "订单已提交成功，请尽快付款";
constexpr double iconSide = 37;
constexpr double iconGap = 10;

}

void TLXuanZuoTimeView::initWithFrame(
    const CGRect& frame, std::int64_t time, const WeakRef<XuanZuoTimeViewdelegate>& delegate, bool isTrueDaoJishi)
{
    UIView::initWithFrame(frame);
    this->delegate = delegate;
    setBackgroundColor(UIColor::clearColor());
    addSubview(XuanZuoCountdown::background(UIImage::imageNamed("bg03_1")));

    hintLabel = XuanZuoCountdown::lineLabel(15, hintText, NSTextAlignment::Left);
    timeLabel = XuanZuoCountdown::lineLabel(35, "剩余支付时间:", NSTextAlignment::Left);
    double width = XuanZuoCountdown::screenWidth();
    double hintWidth = TextMetrics::sizeWithFont(hintText, UIFont::systemFontOfSize(13)).width;
    // Centres icon, gap and hint as one group, measuring the hint in the 13-point font lineLabel()
    // uses. On a 375-point screen with a hint 169 wide, iconX is (375 - 169 - 10 - 37) / 2 = 79.5
    // and the labels start at 126.5.
    double iconX = (width - hintWidth - iconGap - iconSide) / 2;
    leftImageView = std::make_shared<UIImageView>();
    leftImageView->initWithFrame(CGRectMake(iconX, 10, iconSide, iconSide));
    leftImageView->setImage(
        UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("order_success", "png")));
    addSubview(leftImageView);
    double labelX = iconX + iconSide + iconGap;
    for (auto& label : { hintLabel, timeLabel }) {
        auto labelFrame = label->frame();
        label->setFrame(CGRectMake(labelX, labelFrame.origin.y, width - labelX, labelFrame.size.height));
        addSubview(label);
    }

    // Comes last because a real countdown calls back before startFor() returns: it writes to
    // timeLabel and, at 0 or less, looks up the delegate. Both must be set by now.
    _countdown = XuanZuoCountdown::startFor(self<TLXuanZuoTimeView>(), time, isTrueDaoJishi);
}

void TLXuanZuoTimeView::setLeftImageViewHidden(bool hidden)
{
    leftImageView->setHidden(hidden);
    // Showing the icon leaves the labels as they are, so lines centred by an earlier hide stay
    // centred.
    if (!hidden)
        return;
    double width = XuanZuoCountdown::screenWidth();
    for (auto& label : { hintLabel, timeLabel }) {
        auto labelFrame = label->frame();
        label->setFrame(CGRectMake(0, labelFrame.origin.y, width, labelFrame.size.height));
        label->setTextAlignment(NSTextAlignment::Center);
    }
}

void TLXuanZuoTimeView::stopTimer() { _countdown->stopTimer(); }

void TLXuanZuoTimeView::startTimer() { _countdown->startTimer(); }

// Refers to the countdown's own field, which turns null on a pause or when the real countdown
// expires; copy the Ref to keep hold of a timer.
const Ref<NSTimer>& TLXuanZuoTimeView::daojishiTimer() const { return _countdown->daojishiTimer; }

std::int64_t TLXuanZuoTimeView::timeCount() const { return _countdown->timeCount; }

std::optional<double> TLXuanZuoTimeView::stopDate() const { return _countdown->stopDate; }
