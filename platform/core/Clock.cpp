#include "platform/core/Clock.h"

#include "platform/core/Check.h"
#include "platform/core/NSRunLoop.h"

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

double Clock::now()
{
    if (isManual())
        return manualClockTime().load();
    return secondsSince(std::chrono::system_clock::now());
}

double Clock::monotonicNow()
{
    if (isManual())
        return manualClockTime().load();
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
    setManualNow(now() + std::max(0.0, seconds));
}

void Clock::setManualNow(double seconds) { manualClockTime().store(seconds); }
