#pragma once

#include "platform/ui/UIView.h"

#include <cstdint>
#include <optional>

class NSTimer;
class TLBLabel;
class UIImageView;
class XuanZuoCountdown;

class XuanZuoTimeViewdelegate {
public:
    virtual ~XuanZuoTimeViewdelegate() = default;
    virtual bool respondsToAlertViewShow() const { return false; }
    // The count reached zero.
    virtual void alertViewShow() { }
};

// The 70-point banner under the navigation bar that counts down how long an unpaid order stays payable: a hint
// line, the time left and an icon its owner may hide. The owner pauses it in the background and on leaving, and
// resumes it after; the banner holds its delegate weakly. Main thread.
class TLXuanZuoTimeView : public UIView {
    TULO_OBJECT(TLXuanZuoTimeView, UIView)
public:
    static constexpr double height = 70;

    using UIView::initWithFrame;
    // `time` in seconds; the flag chooses the real countdown. A real countdown of 0 or less tells its delegate
    // while it is being built.
    void initWithFrame(
        const CGRect& frame, std::int64_t time, const WeakRef<XuanZuoTimeViewdelegate>& delegate, bool isTrueDaoJishi);
    void stopTimer();
    void startTimer();
    // Hiding the icon centres both lines across the width; showing it only shows it again.
    void setLeftImageViewHidden(bool hidden);
    const Ref<NSTimer>& daojishiTimer() const;
    std::int64_t timeCount() const;
    std::optional<double> stopDate() const;

    WeakRef<XuanZuoTimeViewdelegate> delegate;
    Ref<TLBLabel> hintLabel;
    Ref<TLBLabel> timeLabel;
    Ref<UIImageView> leftImageView;

private:
    Ref<XuanZuoCountdown> _countdown;
};
