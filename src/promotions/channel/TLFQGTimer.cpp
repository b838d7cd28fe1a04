/*
 * Feeds one begin time to a TLCTimer and passes its ticks on to the delegate as elapsed seconds
 * and text. The rest time must be stored before the timer starts, since the ticks read it.
 */
#include "src/promotions/channel/TLFQGTimer.h"

#include "src/promotions/channel/TLFQGSYViewModel.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGTimer)

TLFQGTimer::~TLFQGTimer()
{
    if (timer)
        timer->stopTimer();
}

void TLFQGTimer::initTimerWithStarDate(
    const std::string& startDate, const std::string& serverTime, const std::string& restTime)
{
    strRestTime = restTime;
    NSDateFormatter formatter;
    formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
    auto server = formatter.dateFromString(serverTime);
    // A device at 10:00:05 with a server time of 10:00:00 starts the count at 5 seconds.
    double offset = server ? NSDate::date().timeIntervalSinceDate(*server) : 0;
    initTimerWithBegainTime(startDate, offset);
}

void TLFQGTimer::initTimerWithBegainTime(const std::string& beginTime, double passTimeSeconds)
{
    if (!timer) {
        timer = std::make_shared<TLCTimer>();
        timer->delegate = self<TLFQGTimer>();
        timer->enumTimeShow = TLE_TimeShowType::Clock;
    }
    // Old begin times must go first, because a tick reads only the front entry.
    timer->removeAllBeginTimes();
    timer->addBeginTime(beginTime, TLFQGSYViewModel::dateFormat, passTimeSeconds);
    if (!timer->isStart())
        timer->startTimer();
}

void TLFQGTimer::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    if (elapsedSeconds.empty() || !timer)
        return;
    // Keeps this object alive if the delegate drops it during the callback.
    auto protectedSelf = self<TLFQGTimer>();
    auto elapsed = static_cast<long long>(elapsedSeconds.front());
    long long rest = std::strtoll(strRestTime.c_str(), nullptr, 10);
    auto text = timer->timeHas(std::strtod(strRestTime.c_str(), nullptr), 0.3, 0);
    // With a rest of 10, the tick at 10 leaves the timer running and the one at 11 stops it, but
    // both reach the delegate.
    if (rest < elapsed)
        timer->stopTimer();
    if (auto target = delegate.lock())
        target->callBackPassTime(elapsed, text);
}
