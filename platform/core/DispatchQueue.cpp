#include "platform/core/DispatchQueue.h"

#include "platform/core/Check.h"
#include "platform/core/Clock.h"
#include "platform/core/HeapTrim.h"
#include "platform/core/InstructionCollection.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/PacedWork.h"
#include "platform/core/SpinWait.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <thread>
#include <vector>

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Keeps an "infinite" time-out from overflowing the steady clock.
constexpr double longestWaitSeconds = 1e7;

SteadyTime deadlineAfter(double seconds)
{
    seconds = std::clamp(seconds, 0.0, longestWaitSeconds);
    return std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// The serial queue whose block runs on this thread, so that a sync from inside it runs inline.
thread_local const DispatchQueue* currentSerialQueue = nullptr;

// The threads behind the global and serial queues, and the real-clock timer for blocks delayed onto them.
// The pool grows when every thread is busy (a blocked block must not starve the others), up to a cap.
class WorkerPool {
public:
    static WorkerPool& shared()
    {
        // The pool object is never destroyed, so a late post at exit finds it stopped rather than gone; the
        // guard stops and joins its threads during static destruction.
        static WorkerPool* pool = new WorkerPool;
        static ShutdownAtExit guard { *pool };
        return *pool;
    }

    void submit(DispatchQueue::BackgroundJob job)
    {
        bool wakesOne = false;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->isStopping)
                return;
            _state->jobs.push_back(std::move(job));
            _state->jobCount.store(_state->jobs.size(), std::memory_order_release);
            if (_state->jobs.size() > _state->idleWorkers && _state->workerCount < maximumWorkers) {
                ++_state->workerCount;
                ++_state->runningThreads;
                _state->threads.emplace_back(workerLoop, _state);
            }
            // A worker still looking for work takes the job without being woken; a sleeper woken besides would find
            // nothing, look in vain and sleep again. One that stops looking sees the job before it sleeps.
            wakesOne = _state->jobs.size() > _state->lookingWorkers;
        }
        // After the lock: the woken worker would otherwise wait for it at once.
        if (wakesOne)
            _state->jobsChanged.notify_one();
    }

    // Each worker that exists now hands its heap's free pages back when next idle (at once, if it is): returns when
    // every one has, or after the shutdown grace should one be stuck in a block.
    void releaseWorkersFreePages()
    {
        std::unique_lock lock(_state->mutex);
        if (_state->isStopping)
            return;
        ++_state->releaseRound;
        _state->releasedWorkers = 0;
        auto workers = _state->workerCount;
        _state->jobsChanged.notify_all();
        _state->workersReleased.wait_for(
            lock, shutdownGrace, [&] { return _state->isStopping || _state->releasedWorkers >= workers; });
    }

    std::size_t pendingJobCount() const
    {
        std::lock_guard lock(_state->mutex);
        return _state->jobs.size() + (_state->workerCount - _state->idleWorkers);
    }

    void submitAt(SteadyTime when, std::function<void()> job)
    {
        std::lock_guard lock(_state->mutex);
        if (_state->isStopping)
            return;
        _state->delayedJobs.emplace(when, std::move(job));
        if (!_state->hasTimerThread) {
            _state->hasTimerThread = true;
            ++_state->runningThreads;
            _state->threads.emplace_back(timerLoop, this, _state);
        }
        _state->delayedJobsChanged.notify_one();
    }

