#pragma once

#include "platform/core/NSObject.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A timer on the main run loop, on the platform clock. The timer holds nothing of its owner: the block captures
// weakSelf, and the owner invalidates the timer in its teardown. A repeating timer fires at start + n * interval;
// when it fires late (the loop was busy, in another mode or in the background) it fires once and skips the
// periods it missed. Use timers on the main thread, as on the platform.
class NSTimer : public NSObject {
    TULO_OBJECT(NSTimer, NSObject)
public:
    using Block = std::function<void(NSTimer&)>;

    // Fires `seconds` from now (at least 0.1 ms); scheduled on the main run loop in Default mode.
    static Ref<NSTimer> scheduledTimerWithTimeInterval(double seconds, bool repeats, Block block);
    // The same, but not scheduled until NSRunLoop::addTimer; the first fire date still counts from now.
    static Ref<NSTimer> timerWithTimeInterval(double seconds, bool repeats, Block block);

    // Use the two factories above; public only so that std::make_shared can construct it.
    NSTimer(double seconds, bool repeats, Block block);

    // Stops the timer for good, releases its block and removes it from the run loop.
    void invalidate();
    bool isValid() const;
    // Calls the block now, outside the schedule; a non-repeating timer is then invalidated.
    void fire();
    // Seconds since 1970 of the next scheduled firing.
    double fireDate() const;
    // Moves the next firing (seconds since 1970); a repeating timer then counts its periods from there. A
    // far-future date pauses the timer.
    void setFireDate(double secondsSince1970);
    // Seconds between firings; 0 for a non-repeating timer, as on the platform.
    double timeInterval() const;

private:
    friend class NSRunLoop;

    struct PendingFire {
        double fireDate { 0 };
        std::uint64_t sequence { 0 };
    };
    // Nothing when the timer is invalid or its block is running. Read without the timer's lock: the run loop looks at
    // every timer on each turn.
    std::optional<PendingFire> pendingFire() const;
    // The run loop's firing: calls the block, then invalidates a one-shot timer or schedules the next period,
    // unless the block moved the fire date itself.
    void fireOnSchedule();
    void scheduleNextPeriodLocked(double now);
    // Copies the pending fire for pendingFire, after every change of what it answers.
    void publishPendingFireLocked();

    const double _interval;
    const bool _repeats;

    mutable std::mutex _mutex;
    std::shared_ptr<Block> _block; // guarded by _mutex
    double _fireDate { 0 }; // guarded by _mutex
    double _periodStart { 0 }; // guarded by _mutex; fire dates are _periodStart + _periodIndex * _interval
    long long _periodIndex { 0 }; // guarded by _mutex
    std::uint64_t _sequence { 0 }; // guarded by _mutex
    std::uint64_t _fireDateChanges { 0 }; // guarded by _mutex
    bool _isValid { true }; // guarded by _mutex
    bool _isFiring { false }; // guarded by _mutex
    // The pending fire as last published, written under _mutex and read as a sequence lock: the version is odd while
    // a change is written, and a read that sees it change reads again under the lock.
    std::atomic<std::uint32_t> _publishedVersion { 0 };
    std::atomic<bool> _isPublishedPending { false };
    std::atomic<double> _publishedFireDate { 0 };
    std::atomic<std::uint64_t> _publishedSequence { 0 };
};
