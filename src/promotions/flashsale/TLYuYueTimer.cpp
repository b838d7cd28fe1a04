/*
 * Counts the rows of dataArray down with one repeating timer and tells the delegate of rows that
 * ran out, then of the finished pass. Timer ticks go through dealWithData; a return from the
 * background goes through dealWithDataSubFromBackGround, which takes the lost time off at once.
 * Both let the delegate write a row's next countdown while the loop runs.
 */
#include "src/promotions/flashsale/TLYuYueTimer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLYuYueTimer)

TLYuYueTimer::~TLYuYueTimer()
{
    if (timer)
        timer->invalidate();
}

void TLYuYueTimer::adddatewithdate(const std::vector<long long>& countdowns)
{
    if (countdowns.empty())
        return;
    if (!dataArray.empty())
        stop();
    dataArray.insert(dataArray.end(), countdowns.begin(), countdowns.end());
    start();
}

void TLYuYueTimer::start() { parserData(); }

void TLYuYueTimer::parserData()
{
    if (dataArray.empty() || timer)
        return;
    WeakRef<TLYuYueTimer> weakSelf = self<TLYuYueTimer>();
    timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->dealWithData();
    });
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
}

void TLYuYueTimer::stop()
{
    if (timer)
        timer->invalidate();
    // parserData does nothing while `timer` is set, so without this reset the clock could not
    // start again. The countdowns stay.
    timer = nullptr;
}

void TLYuYueTimer::dealWithData()
{
    auto protectedSelf = self<TLYuYueTimer>();
    // The delegate may change the list while it is told of a row, so the bound is read each time.
    for (size_t row = 0; row < dataArray.size(); ++row) {
        // A row at 1 drops to 0 on this tick and is reported on the next.
        if (dataArray[row] <= 0) {
            if (auto target = delegate.lock())
                target->startchangewithtime(static_cast<int>(row));
        } else {
            --dataArray[row];
        }
    }
    if (dataArray.empty()) {
        stop();
        return;
    }
    if (auto target = delegate.lock())
        target->didupdataTimer();
}

void TLYuYueTimer::dealWithDataSubFromBackGround(long long seconds)
{
    auto protectedSelf = self<TLYuYueTimer>();
    // With seconds 31, away is 30. A row with 10 left is set to 0 and reported; if the delegate
    // writes 100 for its next phase, over is 20 and the row goes on at 80. The second report lets
    // the delegate end that phase too when nothing is left of it.
    long long away = seconds != 0 ? seconds - 1 : 0;
    for (size_t row = 0; row < dataArray.size(); ++row) {
        long long left = dataArray[row];
        long long rest = left - away;
        if (rest > 0) {
            dataArray[row] = rest;
            continue;
        }
        auto target = delegate.lock();
        if (!target)
            continue;
        dataArray[row] = 0;
        target->startchangewithtime(static_cast<int>(row));
        if (row >= dataArray.size())
            break;
        // The next phase also counts the seconds spent past the end of this one.
        long long over = away - left;
        long long next = dataArray[row];
        if (over >= 1 && next >= 1) {
            dataArray[row] = std::max(next - over, 0LL);
            target->startchangewithtime(static_cast<int>(row));
        }
    }
    if (dataArray.empty())
        stop();
    if (auto target = delegate.lock())
        target->didupdataTimer();
}

std::string TLYuYueTimer::getUpdateTimeWithRow(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= dataArray.size())
        return "0:0:0:0";
    // 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds: "1:2:3:4".
    long long t = dataArray[static_cast<size_t>(row)];
    long long days = t / 86400;
    long long hours = (t - days * 86400) / 3600;
    long long minutes = (t - (t / 3600) * 3600) / 60;
    long long seconds = t - (t / 60) * 60;
    return std::to_string(days) + ":" + std::to_string(hours) + ":" + std::to_string(minutes) + ":"
        + std::to_string(seconds);
}
