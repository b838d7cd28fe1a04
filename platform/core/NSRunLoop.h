#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/PacedWork.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

class CFRunLoopObserver;
class DispatchQueue;
class NSTimer;

// Common is a set rather than a mode of its own: a timer added for Common fires in Default and in Tracking.
// Running the loop "in Common" runs it in Default.
enum class RunLoopMode { Default, Common, Tracking };

// The main thread's run loop: it runs the main queue's blocks (FIFO), the scheduled timers of the mode it runs
// in, and blocks delayed with DispatchQueue::after, only while the main thread turns it (runUntil, runMode,
// runOnce, Clock::advance). It is re-entrant: a block may run the loop again to wait in place.
//
// Times come from Clock. Under the manual clock nothing becomes due on its own: time moves only by
// Clock::advance (or runMode), so a turn runs what is due at the current manual time.
class NSRunLoop {
public:
    static NSRunLoop& mainRunLoop();
    // The main thread is the thread that first touched the main run loop, unless a test made another one main.
    static bool isMainThread();
    static void setMainThreadForTesting();

    NSRunLoop(const NSRunLoop&) = delete;
    NSRunLoop& operator=(const NSRunLoop&) = delete;

    // The mode of the innermost run in progress; Default when the loop is not running. Main thread only.
    RunLoopMode currentMode() const;

    // Holds the timer strongly until it is invalidated. Adding a timer again for another mode adds that mode.
    // Timers are main-thread objects, as on the platform; adding one from another thread is safe.
    void addTimer(Ref<NSTimer> timer, RunLoopMode mode);

    // Main thread only. Turns the loop in `mode` until `predicate` holds (true) or `timeoutSeconds` have passed
    // (false). The time-out is real monotonic time even under the manual clock, so a wait for a background
    // thread is always bounded; the manual clock does not move while waiting. The predicate is checked before
    // the first turn, after every turn and at least every 10 ms, so it may watch state set by other threads.
    bool runUntil(std::function<bool()> predicate, double timeoutSeconds, RunLoopMode mode = RunLoopMode::Default);
    // Main thread only. Runs the loop in `mode` for `seconds`: under the manual clock this moves the clock
    // forward that far, as Clock::advance does but in `mode` (the way a drag lets time pass while tracking);
    // under the real clock it turns the loop until that much real time has passed.
    void runMode(RunLoopMode mode, double seconds);
    // Main thread only. One turn in the current mode: the main queue's blocks (including ones they post), then
    // every timer and delayed block due now, in fire-time order, with the main queue drained after each.
    void runOnce();

    // Holds the observer strongly until it is removed or invalidated, as the platform's loop does; its handler
    // runs each time the loop, turning in `mode`, is about to wait: in runUntil when nothing it runs is due, and
    // at the end of Clock::advance and runMode, until no observer leaves anything to run. Adding an observer
    // again for another mode adds that mode. Main thread only.
    void addObserver(Ref<CFRunLoopObserver> observer, RunLoopMode mode);
    // Removes the observer from the mode (Common: from every mode); it stays for the others.
    void removeObserver(const Ref<CFRunLoopObserver>& observer, RunLoopMode mode);

    // Runs the block on the main thread when the loop next turns in one of `modes` (Common counts as both), in
    // the order of posting; a turn in another mode leaves it waiting. Any thread.
    void performInModes(std::function<void()> block, const std::vector<RunLoopMode>& modes);

    // Blocks delayed with DispatchQueue::after that wait in this loop for their time. Any thread.
    std::size_t delayedBlockCount();
    // The earliest moment of the clock at which something is due to run in `mode`: a timer, a delayed block, a post
    // held for its moment, or paced work that may still post (PacedWork); nullopt when nothing is. Main thread only.
    std::optional<double> nextEventTime(RunLoopMode mode = RunLoopMode::Default);
    // True while a turn in `mode` would run something now: main-queue blocks, performs for the mode, or timers and
    // delayed blocks due at the current time. Main thread only.
    bool hasWorkDueNow(RunLoopMode mode = RunLoopMode::Default);

    // The app's main loop has ended for good (the application tore down, or a test program ran its last test): what
    // runs afterwards is the program's exit, where destructors leave the screen alone. Any thread may ask.
    void markEnded() { _hasEnded.store(true); }
    bool hasEnded() const { return _hasEnded.load(); }

    // Invalidates every scheduled timer and observer and drops every pending main-queue block, mode-restricted
    // perform and delayed block; the loop is no longer ended.
    void resetForTesting();

private:
    friend class Clock;
    friend class DispatchQueue;
    friend class NSTimer;
    friend class PacedWork;

    struct TimerEntry {
        Ref<NSTimer> timer;
        unsigned modes { 0 };
    };
    struct DelayedBlock {
        std::uint64_t sequence { 0 };
        Ref<DispatchQueue> queue;
        std::function<void()> block;
    };
    struct DueItem {
        double fireTime { 0 };
        Ref<NSTimer> timer;
        Ref<DispatchQueue> queue;
        std::function<void()> block;
    };
    struct ObserverEntry {
        Ref<CFRunLoopObserver> observer;
        unsigned modes { 0 };
    };
    struct ModePerform {
        unsigned modes { 0 };
        std::function<void()> block;
    };
    // A post from another thread held for its moment while work is paced: a main-queue block (no modes) or a
    // perform for those modes.
    struct HeldBlock {
        PacedWork::Order order;
        unsigned modes { 0 };
        std::function<void()> block;
    };
    class ModeScope;

    // Items due within this much after the limit count as due, so that fire times and clock steps computed
    // along different sums of the same decimal intervals still meet.
    static constexpr double dueToleranceSeconds = 1e-6;
    // Orders items that fall due at the same time by when they were scheduled.
    static std::uint64_t nextSequence();

