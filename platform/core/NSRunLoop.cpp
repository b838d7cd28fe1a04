/*
 * Runs the main thread's work: posted blocks, performs bound to a mode, timers, delayed blocks and
 * blocks held in paced order. Posting adds an entry under _mutex, sets _hasNewWork and signals
 * _workArrived. A turn on the main thread goes through processDue, which drains the posted work
 * and then takes due items one by one, earliest first; after that come the before-waiting
 * observers and a short wait. With a manual clock, time is moved to the items' moments instead of
 * being waited for. Blocks, timers and handlers run with _mutex released, so they may post, cancel
 * or run the loop again.
 */
#include "platform/core/NSRunLoop.h"

#include "platform/core/Check.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/HeapTrim.h"
#include "platform/core/Log.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/SpinWait.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <future>
#include <limits>

namespace {

// Each registration keeps a mask of the modes it serves, while a running loop has a single bit to
// test against it. Common is both bits, 1 | 2 = 3, so it matches either running mode.
constexpr unsigned defaultModeBit = 1;
constexpr unsigned trackingModeBit = 2;

unsigned modesOf(RunLoopMode mode)
{
    switch (mode) {
    case RunLoopMode::Default:
        return defaultModeBit;
    case RunLoopMode::Tracking:
        return trackingModeBit;
    case RunLoopMode::Common:
        return defaultModeBit | trackingModeBit;
    }
    return defaultModeBit;
}

// A loop can't run in Common, which only groups modes for registration; here it counts as Default.
unsigned runningModeBit(RunLoopMode mode) { return mode == RunLoopMode::Tracking ? trackingModeBit : defaultModeBit; }

// How often an idle runUntil looks at its predicate even when nothing was posted to the main queue.
constexpr auto predicatePollInterval = std::chrono::milliseconds(10);
// A block that re-posts itself for ever would otherwise keep one drain from returning.
constexpr std::size_t maximumBlocksPerDrain = 100000;
// Bounds the settling at the end of an advance when an observer keeps posting work on every pass.
constexpr std::size_t maximumBeforeWaitingPasses = 100000;
// Keeps an "infinite" time-out from overflowing the steady clock.
constexpr double runLoopLongestWaitSeconds = 1e7;

// Measured on the real steady clock, whatever Clock says. A negative time becomes 0 and an
// infinite one 1e7 seconds, about 115 days.
std::chrono::steady_clock::time_point runLoopDeadlineAfter(double seconds)
{
    seconds = std::clamp(seconds, 0.0, runLoopLongestWaitSeconds);
    return std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}

// Keeps a mode current for as long as a run lasts. Being a stack, it lets a block run the loop in
// another mode and gives the outer run its mode back, also when an exception leaves the scope. The
// stack has no lock, so it belongs to the main thread.
class NSRunLoop::ModeScope {
public:
    ModeScope(NSRunLoop& loop, RunLoopMode mode)
        : _loop(loop)
    {
        _loop._modeStack.push_back(mode == RunLoopMode::Common ? RunLoopMode::Default : mode);
    }
    ~ModeScope() { _loop._modeStack.pop_back(); }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    NSRunLoop& _loop;
};

NSRunLoop& NSRunLoop::mainRunLoop()
{
    // Never destroyed: background threads may still post to it while the process exits.
    static NSRunLoop* loop = new NSRunLoop;
    return *loop;
}

// The thread that makes the loop becomes the main thread.
NSRunLoop::NSRunLoop()
    : _mainThread(std::this_thread::get_id())
{
}

namespace {

// The main thread is the one that loads the program: the loop is made during static initialisation, so that a
// background block touching it first cannot take that role.
[[maybe_unused]] const NSRunLoop& mainRunLoopAtLoad = NSRunLoop::mainRunLoop();

}

bool NSRunLoop::isMainThread() { return mainRunLoop()._mainThread.load() == std::this_thread::get_id(); }

void NSRunLoop::setMainThreadForTesting() { mainRunLoop()._mainThread.store(std::this_thread::get_id()); }

// Numbers start at 1 and grow across the whole process. They settle the order of items due at the
// same moment and identify a delayed block for cancelling.
std::uint64_t NSRunLoop::nextSequence()
{
    static std::atomic<std::uint64_t> sequence { 0 };
    return ++sequence;
}

RunLoopMode NSRunLoop::currentMode() const { return _modeStack.empty() ? RunLoopMode::Default : _modeStack.back(); }

// Copies the sizes into atomics so that an idle turn can see there is nothing to do without taking
// the lock. Call it with _mutex held after changing the containers; a count left at zero would
// keep the loop from looking at new entries.
void NSRunLoop::storeCountsLocked()
{
    _pendingBlockCount.store(_pendingBlocks.size(), std::memory_order_relaxed);
    _modePerformCount.store(_modePerforms.size(), std::memory_order_relaxed);
    _observerCount.store(_observers.size(), std::memory_order_relaxed);
    _scheduledCount.store(_timers.size() + _delayedBlocks.size() + _heldBlocks.size(), std::memory_order_relaxed);
}

void NSRunLoop::addTimer(Ref<NSTimer> timer, RunLoopMode mode)
{
    if (!timer || !timer->isValid())
        return;
    {
        std::lock_guard lock(_mutex);
        // Adding a timer again widens its modes instead of making a second entry, which would be
        // weighed twice: Default (1) and then Tracking (2) leaves one entry with 3.
        auto entry = std::find_if(_timers.begin(), _timers.end(), [&](auto& item) { return item.timer == timer; });
        if (entry != _timers.end())
            entry->modes |= modesOf(mode);
        else
            _timers.push_back({ std::move(timer), modesOf(mode) });
        // Tells takeNextDue, which may let go of the lock between choosing and taking, that its
        // choice is out of date.
        ++_scheduleChanges;
        storeCountsLocked();
        _hasNewWork = true;
    }
    _workArrived.notify_all();
}

// Returns true as soon as the predicate holds and false at the time-out. The predicate is tested
// after the due work and again after the observers, as either can make it true, and before any
// wait. An empty predicate doesn't hold, so the loop then runs for the whole time. A time-out of 0
// still gives one round of due work.
bool NSRunLoop::runUntil(std::function<bool()> predicate, double timeoutSeconds, RunLoopMode mode)
{
    TULO_CHECK(isMainThread());
    ModeScope scope(*this, mode);
    auto deadline = runLoopDeadlineAfter(timeoutSeconds);
    auto holds = [&] { return predicate && predicate(); };
    if (holds())
        return true;
    if (PacedWork::isOn() && Clock::isManual())
        return runUntilPaced(holds, timeoutSeconds);
    while (true) {
        processDue(Clock::now(), currentMode());
        if (holds())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        notifyBeforeWaiting(currentMode());
        if (holds())
            return true;
        waitForWork(deadline);
    }
}

// The manual-clock form of runUntil: instead of waiting, it steps the clock from one event to the
// next. With the clock at 100 and a time-out of 5, a timer at 102 makes a step to 102; if the next
// event is at 110, the last step goes to 105 and the predicate has its final say.
bool NSRunLoop::runUntilPaced(const std::function<bool()>& holds, double timeoutSeconds)
{
    double end = Clock::now() + std::clamp(timeoutSeconds, 0.0, runLoopLongestWaitSeconds);
    auto mode = currentMode();
    // Each pass runs at least what is due at its moment, so the passes are bounded by what there is to run.
    for (std::size_t pass = 0; pass < maximumBlocksPerDrain; ++pass) {
        processDue(Clock::now(), mode);
        if (holds())
            return true;
        notifyBeforeWaiting(mode);
        if (holds())
            return true;
        // The observers may have posted work for this very moment, which must run before time
        // moves on.
        if (hasPendingWork(mode))
            continue;
        auto next = nextEventTime(mode);
        // An event already overdue gives a step at the present moment, so the clock isn't set
        // back. With no event left, the step goes straight to the end.
        double step = next ? std::max(*next, Clock::now()) : end;
        if (step >= end) {
            processDue(end, mode);
            if (Clock::now() < end)
                Clock::setManualNow(end);
            return holds();
        }
        processDue(step, mode);
        // processDue moves the clock only as far as the items it runs, and a block may have moved
        // it further itself.
        if (Clock::now() < step)
            Clock::setManualNow(step);
    }
    return holds();
}

// Runs the loop for the given time with no predicate. With a manual clock the time passes at once,
// by advancing it. With the real clock, 0 seconds runs what is due and returns before the
// observers are told.
void NSRunLoop::runMode(RunLoopMode mode, double seconds)
{
    TULO_CHECK(isMainThread());
    ModeScope scope(*this, mode);
    if (Clock::isManual()) {
        advanceManualClock(seconds, currentMode());
        return;
    }
    auto deadline = runLoopDeadlineAfter(seconds);
    while (true) {
        processDue(Clock::now(), currentMode());
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        notifyBeforeWaiting(currentMode());
        waitForWork(deadline);
    }
}

// One round of due work in the current mode, with no wait and no word to the before-waiting
// observers.
void NSRunLoop::runOnce()
{
    TULO_CHECK(isMainThread());
    processDue(Clock::now(), currentMode());
}

void NSRunLoop::resetForTesting()
{
    std::vector<TimerEntry> timers;
    std::deque<std::function<void()>> pendingBlocks;
    std::multimap<double, DelayedBlock> delayedBlocks;
    std::vector<ObserverEntry> observers;
    std::deque<ModePerform> modePerforms;
    std::deque<HeldBlock> heldBlocks;
    _hasEnded.store(false);
    {
        std::lock_guard lock(_mutex);
        heldBlocks.swap(_heldBlocks);
        timers.swap(_timers);
        ++_scheduleChanges;
        pendingBlocks.swap(_pendingBlocks);
        delayedBlocks.swap(_delayedBlocks);
        observers.swap(_observers);
        modePerforms.swap(_modePerforms);
        storeCountsLocked();
    }
    // Outside the lock: releasing blocks and timers runs destructors that may post or invalidate again.
    for (auto& entry : timers)
        entry.timer->invalidate();
    // The flag is set directly because the observers have already left the list, so there is
    // nothing for invalidate to remove.
    for (auto& entry : observers)
        entry.observer->_isValid = false;
}

// No wake-up is sent: this runs on the main thread, so the loop isn't waiting at this moment.
void NSRunLoop::addObserver(Ref<CFRunLoopObserver> observer, RunLoopMode mode)
{
    TULO_CHECK(isMainThread());
    if (!observer || !observer->isValid())
        return;
    std::lock_guard lock(_mutex);
    auto entry
        = std::find_if(_observers.begin(), _observers.end(), [&](auto& item) { return item.observer == observer; });
    if (entry != _observers.end())
        entry->modes |= modesOf(mode);
    else
        _observers.push_back({ std::move(observer), modesOf(mode) });
    storeCountsLocked();
}

void NSRunLoop::removeObserver(const Ref<CFRunLoopObserver>& observer, RunLoopMode mode)
{
    // Declared before the lock so that it is destroyed after the lock is let go: releasing the
    // last reference destroys the handler, and what that holds may call back into the loop.
    Ref<CFRunLoopObserver> removed;
    std::lock_guard lock(_mutex);
    auto entry
        = std::find_if(_observers.begin(), _observers.end(), [&](auto& item) { return item.observer == observer; });
    if (entry == _observers.end())
        return;
    // Takes away only the named modes: 3 without Default (1) leaves 2, and the observer still
    // serves Tracking. The entry goes when no mode is left.
    entry->modes &= ~modesOf(mode);
    if (entry->modes == 0) {
        removed = std::move(entry->observer);
        _observers.erase(entry);
        storeCountsLocked();
    }
}

// Runs the block once, in whichever of the modes the loop first runs, not once for each. An empty
// block or an empty list of modes is dropped.
void NSRunLoop::performInModes(std::function<void()> block, const std::vector<RunLoopMode>& modes)
{
    unsigned mask = 0;
    for (auto mode : modes)
        mask |= modesOf(mode);
    if (!block || mask == 0)
        return;
    if (auto order = PacedWork::orderForPost()) {
        hold(std::move(*order), mask, std::move(block));
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _modePerforms.push_back({ mask, std::move(block) });
        storeCountsLocked();
        _hasNewWork = true;
    }
    _workArrived.notify_all();
}

// Runs the performs that fit the running mode, oldest first, and leaves the others in place for a
// later turn. The main queue is drained after each, so what a perform posts there runs before the
// next perform.
void NSRunLoop::drainModePerforms(RunLoopMode mode)
{
    auto modeBit = runningModeBit(mode);
    for (std::size_t count = 0; count < maximumBlocksPerDrain; ++count) {
        if (_modePerformCount.load(std::memory_order_relaxed) == 0)
            return;
        std::function<void()> block;
        {
            std::lock_guard lock(_mutex);
            auto entry = std::find_if(
                _modePerforms.begin(), _modePerforms.end(), [&](auto& item) { return item.modes & modeBit; });
            if (entry == _modePerforms.end())
                return;
            // Taken out of the list before it runs, so a block that runs the loop itself doesn't
            // meet its own entry again.
            block = std::move(entry->block);
            _modePerforms.erase(entry);
            storeCountsLocked();
        }
        block();
        drainMainQueue();
    }
}

// Posted blocks count in every mode, performs only in theirs. Timers and other scheduled items are
// left out; hasWorkDueNow covers those.
bool NSRunLoop::hasPendingWork(RunLoopMode mode)
{
    auto modeBit = runningModeBit(mode);
    std::lock_guard lock(_mutex);
    return !_pendingBlocks.empty()
        || std::any_of(_modePerforms.begin(), _modePerforms.end(), [&](auto& item) { return item.modes & modeBit; });
}

bool NSRunLoop::hasWorkDueNow(RunLoopMode mode)
{
    TULO_CHECK(isMainThread());
    if (hasPendingWork(mode))
        return true;
    auto limit = Clock::now() + dueToleranceSeconds;
    auto modeBit = runningModeBit(mode);
    std::lock_guard lock(_mutex);
    // Delayed and held blocks are sorted by time, so the first of each decides. Timers are in no
    // order and must be searched.
    if (!_delayedBlocks.empty() && _delayedBlocks.begin()->first <= limit)
        return true;
    if (!_heldBlocks.empty() && _heldBlocks.front().order.stamp <= limit)
        return true;
    return std::any_of(_timers.begin(), _timers.end(), [&](const TimerEntry& entry) {
        if (!(entry.modes & modeBit))
            return false;
        auto fire = entry.timer->pendingFire();
        return fire && fire->fireDate <= limit;
    });
}

void NSRunLoop::notifyBeforeWaiting(RunLoopMode mode)
{
    if (_observerCount.load(std::memory_order_relaxed) == 0)
        return;
    auto modeBit = runningModeBit(mode);
    // The observers are copied under the lock and fired without it, so a handler may add or remove
    // observers. The copies also keep them alive until the round ends.
    std::vector<Ref<CFRunLoopObserver>> due;
    {
        std::lock_guard lock(_mutex);
        for (auto& entry : _observers) {
            if (entry.modes & modeBit)
                due.push_back(entry.observer);
        }
    }
    for (auto& observer : due) {
        // A handler earlier in this round may have invalidated this one.
        if (!observer->isValid())
            continue;
        // Invalidated before it fires, so that a handler that runs the loop can't set off its own
        // one-shot observer again.
        if (!observer->repeats())
            observer->invalidate();
        observer->fire();
    }
}

// Observers may post work, and that work may call for another look by the observers, so the two
// alternate until a round leaves nothing pending. Time stands still unless a block moves it, as
// the limit is the present moment.
void NSRunLoop::settleBeforeWaiting(RunLoopMode mode)
{
    for (std::size_t pass = 0; pass < maximumBeforeWaitingPasses; ++pass) {
        notifyBeforeWaiting(mode);
        if (!hasPendingWork(mode))
            return;
        processDue(Clock::now(), mode);
    }
    Log::warning("NSRunLoop: the before-waiting observers keep posting work; the rest waits for the next turn");
}

// Inserts the block at its sorted place, after those of equal order, so the front is the earliest.
// A modes value of 0 marks a main-queue block; another value is the mode mask of a perform.
void NSRunLoop::hold(PacedWork::Order order, unsigned modes, std::function<void()> block)
{
    {
        std::lock_guard lock(_mutex);
        auto place = std::upper_bound(
            _heldBlocks.begin(), _heldBlocks.end(), order, [](const PacedWork::Order& wanted, const HeldBlock& held) {
                return PacedWork::comesBefore(wanted, held.order);
            });
        _heldBlocks.insert(place, HeldBlock { std::move(order), modes, std::move(block) });
        ++_scheduleChanges;
        storeCountsLocked();
        _hasNewWork = true;
    }
    _workArrived.notify_all();
}

// Adds to the end of the main queue, whatever mode the loop runs in. While work is paced, a post
// that has an order goes to the held blocks instead, to run at its place among the timed items.
void NSRunLoop::enqueue(std::function<void()> block)
{
    if (auto order = PacedWork::orderForPost()) {
        hold(std::move(*order), 0, std::move(block));
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _pendingBlocks.push_back(std::move(block));
        _pendingBlockCount.store(_pendingBlocks.size(), std::memory_order_relaxed);
        _hasNewWork = true;
    }
    _workArrived.notify_all();
}

// Schedules a block for a moment on Clock. The caller needs both the fire time and the returned
// sequence to cancel it. A spare map node is reused when there is one, which saves an allocation.
std::uint64_t NSRunLoop::enqueueDelayed(double fireTime, Ref<DispatchQueue> queue, std::function<void()> block)
{
    auto sequence = nextSequence();
    {
        std::lock_guard lock(_mutex);
        if (_spareDelayedNodes.empty())
            _delayedBlocks.emplace(fireTime, DelayedBlock { sequence, std::move(queue), std::move(block) });
        else {
            auto node = std::move(_spareDelayedNodes.back());
            _spareDelayedNodes.pop_back();
            // A map key may be changed only while its node is outside the map, so this comes
            // before the insert.
            node.key() = fireTime;
            node.mapped() = DelayedBlock { sequence, std::move(queue), std::move(block) };
            // Among blocks of the same time after the others, as emplace places it.
            _delayedBlocks.insert(std::move(node));
        }
        ++_scheduleChanges;
        storeCountsLocked();
        _hasNewWork = true;
    }
    _workArrived.notify_all();
    return sequence;
}

// The fire time must be the very value given to enqueueDelayed: it finds the blocks of that
// moment, and the sequence picks one. A block already taken to run isn't found, and nothing
// happens.
void NSRunLoop::cancelDelayed(double fireTime, std::uint64_t sequence)
{
    DelayedBlock dropped;
    {
        std::lock_guard lock(_mutex);
        auto [first, last] = _delayedBlocks.equal_range(fireTime);
        auto found = std::find_if(first, last, [sequence](auto& entry) { return entry.second.sequence == sequence; });
        if (found == last)
            return;
        dropped = std::move(found->second);
        keepSpareDelayedNodeLocked(_delayedBlocks.extract(found));
        ++_scheduleChanges;
        storeCountsLocked();
    }
    // Released outside the lock: what the block holds may post or cancel again as it goes.
}

// Call with _mutex held and with the block already moved out of the node, or its destructors would
// run under the lock. Beyond 64 spares the node is simply freed.
void NSRunLoop::keepSpareDelayedNodeLocked(std::multimap<double, DelayedBlock>::node_type node)
{
    // Enough for the blocks one screen's changes schedule; the list's own storage is made once.
    constexpr std::size_t mostSpare = 64;
    if (_spareDelayedNodes.size() >= mostSpare)
        return;
    if (_spareDelayedNodes.capacity() == 0)
        _spareDelayedNodes.reserve(mostSpare);
    // What the block held has been moved out; nothing of it stays in the spare node.
    node.mapped().queue = nullptr;
    node.mapped().block = nullptr;
    _spareDelayedNodes.push_back(std::move(node));
}

std::size_t NSRunLoop::delayedBlockCount()
{
    std::lock_guard lock(_mutex);
    return _delayedBlocks.size();
}

// The pointer is only compared, not followed. The loop's reference is moved out and released after
// the lock, as it may be the last one.
void NSRunLoop::removeTimer(const NSTimer* timer)
{
    Ref<NSTimer> removed;
    {
        std::lock_guard lock(_mutex);
        auto entry
            = std::find_if(_timers.begin(), _timers.end(), [&](auto& item) { return item.timer.get() == timer; });
        if (entry == _timers.end())
            return;
        removed = std::move(entry->timer);
        _timers.erase(entry);
        ++_scheduleChanges;
        storeCountsLocked();
    }
}

void NSRunLoop::wakeUp()
{
    {
        // The flag is set under the lock so that a waiter which has just found it clear is already
        // waiting when the signal comes and doesn't miss it.
        std::lock_guard lock(_mutex);
        _hasNewWork = true;
    }
    _workArrived.notify_all();
}

void NSRunLoop::advanceManualClock(double seconds) { advanceManualClock(seconds, currentMode()); }

// From 10, an advance of 5 with a timer at 12 fires the timer with the clock at 12 and ends at 15.
// Negative seconds count as 0. The observers are told once the clock has reached the end.
void NSRunLoop::advanceManualClock(double seconds, RunLoopMode mode)
{
    TULO_CHECK(isMainThread());
    TULO_CHECK(Clock::isManual());
    double end = Clock::now() + std::max(0.0, seconds);
    processDue(end, mode);
    // A block may itself have advanced the clock past the end; time never goes back.
    if (Clock::now() < end)
        Clock::setManualNow(end);
    settleBeforeWaiting(mode);
}

// Work already posted goes first, then the due items up to the limit. Both queues are drained
// after each item, so what an item posts runs before the next item, even one due at the same
// moment.
void NSRunLoop::processDue(double limit, RunLoopMode mode)
{
    drainMainQueue();
    drainModePerforms(mode);
    while (auto item = takeNextDue(limit, mode)) {
        // An item sees its own fire time as the present. An overdue item runs at the current time,
        // since the clock isn't set back.
        if (Clock::isManual() && item->fireTime > Clock::now())
            Clock::setManualNow(item->fireTime);
        if (item->timer)
            item->timer->fireOnSchedule();
        else if (item->queue && !item->queue->isMain())
            item->queue->async(std::move(item->block));
        else if (item->block)
            item->block();
        // Released before the drains, so that whatever its destructors post runs in this same
        // round.
        item.reset();
        drainMainQueue();
        drainModePerforms(mode);
    }
}

// Call with _mutex held. Picks the source whose first item has the smallest moment, and on equal
// moments the smaller origin: 4 comes before 7, and a path of 4 before a path of 4, 1. The stamp
// and the timer are results; the timer points into _timers, so it holds good only while that list
// is unchanged.
NSRunLoop::DueSource NSRunLoop::earliestDueLocked(double limit, unsigned modeBit, double& stamp,
    const TimerEntry*& timer, const std::optional<std::pair<PacedWork::Order, PacedWork::ActivityRef>>& sleeper)
{
    // Compared as PacedWork orders are, by moment and then origin, without an order made for each candidate: every
    // turn looks, and a timer's or a delayed block's origin is its one sequence number.
    auto source = DueSource::None;
    const std::uint64_t* bestFirst = nullptr;
    const std::uint64_t* bestLast = nullptr;
    auto consider = [&](DueSource candidate, double candidateStamp, const std::uint64_t* first,
                        const std::uint64_t* last) {
        if (candidateStamp > limit)
            return;
        if (source == DueSource::None
            || (candidateStamp != stamp ? candidateStamp < stamp
                                        : std::lexicographical_compare(first, last, bestFirst, bestLast))) {
            source = candidate;
            stamp = candidateStamp;
            bestFirst = first;
            bestLast = last;
        }
    };
    timer = nullptr;
    // Lives outside the loop because consider keeps a pointer to its sequence, which the later
    // comparisons still read.
    NSTimer::PendingFire timerFire;
    for (auto& entry : _timers) {
        if (!(entry.modes & modeBit))
            continue;
        auto fire = entry.timer->pendingFire();
        if (!fire || fire->fireDate > limit)
            continue;
        if (!timer || fire->fireDate < timerFire.fireDate
            || (fire->fireDate == timerFire.fireDate && fire->sequence < timerFire.sequence)) {
            timer = &entry;
            timerFire = *fire;
        }
    }
    if (timer)
        consider(DueSource::Timer, timerFire.fireDate, &timerFire.sequence, &timerFire.sequence + 1);
    if (!_delayedBlocks.empty()) {
        auto& [fireTime, block] = *_delayedBlocks.begin();
        consider(DueSource::Delayed, fireTime, &block.sequence, &block.sequence + 1);
    }
    if (!_heldBlocks.empty()) {
        auto& held = _heldBlocks.front().order;
        consider(DueSource::Held, held.stamp, held.path.begin(), held.path.end());
    }
    if (sleeper)
        consider(DueSource::Sleeper, sleeper->first.stamp, sleeper->first.path.begin(), sleeper->first.path.end());
    return source;
}

// Takes the next item due by the limit out of its list, or returns nothing. A timer is the
// exception: it stays listed and is only referred to. The item is run by processDue, after the
// lock has been let go.
std::optional<NSRunLoop::DueItem> NSRunLoop::takeNextDue(double limit, RunLoopMode mode)
{
    bool isPaced = PacedWork::isOn();
    // The counts say nothing of paced sleepers, so this shortcut holds only when work isn't paced.
    if (!isPaced && _scheduledCount.load(std::memory_order_relaxed) == 0)
        return std::nullopt;
    limit += dueToleranceSeconds;
    auto modeBit = runningModeBit(mode);
    std::optional<std::pair<PacedWork::Order, PacedWork::ActivityRef>> sleeper;
    // Paced work due before the next thing known to run may still post something that runs first: the loop waits
    // for it in real time, then looks again, until what runs next is due no later than everything awaited.
    std::optional<double> awaited;
    while (true) {
        std::uint64_t pacedChanges = 0;
        if (isPaced) {
            // Read before the sleepers are looked at, so a change during the look shows as a
            // difference afterwards.
            pacedChanges = PacedWork::changeCount();
            sleeper = PacedWork::earliestTimeout(limit);
        }
        std::unique_lock lock(_mutex);
        double stamp = 0;
        const TimerEntry* timer = nullptr;
        auto source = earliestDueLocked(limit, modeBit, stamp, timer, sleeper);
        double time = source == DueSource::None ? limit : stamp;
        // Having waited up to 5, an item due at 5 is taken at once; if the new look finds the next
        // item at 8, the loop waits again, up to 8.
        if (isPaced && (!awaited || time > *awaited + dueToleranceSeconds)) {
            // Nothing paced running, nothing to wait for: the look stands without letting go of the lock.
            bool mayWait = PacedWork::isAnyAwake();
            auto scheduleChanges = _scheduleChanges;
            // The awaited work needs this lock to post, so holding it would block the very work
            // being waited for.
            if (mayWait)
                lock.unlock();
            bool hasWaited = mayWait && PacedWork::awaitDueBy(time);
            awaited = time;
            // Looked at again only when something may have changed what runs first: most often nothing was running.
            if (hasWaited || PacedWork::changeCount() != pacedChanges)
                continue;
            if (mayWait) {
                lock.lock();
                // The choice, and the timer pointer with it, was made before the lock was let go;
                // it stands only if the schedule hasn't changed since.
                if (_scheduleChanges != scheduleChanges)
                    continue;
            }
        }
        switch (source) {
        case DueSource::None:
            return std::nullopt;
        case DueSource::Timer: {
            auto fire = timer->timer->pendingFire();
            return DueItem { fire ? fire->fireDate : stamp, timer->timer, nullptr, nullptr };
        }
        case DueSource::Delayed: {
            auto first = _delayedBlocks.begin();
            DueItem item { first->first, nullptr, std::move(first->second.queue), std::move(first->second.block) };
            keepSpareDelayedNodeLocked(_delayedBlocks.extract(first));
            storeCountsLocked();
            return item;
        }
        case DueSource::Held: {
            auto held = std::move(_heldBlocks.front());
            _heldBlocks.pop_front();
            if (held.modes != 0) {
                // A perform waits for a turn in one of its modes, as it would have without pacing.
                _modePerforms.push_back({ held.modes, std::move(held.block) });
                // The empty block still makes a due item, so processDue moves a manual clock to
                // its moment and then drains the performs, where the real block runs if its mode
                // fits.
                held.block = [] {};
            }
            storeCountsLocked();
            return DueItem { held.order.stamp, nullptr, nullptr, std::move(held.block) };
        }
        case DueSource::Sleeper:
            // The time-out is wrapped in a block, so it happens in processDue, in its turn and
            // outside the lock.
            return DueItem { stamp, nullptr, nullptr, [asleep = sleeper->second] { PacedWork::timeOut(asleep); } };
        }
        return std::nullopt;
    }
}

// The earliest moment at which something is to happen in this mode, or nothing when no event is
// known. It may lie in the past, so a caller that sets the clock by it must guard against going
// back.
std::optional<double> NSRunLoop::nextEventTime(RunLoopMode mode)
{
    TULO_CHECK(isMainThread());
    auto modeBit = runningModeBit(mode);
    std::optional<double> earliest = PacedWork::isOn() ? PacedWork::nextPendingStamp() : std::nullopt;
    auto consider = [&](double time) {
        if (!earliest || time < *earliest)
            earliest = time;
    };
    std::lock_guard lock(_mutex);
    for (auto& entry : _timers) {
        if (!(entry.modes & modeBit))
            continue;
        if (auto fire = entry.timer->pendingFire())
            consider(fire->fireDate);
    }
    if (!_delayedBlocks.empty())
        consider(_delayedBlocks.begin()->first);
    if (!_heldBlocks.empty())
        consider(_heldBlocks.front().order.stamp);
    return earliest;
}

// Runs posted blocks in order, including those posted while it runs, up to the bound. The lock is
// held only to take a block, not to run it.
void NSRunLoop::drainMainQueue()
{
    for (std::size_t count = 0; count < maximumBlocksPerDrain; ++count) {
        if (_pendingBlockCount.load(std::memory_order_relaxed) == 0)
            return;
        std::function<void()> block;
        {
            std::lock_guard lock(_mutex);
            if (_pendingBlocks.empty())
                return;
            block = std::move(_pendingBlocks.front());
            _pendingBlocks.pop_front();
            _pendingBlockCount.store(_pendingBlocks.size(), std::memory_order_relaxed);
        }
        if (block)
            block();
    }
    Log::warning("NSRunLoop: the main queue keeps refilling itself; the rest waits for the next turn");
}

void NSRunLoop::waitForWork(std::chrono::steady_clock::time_point deadline)
{
    if (_pendingBlockCount.load(std::memory_order_relaxed) != 0)
        return;
    // Nothing to do until the next post, even after looking a moment longer: a moment to give the pages of what the
    // last turns freed back to the system.
    if (!spinBrieflyUntil([&] { return _hasNewWork.load(std::memory_order_acquire); }))
        HeapTrim::releaseFreePagesWhenIdle();
    std::unique_lock lock(_mutex);
    // Looked at again under the lock, since a post may have come in since the first check.
    if (!_pendingBlocks.empty())
        return;
    // At most 10 milliseconds at a time, so that runUntil gets back to its predicate even when it
    // changes without a post.
    auto until = std::min(deadline, std::chrono::steady_clock::now() + predicatePollInterval);
    _workArrived.wait_until(lock, until, [&] { return _hasNewWork.load(); });
    // Cleared under the lock: a later post sets it again, and whatever set it before is found by
    // the next processDue.
    _hasNewWork = false;
}

void performSelectorOnMainThread(const Ref<NSObject>& target, std::string_view selector, Values arguments,
    bool waitUntilDone, const std::vector<RunLoopMode>& modes)
{
    if (!target || modes.empty())
        return;
    // Waiting here would never end, as the main thread itself has to run the block; the call is
    // made directly, whatever the modes.
    if (waitUntilDone && NSRunLoop::isMainThread()) {
        target->performSelector(selector, std::move(arguments));
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    // To be called just once, as it moves the arguments into the block.
    auto post = [&](const PacedWork::ActivityRef& sleeper) {
        // The block keeps the target alive and has its own copy of the selector text, as a caller
        // that doesn't wait may be gone when it runs.
        NSRunLoop::mainRunLoop().performInModes(
            [target, name = std::string(selector), arguments = std::move(arguments), done, sleeper]() mutable {
                target->performSelector(name, std::move(arguments));
                // Woken before the promise is fulfilled, so that the waiting thread's work counts
                // again before that thread goes on.
                PacedWork::wake(sleeper);
                done->set_value();
            },
            modes);
    };
    // Paced, a wait for the main thread stops this thread's work counting, once the perform is in the main thread's
    // queue, until the main thread has run it.
    PacedWork::ActivityRef sleeper;
    if (waitUntilDone)
        sleeper = PacedWork::sleepAfterPosting(std::numeric_limits<double>::infinity(), post);
    else
        post(nullptr);
    // A loop reset drops the block unrun; the broken promise then ends the wait.
    if (waitUntilDone)
        finished.wait();
    PacedWork::wake(sleeper);
}

TULO_REGISTER_CLASS(CFRunLoopObserver)

Ref<CFRunLoopObserver> CFRunLoopObserver::createWithHandler(bool repeats, Handler handler)
{
    return std::make_shared<CFRunLoopObserver>(repeats, std::move(handler));
}

CFRunLoopObserver::CFRunLoopObserver(bool repeats, Handler handler)
    : _repeats(repeats)
    , _handler(std::move(handler))
{
}

// The exchange lets only the first call do the removal, even when several threads call at once.
// Common clears both mode bits, so the entry goes entirely. The observer must be held by a Ref, as
// self() needs one.
void CFRunLoopObserver::invalidate()
{
    if (!_isValid.exchange(false))
        return;
    NSRunLoop::mainRunLoop().removeObserver(self<CFRunLoopObserver>(), RunLoopMode::Common);
}

void CFRunLoopObserver::fire()
{
    // The handler may invalidate the observer and drop the last outside reference; this one keeps
    // the handler alive until it returns. Validity isn't tested here, since a one-shot observer is
    // already invalid when it fires.
    auto protectedSelf = self<CFRunLoopObserver>();
    if (_handler)
        _handler(*this);
}
