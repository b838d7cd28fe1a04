/*
 * Works out elapsed seconds for countdown entries from the device clock and turns rest times into
 * display texts. An add stores a begin date and notes in timeinvDelay how far the device clock
 * stood from it; startTimer then schedules a repeating tick that rewrites maryTimeinv and
 * _mdicTimeinv and hands copies to the delegate. The text methods read those stored seconds rather
 * than the clock. Entries have to be added before startTimer, which schedules nothing for an empty
 * set.
 */
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLCTimer)

namespace {

constexpr const char* zeroTime = "00:00:00";

// Pages 0 and 1 both give index 0, and page 3 gives 2. Testing before the cast keeps a negative
// page from becoming a huge index.
size_t pageIndex(long page) { return page < 1 ? 0 : static_cast<size_t>(page - 1); }

}

TLCTimer::TLCTimer() = default;

TLCTimer::~TLCTimer() { stopTimer(); }

void TLCTimer::addBeginTime(const std::string& beginTime, const std::string& dateFormat, double passTimeSeconds)
{
    auto now = NSDate::date();
    _dateFmt.setDateFormat(dateFormat);
    auto begin = _dateFmt.dateFromString(beginTime);
    // FIXME: a begin text that does not parse counts from 1970, as the platform's nil date does; callers always
    // pass the server's time.
    timeinvDelay = now.timeIntervalSinceDate(begin.value_or(NSDate()));
    // Pushed even when empty, so that this list and maryTimeinv keep the same indices and a page
    // finds its own entry in both.
    _maryBeginTime.push_back(begin);
    maryTimeinv.push_back(passTimeSeconds);
    timeinvPass = passTimeSeconds;
}

void TLCTimer::addBeginTime(const std::string& beginTime, const std::string& dateFormat)
{
    addBeginTime(beginTime, dateFormat, 0);
}

void TLCTimer::addBeginTime(const std::string& beginTime, const std::string& dateFormat, const std::string& iden)
{
    auto now = NSDate::date();
    _dateFmt.setDateFormat(dateFormat);
    auto begin = _dateFmt.dateFromString(beginTime);
    timeinvDelay = now.timeIntervalSinceDate(begin.value_or(NSDate()));
    if (!iden.empty() && begin)
        _mdicBeginTime[iden] = *begin;
}

void TLCTimer::removeAllBeginTimes()
{
    stopTimer();
    _maryBeginTime.clear();
    maryTimeinv.clear();
    _mdicBeginTime.clear();
    _mdicTimeinv.clear();
}

void TLCTimer::startTimer()
{
    // A restart first ends the running tick, so two never run side by side; with no entries left,
    // the old one ends and none follows.
    stopTimer();
    if (_maryBeginTime.empty() && _mdicBeginTime.empty())
        return;
    WeakRef<TLCTimer> weakSelf = self<TLCTimer>();
    auto timer = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->tick();
    });
    // Also while the user drags or scrolls.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    _timer = timer;
}

void TLCTimer::stopTimer()
{
    if (auto timer = _timer.lock())
        timer->invalidate();
    _timer.reset();
}

bool TLCTimer::isStart() const
{
    auto timer = _timer.lock();
    return timer && timer->isValid();
}

void TLCTimer::tick()
{
    // Held for the whole tick: the delegate may let the timer go.
    auto protectedSelf = self<TLCTimer>();
    // Example: the begin date lay 7 seconds back when it was added with a pass time of 30, so
    // timeinvDelay is 7. Four seconds later the tick computes 11 - 7 + 30 = 34.
    double now = NSDate::date().timeIntervalSince1970();
    if (!_maryBeginTime.empty()) {
        // Both sizes bound the loop because maryTimeinv is public and may differ in length.
        for (size_t index = 0; index < _maryBeginTime.size() && index < maryTimeinv.size(); ++index) {
            if (auto& begin = _maryBeginTime[index])
                maryTimeinv[index] = now - begin->timeIntervalSince1970() - timeinvDelay + timeinvPass;
        }
        // The delegate gets a copy, so it may add or remove entries during the call without
        // changing the values it is reading.
        if (auto strongDelegate = delegate.lock())
            strongDelegate->tldOpDelayTime(std::vector<double>(maryTimeinv));
    }
    if (!_mdicBeginTime.empty()) {
        for (auto& [iden, begin] : _mdicBeginTime)
            _mdicTimeinv[iden] = now - begin.timeIntervalSince1970() - timeinvDelay + timeinvPass;
        // Locked afresh, as the first call may have replaced or released the delegate.
        if (auto strongDelegate = delegate.lock())
            strongDelegate->tldOpDelayTimeSingleObject(std::map<std::string, double>(_mdicTimeinv));
    }
}

std::string TLCTimer::format(double seconds) const { return TLComUtil::dateFromTimeinv(seconds, enumTimeShow); }

std::string TLCTimer::timeHas(double restSeconds, long page)
{
    if (maryTimeinv.empty())
        return format(restSeconds);
    size_t index = pageIndex(page);
    if (index >= maryTimeinv.size())
        return zeroTime;
    return format(restSeconds - maryTimeinv[index]);
}

std::string TLCTimer::timeHas(double restSeconds, double extraSeconds, long page)
{
    if (maryTimeinv.empty())
        return format(restSeconds);
    size_t index = pageIndex(page);
    if (index >= maryTimeinv.size())
        return zeroTime;
    // A rest of 600 seconds less 45 elapsed and 5 extra leaves 550; a result of 0.4 already counts
    // as over.
    double value = restSeconds - maryTimeinv[index] - extraSeconds;
    if (value < 1)
        isOver = true;
    return format(value);
}

std::string TLCTimer::timeHas(double restSeconds, const std::string& iden)
{
    // Looked up with find, as indexing the map would store a zero for an unknown identifier.
    auto found = _mdicTimeinv.find(iden);
    if (found == _mdicTimeinv.end())
        return zeroTime;
    double value = restSeconds - found->second;
    if (value < 1)
        isOver = true;
    return format(value);
}

std::string TLCTimer::timeHasWithFmtTime(const std::string& durationText, const std::string& durationFormat, long page)
{
    if (maryTimeinv.empty())
        return durationText;
    std::optional<std::string> format;
    if (!durationFormat.empty())
        format = durationFormat;
    return timeHas(TLComUtil::getTimeIntervalWithTime(durationText, format), page);
}

std::string TLCTimer::timeHasToEndTime(const std::string& endTime, const std::string& dateFormat, long page)
{
    size_t index = pageIndex(page);
    // Tests the begin dates, not maryTimeinv, because the begin date is dereferenced below.
    if (index >= _maryBeginTime.size() || !_maryBeginTime[index])
        return zeroTime;
    _dateFmt.setDateFormat(dateFormat);
    auto end = _dateFmt.dateFromString(endTime);
    if (!end)
        return zeroTime;
    // A begin at 10:00:00, an end at 10:05:00 and 20 elapsed seconds leave 280.
    double remaining = end->timeIntervalSinceDate(*_maryBeginTime[index]);
    if (index < maryTimeinv.size())
        remaining -= maryTimeinv[index];
    return format(remaining);
}

double TLCTimer::timePassAtIndex(long page) const
{
    size_t index = pageIndex(page);
    return index < maryTimeinv.size() ? maryTimeinv[index] : 0;
}

double TLCTimer::timePassWithIden(const std::string& iden) const
{
    auto found = _mdicTimeinv.find(iden);
    return found == _mdicTimeinv.end() ? 0 : found->second;
}
