#include "platform/core/Clock.h"

#include "platform/core/Check.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/PacedWork.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

// Read from any thread (background work stamps its results with now()), written by the main thread.
std::atomic<bool>& manualClockFlag()
{
    static std::atomic<bool> flag { false };
    return flag;
}

std::atomic<double>& manualClockTime()
{
    static std::atomic<double> seconds { 0 };
    return seconds;
}

double secondsSince(auto timePoint) { return std::chrono::duration<double>(timePoint.time_since_epoch()).count(); }

}

namespace {

// Paced work lives at the moment it is due, whatever the clock reads while it runs.
double manualNow()
{
    if (PacedWork::isOn() && !NSRunLoop::isMainThread()) {
        if (auto stamp = PacedWork::currentActivityStamp())
            return *stamp;
    }
    return manualClockTime().load();
}

}

double Clock::now()
{
    if (isManual())
        return manualNow();
    return secondsSince(std::chrono::system_clock::now());
}

double Clock::monotonicNow()
{
    if (isManual())
        return manualNow();
    return secondsSince(std::chrono::steady_clock::now());
}

bool Clock::isManual() { return manualClockFlag().load(); }

void Clock::useManual(double start)
{
    manualClockTime().store(start);
    manualClockFlag().store(true);
}

void Clock::useReal() { manualClockFlag().store(false); }

void Clock::advance(double seconds)
{
    TULO_CHECK(isManual());
    NSRunLoop::mainRunLoop().advanceManualClock(seconds);
}

void Clock::jumpInBackground(double seconds)
{
    TULO_CHECK(isManual());
    // Paced work sent by now is answered at this moment, before the clock jumps past it.
    if (PacedWork::isOn() && NSRunLoop::isMainThread())
        PacedWork::awaitDueBy(now());
    setManualNow(now() + std::max(0.0, seconds));
}

void Clock::setManualNow(double seconds) { manualClockTime().store(seconds); }