private:
    static constexpr std::size_t maximumWorkers = 64;
    // How long exit waits for running blocks before leaving stuck threads behind.
    static constexpr auto shutdownGrace = std::chrono::seconds(2);

    struct State {
        std::mutex mutex;
        std::condition_variable jobsChanged; // guarded by mutex
        std::condition_variable delayedJobsChanged; // guarded by mutex
        std::condition_variable threadExited; // guarded by mutex
        std::condition_variable workersReleased; // guarded by mutex
        // Raised by releaseWorkersFreePages; a worker that has not seen the round yet releases its pages.
        std::uint64_t releaseRound { 0 }; // guarded by mutex
        std::size_t releasedWorkers { 0 }; // guarded by mutex
        std::deque<DispatchQueue::BackgroundJob> jobs; // guarded by mutex
        std::atomic<std::size_t> jobCount { 0 }; // written under mutex, read without it by a worker looking for work
        std::multimap<SteadyTime, std::function<void()>> delayedJobs; // guarded by mutex
        std::vector<std::thread> threads; // guarded by mutex
        std::size_t workerCount { 0 }; // guarded by mutex
        std::size_t idleWorkers { 0 }; // guarded by mutex
        // Idle workers looking for a job before they sleep: each takes one without being woken. Guarded by mutex.
        std::size_t lookingWorkers { 0 };
        std::size_t runningThreads { 0 }; // guarded by mutex
        bool hasTimerThread { false }; // guarded by mutex
        bool isStopping { false }; // guarded by mutex
    };

    struct ShutdownAtExit {
        WorkerPool& pool;
        ~ShutdownAtExit() { pool.shutdown(); }
    };

    static void workerLoop(std::shared_ptr<State> state)
    {
        BackingOffSpin spin;
        std::unique_lock lock(state->mutex);
        // A worker started after a round has nothing of it to release.
        auto seenReleaseRound = state->releaseRound;
        while (true) {
            ++state->idleWorkers;
            if (state->jobs.empty() && !state->isStopping) {
                ++state->lookingWorkers;
                lock.unlock();
                if (!spin.spinUntil([&] { return state->jobCount.load(std::memory_order_acquire) > 0; }))
                    HeapTrim::releaseThreadFreePagesWhenIdle();
                lock.lock();
                --state->lookingWorkers;
            }
            while (true) {
                state->jobsChanged.wait(lock, [&] {
                    return state->isStopping || !state->jobs.empty() || state->releaseRound != seenReleaseRound;
                });
                if (state->isStopping || !state->jobs.empty())
                    break;
                // Blocks this thread made and other threads freed wait on its heap until it allocates again: given
                // back now, not inside whatever job it runs next. It stays idle meanwhile, so a job posted now
                // waits for it rather than starting a thread.
                seenReleaseRound = state->releaseRound;
                lock.unlock();
                HeapTrim::releaseFreePages();
                lock.lock();
                ++state->releasedWorkers;
                state->workersReleased.notify_all();
            }
            --state->idleWorkers;
            if (state->isStopping)
                break;
            auto job = std::move(state->jobs.front());
            state->jobs.pop_front();
            state->jobCount.store(state->jobs.size(), std::memory_order_release);
            lock.unlock();
            {
                InstructionCollection::Job counted;
                // Released inside before taking the lock again: the captures' destructors may post more work.
                job.run();
            }
            lock.lock();
        }
        --state->runningThreads;
        state->threadExited.notify_all();
    }

    static void timerLoop(WorkerPool* pool, std::shared_ptr<State> state)
    {
        std::unique_lock lock(state->mutex);
        while (!state->isStopping) {
            if (state->delayedJobs.empty()) {
                state->delayedJobsChanged.wait(lock);
                continue;
            }
            auto first = state->delayedJobs.begin();
            if (first->first > std::chrono::steady_clock::now()) {
                state->delayedJobsChanged.wait_until(lock, first->first);
                continue;
            }
            auto job = std::move(first->second);
            state->delayedJobs.erase(first);
            lock.unlock();
            pool->submit({ std::move(job), nullptr, nullptr });
            lock.lock();
        }
        --state->runningThreads;
        state->threadExited.notify_all();
    }

    void shutdown()
    {
        std::vector<std::thread> threads;
        bool allExited = false;
        {
            std::unique_lock lock(_state->mutex);
            _state->isStopping = true;
            _state->jobsChanged.notify_all();
            _state->delayedJobsChanged.notify_all();
            allExited = _state->threadExited.wait_for(lock, shutdownGrace, [&] { return _state->runningThreads == 0; });
            threads.swap(_state->threads);
        }
        // A thread stuck in a block (waiting for something that will never come) is left behind rather than
        // hanging the exit; it keeps the shared state alive.
        for (auto& thread : threads) {
            if (allExited)
                thread.join();
            else
                thread.detach();
        }
    }

    std::shared_ptr<State> _state { std::make_shared<State>() };
};

// Lets a thread wait for a block posted elsewhere. The signal is sent when the posted block is destroyed, after
// it ran or when it was dropped unrun (a reset run loop, a stopped pool), so the waiter never hangs on it.
struct Completion {
    std::mutex mutex;
    std::condition_variable finished; // guarded by mutex
    bool isFinished { false }; // guarded by mutex

    void wait()
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return isFinished; });
    }
};

class CompletionSignal {
public:
    explicit CompletionSignal(std::shared_ptr<Completion> completion)
        : _completion(std::move(completion))
    {
    }
    CompletionSignal(const CompletionSignal&) = delete;
    CompletionSignal& operator=(const CompletionSignal&) = delete;
    ~CompletionSignal()
    {
        std::lock_guard lock(_completion->mutex);
        _completion->isFinished = true;
        _completion->finished.notify_all();
    }

private:
    std::shared_ptr<Completion> _completion;
};

}

