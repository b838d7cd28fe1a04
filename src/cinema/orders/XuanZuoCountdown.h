#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class NSTimer;
class TLBLabel;
class UIImage;
class UIImageView;
enum class NSTextAlignment;

// The count of the pay countdown widgets, once for the banner and the cell. The real countdown ticks every second
// on the main run loop in the common modes, so that it goes on while a table scrolls, and stops at zero; the other
// mode ticks in the default mode only and keeps telling zero until it is stopped. A pause remembers its moment, so
// that resuming takes the time spent away off the count. Main thread.
class XuanZuoCountdown : public NSObject {
    TULO_OBJECT(XuanZuoCountdown, NSObject)
public:
    // What a tick shows ("剩余支付时间…") and the news that the count reached zero.
    using ShowBlock = std::function<void(const std::string& text)>;
    using ExpiredBlock = std::function<void()>;

    ~XuanZuoCountdown() override;
    // `time` in seconds. The real countdown shows the time at once, and at 0 or less tells expiry at once.
    void start(std::int64_t time, bool isTrueDaoJishi, ShowBlock show, ExpiredBlock expired);
    void stopTimer();
    void startTimer();
    // Seconds as "%ld天%ld时%ld分%ld秒", dropping the larger units that are zero.
    static std::string getTime(std::int64_t seconds);

    // The parts both widgets are built of: a 15-point line of 13-point text across the screen at `y`, and the
    // banner's background stretched over the screen's width and 70 points.
    static Ref<TLBLabel> lineLabel(double y, const std::string& text, NSTextAlignment alignment);
    static Ref<UIImageView> background(const Ref<UIImage>& image);
    static double screenWidth();

    // A countdown that shows its time in the widget's `timeLabel` and tells the widget's delegate at zero when the
    // delegate listens; it holds the widget weakly. Instantiated where the widget's class is complete.
    template <class Widget>
    static Ref<XuanZuoCountdown> startFor(const Ref<Widget>& widget, std::int64_t time, bool isTrueDaoJishi)
    {
        auto countdown = std::make_shared<XuanZuoCountdown>();
        WeakRef<Widget> weakWidget = widget;
        countdown->start(
            time, isTrueDaoJishi,
            [weakWidget](const std::string& text) {
                if (auto strongWidget = weakWidget.lock())
                    strongWidget->timeLabel->setText(text);
            },
            [weakWidget] {
                auto strongWidget = weakWidget.lock();
                auto delegate = strongWidget ? strongWidget->delegate.lock() : nullptr;
                if (delegate && delegate->respondsToAlertViewShow())
                    delegate->alertViewShow();
            });
        return countdown;
    }

    Ref<NSTimer> daojishiTimer;
    std::int64_t timeCount { 0 };
    // Seconds since 1970 of the last pause; nothing before the first.
    std::optional<double> stopDate;

private:
    void createTimer();
    bool showLastTime();
    bool showLastTimeNull();
    // One step of the count: shows the time left and answers whether some is.
    bool tick();
    void dropTimer();

    ShowBlock _show;
    ExpiredBlock _expired;
};
