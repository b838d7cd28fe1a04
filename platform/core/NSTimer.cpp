#include "platform/core/NSTimer.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace {

// The platform's floor for intervals, so that a zero interval cannot spin the loop.
constexpr double minimumIntervalSeconds = 0.0001;

}

TULO_REGISTER_CLASS(NSTimer)

NSTimer::NSTimer(double seconds, bool repeats, Block block)
    : _interval(std::max(seconds, minimumIntervalSeconds))
    , _repeats(repeats)
    , _block(std::make_shared<Block>(std::move(block)))
{
    _fireDate = Clock::now() + _interval;
    _periodStart = _fireDate;
    _sequence = NSRunLoop::nextSequence();
    std::lock_guard lock(_mutex);
    publishPendingFireLocked();
}

Ref<NSTimer> NSTimer::scheduledTimerWithTimeInterval(double seconds, bool repeats, Block block)
{
    auto timer = timerWithTimeInterval(seconds, repeats, std::move(block));
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Default);
    return timer;
}

Ref<NSTimer> NSTimer::timerWithTimeInterval(double seconds, bool repeats, Block block)
{
    return std::make_shared<NSTimer>(seconds, repeats, std::move(block));
}

void NSTimer::invalidate()
{
    std::shared_ptr<Block> released;
    {
        std::lock_guard lock(_mutex);
        if (!_isValid)
            return;
        _isValid = false;
        publishPendingFireLocked();
        released = std::move(_block);
    }
    // This may drop the last reference to the timer, so no member is touched after it; the block's captures
    // are released outside every lock because their destructors may call back into timers or the loop.
    NSRunLoop::mainRunLoop().removeTimer(this);
}

bool NSTimer::isValid() const
{
    std::lock_guard lock(_mutex);
    return _isValid;
}

void NSTimer::fire()
{
    Ref<NSTimer> protectedSelf = self<NSTimer>();
    std::shared_ptr<Block> block;
    {
        std::lock_guard lock(_mutex);
        if (!_isValid)
            return;
        block = _block;
    }
    if (block && *block)
        (*block)(*this);
    if (!_repeats)
        invalidate();
}

double NSTimer::fireDate() const
{
    std::lock_guard lock(_mutex);
    return _fireDate;
}

void NSTimer::setFireDate(double secondsSince1970)
{
    {
        std::lock_guard lock(_mutex);
        _fireDate = secondsSince1970;
        _periodStart = secondsSince1970;
        _periodIndex = 0;
        _sequence = NSRunLoop::nextSequence();
        ++_fireDateChanges;
        publishPendingFireLocked();
    }
    NSRunLoop::mainRunLoop().wakeUp();
}

double NSTimer::timeInterval() const { return _repeats ? _interval : 0; }

std::optional<NSTimer::PendingFire> NSTimer::pendingFire() const
{
    auto version = _publishedVersion.load(std::memory_order_acquire);
    if ((version & 1) == 0) {
        bool isPending = _isPublishedPending.load(std::memory_order_relaxed);
        PendingFire fire { _publishedFireDate.load(std::memory_order_relaxed),
            _publishedSequence.load(std::memory_order_relaxed) };
        std::atomic_thread_fence(std::memory_order_acquire);
        if (_publishedVersion.load(std::memory_order_relaxed) == version)
            return isPending ? std::optional(fire) : std::nullopt;
    }
    // A change was being published meanwhile: its writer holds the lock.
    std::lock_guard lock(_mutex);
    if (!_isValid || _isFiring)
        return std::nullopt;
    return PendingFire { _fireDate, _sequence };
}

void NSTimer::publishPendingFireLocked()
{
    auto version = _publishedVersion.load(std::memory_order_relaxed);
    _publishedVersion.store(version + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    _isPublishedPending.store(_isValid && !_isFiring, std::memory_order_relaxed);
    _publishedFireDate.store(_fireDate, std::memory_order_relaxed);
    _publishedSequence.store(_sequence, std::memory_order_relaxed);
    _publishedVersion.store(version + 2, std::memory_order_release);
}

void NSTimer::fireOnSchedule()
{
    Ref<NSTimer> protectedSelf = self<NSTimer>();
    std::shared_ptr<Block> block;
    std::uint64_t fireDateChanges = 0;
    {
        std::lock_guard lock(_mutex);
        // A block that runs the loop again must not see its own timer fire inside itself.
        if (!_isValid || _isFiring)
            return;
        _isFiring = true;
        publishPendingFireLocked();
        block = _block;
        fireDateChanges = _fireDateChanges;
    }
    if (block && *block)
        (*block)(*this);
    {
        std::lock_guard lock(_mutex);
        _isFiring = false;
        if (_repeats) {
            if (_isValid && fireDateChanges == _fireDateChanges)
                scheduleNextPeriodLocked(Clock::now());
            publishPendingFireLocked();
            return;
        }
        publishPendingFireLocked();
    }
    invalidate();
}

void NSTimer::scheduleNextPeriodLocked(double now)
{
    // A count of periods held exactly by a double and by the index: a clock that jumped further (a phone asleep for
    // ages) would overflow the index's cast and step through the periods one by one. The missed periods are skipped
    // anyway, so the schedule counts afresh from now.
    constexpr double countablePeriods = 1LL << 52;
    double elapsed = std::floor((now - _periodStart) / _interval);
    if (!(elapsed < countablePeriods) || !(static_cast<double>(_periodIndex) < countablePeriods)) {
        _periodStart = now;
        _periodIndex = 0;
        elapsed = 0;
    }
    auto elapsedPeriods = static_cast<long long>(elapsed);
    auto index = std::max(_periodIndex + 1, elapsedPeriods + 1);
    while (_periodStart + index * _interval <= now + NSRunLoop::dueToleranceSeconds)
        ++index;
    _periodIndex = index;
    _fireDate = _periodStart + index * _interval;
    _sequence = NSRunLoop::nextSequence();
}