Ref<DispatchQueue> DispatchQueue::main()
{
    // Never destroyed, like the run loop it feeds.
    static auto* queue = new Ref<DispatchQueue>(std::make_shared<DispatchQueue>(ConstructionKey(), Kind::Main, "main"));
    return *queue;
}

std::size_t DispatchQueue::backgroundBlockCount() { return WorkerPool::shared().pendingJobCount(); }

void DispatchQueue::releaseWorkersFreePages() { WorkerPool::shared().releaseWorkersFreePages(); }

Ref<DispatchQueue> DispatchQueue::global()
{
    static auto* queue
        = new Ref<DispatchQueue>(std::make_shared<DispatchQueue>(ConstructionKey(), Kind::Global, "global"));
    return *queue;
}

Ref<DispatchQueue> DispatchQueue::serial(std::string label)
{
    return std::make_shared<DispatchQueue>(ConstructionKey(), Kind::Serial, std::move(label));
}

DispatchQueue::DispatchQueue(ConstructionKey, Kind kind, std::string label)
    : _kind(kind)
    , _label(std::move(label))
{
}

namespace {

std::string describeQueueBlock(const void* queue)
{
    return "a block on the queue " + (queue ? static_cast<const DispatchQueue*>(queue)->label() : std::string("gone"));
}

}

void DispatchQueue::BackgroundJob::run()
{
    if (drainedQueue) {
        drainedQueue->drainSerialQueue();
        drainedQueue = nullptr;
        return;
    }
    {
        PacedWork::Scope scope(activity);
        if (block)
            block();
        // What the block holds goes while it still counts: its destructors may post.
        block = nullptr;
    }
    PacedWork::end(activity);
    activity = nullptr;
}

void DispatchQueue::async(std::function<void()> block)
{
    if (_kind == Kind::Main) {
        NSRunLoop::mainRunLoop().enqueue(std::move(block));
        return;
    }
    // While work is paced, a background block is work of its poster's: it runs as that activity's child, counted
    // from its post until it has run (or been dropped unrun). The queue's label names it only in a stall.
    BackgroundJob job { std::move(block),
        PacedWork::isOn() ? PacedWork::begin(describeQueueBlock, weak_from_this()) : nullptr, nullptr };
    if (_kind == Kind::Global) {
        WorkerPool::shared().submit(std::move(job));
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _serialBlocks.push_back(std::move(job));
        if (_isDraining)
            return;
        _isDraining = true;
    }
    // The drain holds the queue, so blocks still run when their poster has let the queue go.
    WorkerPool::shared().submit({ nullptr, nullptr, shared_from_this() });
}

void DispatchQueue::drainSerialQueue()
{
    auto* outerQueue = currentSerialQueue;
    currentSerialQueue = this;
    while (true) {
        BackgroundJob job;
        {
            std::lock_guard lock(_mutex);
            if (_serialBlocks.empty()) {
                _isDraining = false;
                break;
            }
            job = std::move(_serialBlocks.front());
            _serialBlocks.pop_front();
        }
        // Each block is a job of its own: a drain that goes on across the start or end of a timed part counts
        // only the blocks that the timed part posted.
        InstructionCollection::Job counted;
        job.run();
    }
    currentSerialQueue = outerQueue;
}

void DispatchQueue::sync(const std::function<void()>& block)
{
    bool runsInline = _kind == Kind::Global || (_kind == Kind::Main && NSRunLoop::isMainThread())
        || (_kind == Kind::Serial && currentSerialQueue == this);
    if (runsInline) {
        if (block)
            block();
        return;
    }
    auto completion = std::make_shared<Completion>();
    auto signal = std::make_shared<CompletionSignal>(completion);
    // The block is captured by reference: this thread waits below until the posted block is gone.
    auto post = [&](const PacedWork::ActivityRef& sleeper) {
        async([&block, signal = std::move(signal), sleeper] {
            if (block)
                block();
            PacedWork::wake(sleeper);
        });
    };
    // Paced, a wait for the main thread stops this thread's work counting, once the block is in the main queue,
    // until the main thread has run it.
    PacedWork::ActivityRef sleeper;
    if (_kind == Kind::Main)
        sleeper = PacedWork::sleepAfterPosting(DispatchSemaphore::forever, post);
    else
        post(nullptr);
    completion->wait();
    PacedWork::wake(sleeper);
}

void DispatchQueue::after(double seconds, std::function<void()> block) { afterCancellable(seconds, std::move(block)); }