    NSRunLoop();

    void enqueue(std::function<void()> block);
    // Answers the block's sequence, which names it to cancelDelayed.
    std::uint64_t enqueueDelayed(double fireTime, Ref<DispatchQueue> queue, std::function<void()> block);
    // Drops the block before its time, with what it holds; nothing when it has run or been dropped.
    void cancelDelayed(double fireTime, std::uint64_t sequence);
    void removeTimer(const NSTimer* timer);
    void wakeUp();
    // Clock::advance: in the current mode; runMode: in its own.
    void advanceManualClock(double seconds);
    void advanceManualClock(double seconds, RunLoopMode mode);
    void processDue(double limit, RunLoopMode mode);
    std::optional<DueItem> takeNextDue(double limit, RunLoopMode mode);
    // Which list what runs next at or before the limit is in (in PacedWork order), and its moment.
    enum class DueSource { None, Timer, Delayed, Held, Sleeper };
    DueSource earliestDueLocked(double limit, unsigned modeBit, double& stamp, const TimerEntry*& timer,
        const std::optional<std::pair<PacedWork::Order, PacedWork::ActivityRef>>& sleeper);
    // runUntil while work is paced: the wait takes time on the app's clock, as a wait in place takes time on a
    // phone, and ends when the predicate holds or the time-out has passed on the clock.
    bool runUntilPaced(const std::function<bool()>& holds, double timeoutSeconds);
    void hold(PacedWork::Order order, unsigned modes, std::function<void()> block);
    void drainMainQueue();
    // Runs the performs of the mode, one at a time in posting order, with the main queue drained after each.
    void drainModePerforms(RunLoopMode mode);
    bool hasPendingWork(RunLoopMode mode);
    // Fires the before-waiting observers of the mode once.
    void notifyBeforeWaiting(RunLoopMode mode);
    // The end of an advance: the observers fire, and what they post runs, until they leave nothing to run.
    void settleBeforeWaiting(RunLoopMode mode);
    void waitForWork(std::chrono::steady_clock::time_point deadline);

    std::atomic<std::thread::id> _mainThread;
    std::atomic<bool> _hasEnded { false };
    std::vector<RunLoopMode> _modeStack; // main thread only

    std::mutex _mutex;
    std::condition_variable _workArrived; // waited on and signalled under _mutex
    // Written under _mutex; read without it by a wait that looks for work before it sleeps.
    std::atomic<bool> _hasNewWork { false };
    std::deque<std::function<void()>> _pendingBlocks; // guarded by _mutex
    std::vector<TimerEntry> _timers; // guarded by _mutex
    // By fire time; blocks due at the same time keep the order they were scheduled in. Long delays (an endless
    // animation's end) wait here by the thousand, so the next due block is found without a scan.
    std::multimap<double, DelayedBlock> _delayedBlocks; // guarded by _mutex
    // Nodes of blocks that have run or been called off, emptied, for the next blocks to take (guarded by _mutex): a
    // view's animated change schedules its end every time, and most end within the second.
    std::vector<std::multimap<double, DelayedBlock>::node_type> _spareDelayedNodes;
    void keepSpareDelayedNodeLocked(std::multimap<double, DelayedBlock>::node_type node);
    std::vector<ObserverEntry> _observers; // guarded by _mutex
    std::deque<ModePerform> _modePerforms; // guarded by _mutex
    // Guarded by _mutex; in PacedWork order. A deque, as each key of a long typing takes the front one.
    std::deque<HeldBlock> _heldBlocks;
    // Goes up whenever a timer, a delayed block or a held post is added or removed (guarded by _mutex): a look at
    // what is due next that saw the same count still holds.
    std::uint64_t _scheduleChanges { 0 };
    // The sizes of the lists above, stored under _mutex before _hasNewWork, so that a turn finds an empty list
    // without the lock: most turns run one main-queue block and have no performs, observers, timers or delayed
    // blocks to look through. A list that fills just after it was read empty is seen on the next turn, as if its
    // item had come a moment later; its post wakes the wait as before.
    std::atomic<std::size_t> _pendingBlockCount { 0 };
    std::atomic<std::size_t> _modePerformCount { 0 };
    std::atomic<std::size_t> _observerCount { 0 };
    std::atomic<std::size_t> _scheduledCount { 0 }; // timers, delayed blocks and held posts
    void storeCountsLocked();
};

// Calls the selector on the main thread when its run loop next turns in one of `modes`, holding the target and
// the arguments until then. Waiting until done from the main thread calls it at once; from another thread it
// blocks until the main thread has run it. No mode: nothing is called.
void performSelectorOnMainThread(const Ref<NSObject>& target, std::string_view selector, Values arguments,
    bool waitUntilDone, const std::vector<RunLoopMode>& modes);

// An observer of the main run loop's activities; only "before waiting" is reported here. A repeating observer
// fires on every such pass until removed or invalidated; another fires once and is then invalidated. The handler
// runs on the main thread and may remove or invalidate its own observer.
class CFRunLoopObserver : public NSObject {
    TULO_OBJECT(CFRunLoopObserver, NSObject)
public:
    using Handler = std::function<void(CFRunLoopObserver& observer)>;

    static Ref<CFRunLoopObserver> createWithHandler(bool repeats, Handler handler);
    CFRunLoopObserver(bool repeats, Handler handler);

    bool repeats() const { return _repeats; }
    bool isValid() const { return _isValid.load(); }
    // Stops every later firing and takes the observer out of the loop's modes.
    void invalidate();

private:
    friend class NSRunLoop;
    void fire();

    bool _repeats { true };
    Handler _handler; // main thread only
    std::atomic<bool> _isValid { true };
};
