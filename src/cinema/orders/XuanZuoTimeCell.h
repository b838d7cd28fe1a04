/*
 * Declares a table cell that shows a pay countdown and the delegate it tells at zero.
 */
#pragma once

#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <optional>
#include <string>

class NSTimer;
class TLBLabel;
class XuanZuoCountdown;

class XuanZuoTimeCelldelegate {
public:
    virtual ~XuanZuoTimeCelldelegate() = default;
    // Must be overridden to return true as well, or alertViewShow() is not called.
    virtual bool respondsToAlertViewShow() const { return false; }
    virtual void alertViewShow() { }
};

// The same countdown as a 70-point table row, both lines centred and without an icon. Main thread.
class XuanZuoTimeCell : public UITableViewCell {
    TULO_OBJECT(XuanZuoTimeCell, UITableViewCell)
public:
    static constexpr double height = 70;

    using UITableViewCell::initWithStyle;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, std::int64_t time,
        const WeakRef<XuanZuoTimeCelldelegate>& delegate, bool isTrueDaoJishi);
    void stopTimer();
    void startTimer();
    const Ref<NSTimer>& daojishiTimer() const;
    // Falls below zero in the mode that keeps ticking after expiry.
    std::int64_t timeCount() const;
    // Empty before the first pause; resuming does not clear it.
    std::optional<double> stopDate() const;

    // Public, like timeLabel, because the countdown's callbacks use both directly.
    WeakRef<XuanZuoTimeCelldelegate> delegate;
    Ref<TLBLabel> timeLabel;

private:
    Ref<XuanZuoCountdown> _countdown;
};
