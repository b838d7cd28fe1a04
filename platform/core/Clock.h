#pragma once

#include <functional>

// The one source of "now" for the whole system. Production reads real time; tests install the manual clock,
// which moves only when told to. Times are seconds since 1970-01-01 UTC, as the platform's dates count them.
class Clock {
public:
    static double now();
    // Seconds on a clock that never goes backwards (the real monotonic clock, or the manual clock's time).
    static double monotonicNow();
    static bool isManual();

    // Replaces the clock with a manual one standing at `start` (seconds since 1970).
    // Where a manual clock starts unless told otherwise: 2026-01-01 00:00 UTC.
    static constexpr double manualStart = 1767225600.0;
    static void useManual(double start = manualStart);
    static void useReal();

    // Manual clock only, on the main thread: moves time forward by `seconds`, firing due timers (of the run
    // loop's current mode) and delayed blocks in time order on the main run loop, with now() set to each one's
    // fire time while it runs, and running the main queue between them. Ends with now() at start + seconds.
    static void advance(double seconds);
    // Manual clock only: moves time forward as if the app had been in the background: nothing fires on the
    // way; timers that came due fire at the next turn of the run loop, once each however many periods passed.
    static void jumpInBackground(double seconds);

private:
    friend class NSRunLoop;
    // Manual clock only: the run loop sets the time to each fire time as it steps through them.
    static void setManualNow(double seconds);
};