DelayedBlockID DispatchQueue::afterCancellable(double seconds, std::function<void()> block)
{
    seconds = std::max(0.0, seconds);
    if (Clock::isManual() || _kind == Kind::Main) {
        auto fireTime = Clock::now() + seconds;
        return { fireTime, NSRunLoop::mainRunLoop().enqueueDelayed(fireTime, shared_from_this(), std::move(block)) };
    }
    WorkerPool::shared().submitAt(deadlineAfter(seconds),
        [queue = shared_from_this(), block = std::move(block)]() mutable { queue->async(std::move(block)); });
    return {};
}

void DispatchQueue::cancelDelayed(const DelayedBlockID& identifier)
{
    if (identifier.sequence != 0)
        NSRunLoop::mainRunLoop().cancelDelayed(identifier.fireTime, identifier.sequence);
}

void DispatchOnce::call(const std::function<void()>& block)
{
    std::call_once(_flag, [&] {
        if (block)
            block();
    });
}

DispatchSemaphore::DispatchSemaphore(long value)
    : _value(value)
{
}

void DispatchSemaphore::signal()
{
    std::lock_guard lock(_mutex);
    ++_value;
    // Paced sleepers count again before any of them runs on; those that find the value taken sleep again.
    for (auto& sleeper : _sleepers)
        PacedWork::wake(sleeper);
    _sleepers.clear();
    _signalled.notify_all();
}

bool DispatchSemaphore::wait(double timeoutSeconds)
{
    std::unique_lock lock(_mutex);
    auto isAvailable = [&] { return _value > 0; };
    // Paced: the waiter stops counting until a signal wakes it, and its time-out passes on the app's clock.
    if (auto sleeper = isAvailable() ? nullptr : PacedWork::sleep(timeoutSeconds)) {
        _sleepers.push_back(sleeper);
        while (sleeper && !isAvailable()) {
            if (std::find(_sleepers.begin(), _sleepers.end(), sleeper) == _sleepers.end()) {
                // Woken by a signal whose value another waiter took: asleep again.
                sleeper = PacedWork::sleep(timeoutSeconds);
                if (!sleeper)
                    break;
                _sleepers.push_back(sleeper);
            }
            // The clock's time-out sets a flag and posts nothing here, so the wait looks at it often.
            _signalled.wait_for(lock, std::chrono::milliseconds(5));
            if (PacedWork::hasTimedOut(sleeper)) {
                std::erase(_sleepers, sleeper);
                return false;
            }
        }
        if (sleeper) {
            std::erase(_sleepers, sleeper);
            PacedWork::wake(sleeper);
            --_value;
            return true;
        }
    }
    if (timeoutSeconds == forever)
        _signalled.wait(lock, isAvailable);
    else if (!_signalled.wait_until(lock, deadlineAfter(timeoutSeconds), isAvailable))
        return false;
    --_value;
    return true;
}

struct DispatchGroup::State {
    std::mutex mutex;
    std::condition_variable emptied; // guarded by mutex
    long count { 0 }; // guarded by mutex
    std::vector<std::pair<Ref<DispatchQueue>, std::function<void()>>> notifications; // guarded by mutex

    void leave()
    {
        std::vector<std::pair<Ref<DispatchQueue>, std::function<void()>>> due;
        {
            std::lock_guard lock(mutex);
            TULO_CHECK(count > 0);
            if (--count > 0)
                return;
            due.swap(notifications);
            emptied.notify_all();
        }
        for (auto& [queue, block] : due)
            queue->async(std::move(block));
    }
};

DispatchGroup::DispatchGroup()
    : _state(std::make_shared<State>())
{
}

void DispatchGroup::enter()
{
    std::lock_guard lock(_state->mutex);
    ++_state->count;
}

void DispatchGroup::leave() { _state->leave(); }

void DispatchGroup::async(const Ref<DispatchQueue>& queue, std::function<void()> block)
{
    enter();
    // Leaves through the shared state: the group object itself may be gone by the time the block ends.
    queue->async([state = _state, block = std::move(block)] {
        if (block)
            block();
        state->leave();
    });
}

void DispatchGroup::notify(const Ref<DispatchQueue>& queue, std::function<void()> block)
{
    {
        std::lock_guard lock(_state->mutex);
        if (_state->count > 0) {
            _state->notifications.emplace_back(queue, std::move(block));
            return;
        }
    }
    queue->async(std::move(block));
}

bool DispatchGroup::wait(double timeoutSeconds)
{
    std::unique_lock lock(_state->mutex);
    auto isEmpty = [&] { return _state->count == 0; };
    if (timeoutSeconds == DispatchSemaphore::forever) {
        _state->emptied.wait(lock, isEmpty);
        return true;
    }
    return _state->emptied.wait_until(lock, deadlineAfter(timeoutSeconds), isEmpty);
}
