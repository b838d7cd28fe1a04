/*
 * Replaces a running tick timer with a new one that begins at the device's current time, and works
 * out the seconds left until an end time.
 */
#include "src/product/ProductCountdown.h"

#include "src/ui/controls/TLCTimer.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

namespace ProductCountdown {

Ref<TLCTimer> restart(const Ref<TLCTimer>& running, const WeakRef<TLDTimerDelegate>& delegate)
{
    if (running) {
        running->stopTimer();
        running->delegate.reset();
    }
    auto timer = std::make_shared<TLCTimer>();
    timer->delegate = delegate;
    timer->enumTimeShow = TLE_TimeShowType::ChineseUnits;
    timer->removeAllBeginTimes();
    NSDateFormatter format;
    format.setDateFormat("yyyyMMddHHmmss");
    timer->addBeginTime(format.stringFromDate(NSDate::date()), "yyyyMMddHHmmss");
    if (!timer->isStart())
        timer->startTimer();
    return timer;
}

long long secondsUntil(long long endMilliseconds)
{
    // Each side loses its fraction before the subtraction: an end of 1999 ms seen at 1.2 s gives 1
    // - 1 = 0.
    return endMilliseconds / 1000 - static_cast<long long>(NSDate::date().timeIntervalSince1970());
}

}
