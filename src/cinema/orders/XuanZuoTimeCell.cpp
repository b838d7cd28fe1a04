/*
 * Lays out the pay countdown as a table cell and leaves the counting to a shared countdown object,
 * which writes to the time label and tells the delegate at zero. The timer methods and getters
 * forward to it and need the five-argument initWithStyle() to have run.
 */
#include "src/cinema/orders/XuanZuoTimeCell.h"

#include "src/cinema/orders/XuanZuoCountdown.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(XuanZuoTimeCell)

void XuanZuoTimeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, std::int64_t time,
    const WeakRef<XuanZuoTimeCelldelegate>& delegate, bool isTrueDaoJishi)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    this->delegate = delegate;
    setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(XuanZuoCountdown::background(UIImage::imageNamed("bg03_1.png")));
    // Not kept in a field, as its text does not change after this.
    contentView()->addSubview(XuanZuoCountdown::lineLabel(15, "订单已提交成功，请尽快付款", NSTextAlignment::Center));
    timeLabel = XuanZuoCountdown::lineLabel(35, "剩余支付时间:", NSTextAlignment::Center);
    contentView()->addSubview(timeLabel);

    // Starts last: a real countdown writes to timeLabel, and may tell the delegate, before this
    // call returns.
    _countdown = XuanZuoCountdown::startFor(self<XuanZuoTimeCell>(), time, isTrueDaoJishi);
}

void XuanZuoTimeCell::stopTimer() { _countdown->stopTimer(); }

void XuanZuoTimeCell::startTimer() { _countdown->startTimer(); }

const Ref<NSTimer>& XuanZuoTimeCell::daojishiTimer() const { return _countdown->daojishiTimer; }

std::int64_t XuanZuoTimeCell::timeCount() const { return _countdown->timeCount; }

std::optional<double> XuanZuoTimeCell::stopDate() const { return _countdown->stopDate; }
