/*
 * Drives a repeating one-second timer that calls the subclass's dealWithData, and supplies the
 * helpers a tick needs to read, rewrite and format the remaining seconds. The rows must be in
 * dataArray before start is called, because an empty list starts no timer.
 */
#include "src/home/activities/BrandSaleCountdown.h"

#include "src/home/activities/TLTimer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(BrandSaleCountdown)

namespace {

std::string paddedPart(std::int64_t value)
{
    auto text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

}

BrandSaleCountdown::~BrandSaleCountdown() { stop(); }

std::int64_t BrandSaleCountdown::delayEndTimeOf(const Json& row)
{
    return JsonField::longLongValue(row, "delayEndTime");
}

std::int64_t BrandSaleCountdown::activityTypeOf(const Json& row)
{
    return JsonField::longLongValue(row, "activityType");
}

// 3725 seconds give "剩01:02:05", 86400 give "剩1天", and 90000 give "剩2天" because the 3600 left over
// count as another day.
std::string BrandSaleCountdown::countdownText(std::int64_t seconds)
{
    auto days = seconds / 86400;
    auto rest = seconds % 86400;
    if (days >= 1)
        return "剩" + std::to_string(rest > 0 ? days + 1 : days) + "天";
    return "剩" + paddedPart(rest / 3600) + ":" + paddedPart((seconds % 3600) / 60) + ":" + paddedPart(seconds % 60);
}

void BrandSaleCountdown::start()
{
    if (dataArray.is_array())
        parserData();
}

void BrandSaleCountdown::parserData()
{
    // A timer that is still alive blocks a second one, which would make the seconds run down twice
    // as fast.
    if (!dataArray.is_array() || dataArray.empty() || _timer.lock())
        return;
    // The run loop keeps the timer and the timer its block, so a strong reference here would keep
    // the countdown alive and its destructor would never stop the timer.
    WeakRef<BrandSaleCountdown> weakSelf = self<BrandSaleCountdown>();
    auto timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->dealWithData();
    });
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    _timer = timer;
}

void BrandSaleCountdown::stop()
{
    if (auto timer = _timer.lock())
        timer->invalidate();
    _timer.reset();
}

bool BrandSaleCountdown::isRunning() const
{
    auto timer = _timer.lock();
    return timer && timer->isValid();
}

void BrandSaleCountdown::replaceDelayEndTime(size_t index, const std::string& text)
{
    Json copy = dataArray[index].is_object() ? dataArray[index] : Json::object();
    copy["delayEndTime"] = text;
    dataArray[index] = std::move(copy);
}
