/*
 * Counts a list of goods down with a repeating one-second timer on the main run loop and reports
 * removals and finished ticks to a weakly held delegate. The owner fills dataArray and calls
 * start; each firing runs dealWithData, which rewrites the times and stops the timer once the list
 * is empty. The times live in the goods entries themselves, so getUpdateTimeWithRow reads what the
 * last tick stored.
 */
#include "src/home/activities/TLTimer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLTimer)

namespace {

// 7 becomes "07" and 12 stays "12". Callers pass zero or more.
std::string twoDigits(long long value)
{
    auto text = std::to_string(value);
    return value <= 9 ? "0" + text : text;
}

}

TLTimer::~TLTimer() { stop(); }

std::int64_t TLTimer::delayTimeOf(const Json& goods) { return JsonField::longLongValue(goods, "delayTime"); }

bool TLTimer::isRunningRushBuy(const Json& goods)
{
    return JsonField::longLongValue(goods, "goodType") == 1 && JsonField::longLongValue(goods, "saleState") == 1;
}

void TLTimer::start()
{
    if (dataArray.is_array())
        parserData();
}

void TLTimer::parserData()
{
    // A live timer is kept, so a list replaced during a run goes on with the same ticks instead of
    // getting a second timer that would count twice as fast.
    if (!dataArray.is_array() || dataArray.empty() || _timer.lock())
        return;
    // The run loop holds the timer and the timer holds this block. A strong reference here would
    // keep the object alive and its destructor, which stops the timer, would not run.
    WeakRef<TLTimer> weakSelf = self<TLTimer>();
    auto timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->dealWithData();
    });
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    _timer = timer;
}

void TLTimer::stop()
{
    if (auto timer = _timer.lock())
        timer->invalidate();
    _timer.reset();
}

bool TLTimer::isRunning() const
{
    auto timer = _timer.lock();
    return timer && timer->isValid();
}

void TLTimer::replaceDelayTime(size_t index, std::int64_t remaining)
{
    Json copy = dataArray[index].is_object() ? dataArray[index] : Json::object();
    copy["delayTime"] = std::to_string(remaining);
    dataArray[index] = std::move(copy);
}

void TLTimer::dealWithData()
{
    // A delegate may let go of the last reference to this object during a callback; this one keeps
    // it alive to the end of the tick.
    auto protectedSelf = self<TLTimer>();
    if (!dataArray.is_array())
        return;
    size_t index = 0;
    while (index < dataArray.size()) {
        auto remaining = delayTimeOf(dataArray[index]);
        // The test comes before the subtraction: goods at 1 second drop to 0 on this tick and
        // leave on the next.
        if (isRunningRushBuy(dataArray[index]) && remaining < 1) {
            dataArray.erase(index);
            if (auto listener = delegate.lock())
                listener->didGroupStateChangedRowNum(static_cast<int>(index));
            // The index stays put because the next goods have moved into it. If goods 1 and 2 run
            // out together, both are reported as index 1.
            continue;
        }
        replaceDelayTime(index, remaining - 1);
        ++index;
    }
    if (dataArray.empty()) {
        stop();
        return;
    }
    if (auto listener = delegate.lock())
        listener->didupdataTimer();
}

void TLTimer::dealWithDataSubFromBackGround(long seconds)
{
    auto protectedSelf = self<TLTimer>();
    if (!dataArray.is_array() || dataArray.empty())
        return;
    size_t index = 0;
    while (index < dataArray.size()) {
        if (!isRunningRushBuy(dataArray[index])) {
            ++index;
            continue;
        }
        auto remaining = delayTimeOf(dataArray[index]);
        if (remaining > 1) {
            // The result may fall below zero: 20 seconds left after 30 away gives -10, and the
            // next tick removes the goods.
            replaceDelayTime(index, remaining - seconds);
            ++index;
            continue;
        }
        dataArray.erase(index);
        if (auto listener = delegate.lock())
            listener->didGroupStateChangedRowNum(static_cast<int>(index));
    }
}

std::string TLTimer::getUpdateTimeWithRow(int index) const
{
    if (!dataArray.is_array() || index < 0 || static_cast<size_t>(index) >= dataArray.size())
        return {};
    auto remaining = delayTimeOf(dataArray[static_cast<size_t>(index)]);
    // A time below zero (goods that are not running rush buys count on) reads as run out.
    if (remaining < 0)
        remaining = 0;
    auto hours = remaining / 3600;
    // 3725 seconds give "01:02:05". Capping the hours leaves minutes and seconds untouched, so
    // 400000 seconds give "99:06:40".
    auto hoursText = hours > 99 ? std::string("99") : twoDigits(hours);
    return hoursText + ":" + twoDigits((remaining / 60) % 60) + ":" + twoDigits(remaining % 60);
}
