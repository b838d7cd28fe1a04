#pragma once

#include "platform/core/DelayedBlockID.h"
#include "platform/core/NSObject.h"
#include "platform/core/PacedWork.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A queue of blocks, with the platform's semantics. The main queue runs its blocks on the main thread, FIFO,
// only when the main run loop turns; the global queue runs blocks concurrently on a small pool of threads
// that grows when all of them are busy; a serial queue runs its blocks one at a time, FIFO, on the pool.
// Blocks may be posted to any queue from any thread. Pool threads are joined at exit; blocks still waiting
// then are dropped.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
    enum class Kind { Main, Global, Serial };
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    static Ref<DispatchQueue> main();
    static Ref<DispatchQueue> global();
    // A new serial queue; it lives while someone holds it or it has blocks to run.
    static Ref<DispatchQueue> serial(std::string label);
    // Blocks of the global and serial queues that wait for a thread or are running now (blocks delayed with
    // `after` count once their time has come). A tool that drives the app, such as the runner, gives them real
    // time before it moves the clock on.
    static std::size_t backgroundBlockCount();
    // Has every thread of the pool give its allocator's free pages back to the system (HeapTrim), those of blocks it
    // made that other threads freed among them, and returns when each has (one busy in a block does so after it).
    // For a benchmark: a worker would otherwise return them inside the next job it runs, whichever that is.
    static void releaseWorkersFreePages();

    DispatchQueue(ConstructionKey, Kind, std::string label);
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    void async(std::function<void()> block);
    // Runs the block on this queue and returns when it has run. Where the platform would deadlock it runs the
    // block inline instead: the main queue from the main thread, a serial queue from its own block. The
    // global queue runs it inline on the calling thread, as the platform does.
    void sync(const std::function<void()>& block);
    // Runs the block on this queue `seconds` from now on the platform clock: under the manual clock when
    // Clock::advance (or a run-loop turn) reaches that time, under the real clock at that time.
    void after(double seconds, std::function<void()> block);
    // The same, naming the block for cancelDelayed.
    DelayedBlockID afterCancellable(double seconds, std::function<void()> block);
    // Drops a block delayed with afterCancellable that has not run, and what it holds, at once: an owner that stops
    // early (an animation removed long before its end) frees its slot rather than leave it waiting. Nothing for a
    // block that has run, and for one of a background queue under the real clock, which still runs. Main thread.
    static void cancelDelayed(const DelayedBlockID& identifier);

    const std::string& label() const { return _label; }
    bool isMain() const { return _kind == Kind::Main; }

    // A block for a background thread and, while work is paced, the activity it runs as, carried beside it rather
    // than in a block of its own around it; or the drain of a serial queue. Internal to the queues.
    struct BackgroundJob {
        std::function<void()> block;
        PacedWork::ActivityRef activity;
        Ref<DispatchQueue> drainedQueue;
        void run();
    };

private:
    void drainSerialQueue();

    const Kind _kind;
    const std::string _label;

    std::mutex _mutex;
    std::deque<BackgroundJob> _serialBlocks; // guarded by _mutex
    bool _isDraining { false }; // guarded by _mutex
};

// Runs a block once per flag, however many threads call it at once; later callers wait for the first.
class DispatchOnce {
public:
    void call(const std::function<void()>& block);

private:
    std::once_flag _flag;
};

// A counting semaphore. Its time-outs are real time even under the manual clock: it waits for other threads.
class DispatchSemaphore {
public:
    static constexpr double forever = std::numeric_limits<double>::infinity();

    explicit DispatchSemaphore(long value = 0);
    DispatchSemaphore(const DispatchSemaphore&) = delete;
    DispatchSemaphore& operator=(const DispatchSemaphore&) = delete;

    void signal();
    // True when the semaphore was taken, false when `timeoutSeconds` of real time passed first.
    bool wait(double timeoutSeconds);

private:
    std::mutex _mutex;
    std::condition_variable _signalled; // guarded by _mutex
    long _value; // guarded by _mutex
    std::vector<PacedWork::ActivityRef> _sleepers; // guarded by _mutex: paced waiters, counted again by a signal
};

// Tracks a set of blocks and tells when all of them have finished. The group's state lives as long as any
// block or notification that uses it, so the group itself may go first.
class DispatchGroup {
public:
    DispatchGroup();
    DispatchGroup(const DispatchGroup&) = delete;
    DispatchGroup& operator=(const DispatchGroup&) = delete;

    void enter();
    // Every leave matches an earlier enter.
    void leave();
    void async(const Ref<DispatchQueue>& queue, std::function<void()> block);
    // Posts the block to the queue once the group is empty (at once when it is empty now).
    void notify(const Ref<DispatchQueue>& queue, std::function<void()> block);
    // True when the group became empty, false when `timeoutSeconds` of real time passed first.
    bool wait(double timeoutSeconds);

private:
    struct State;
    std::shared_ptr<State> _state;
};
