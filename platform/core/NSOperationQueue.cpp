#include "platform/core/NSOperationQueue.h"

#include "platform/core/InstructionCollection.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

struct NSOperationQueue::State {
    std::mutex mutex;
    std::condition_variable readied; // Waited on by idle threads, under mutex.
    std::deque<Ref<NSOperation>> queued; // Guarded by mutex.
    // Started (counted in running) and waiting for one of the queue's idle threads to take them.
    std::deque<Ref<NSOperation>> ready; // Guarded by mutex.
    long running { 0 }; // Guarded by mutex.
    long highest { 0 }; // Guarded by mutex.
    long limit { defaultMaxConcurrentOperationCount }; // Guarded by mutex.
    long idleThreads { 0 }; // Guarded by mutex.
    bool isClosed { false }; // Guarded by mutex: the queue is gone.
};

namespace {

std::atomic<long> operationsRunningEverywhere { 0 };

std::string describeOperation(const void* operation)
{
    return std::string("the operation ")
        + (operation ? static_cast<const NSOperation*>(operation)->className() : "that has gone");
}

// A thread of a queue waits this long for the next operation before it ends: a burst of operations (a page of
// pictures) shares the queue's threads, and an idle queue keeps none.
constexpr auto idleThreadLifetime = std::chrono::seconds(10);

void operationQueueWork(std::shared_ptr<NSOperationQueue::State> state, Ref<NSOperation> operation);

// Starts what the limit allows and hands it to the queue's threads, making a thread for each operation that no idle
// one will take. Called with the lock held; `takerThreads` are the callers that take from the ready list themselves
// once they let go of the lock.
void operationQueueStartLocked(
    const std::shared_ptr<NSOperationQueue::State>& state, long takerThreads, std::vector<Ref<NSOperation>>& spawned)
{
    while (!state->queued.empty() && (state->limit < 0 || state->running < state->limit)) {
        auto operation = std::move(state->queued.front());
        state->queued.pop_front();
        if (operation->isCancelled()) {
            auto work = std::exchange(operation->_pacedWork, nullptr);
            PacedWork::Scope scope(work);
            operation.reset();
            PacedWork::end(work);
            continue;
        }
        ++state->running;
        ++operationsRunningEverywhere;
        state->highest = std::max(state->highest, state->running);
        state->ready.push_back(std::move(operation));
    }
    // Idle threads that were woken but have not yet taken theirs are still counted idle, so each takes one.
    while (static_cast<long>(state->ready.size()) > state->idleThreads + takerThreads) {
        spawned.push_back(std::move(state->ready.back()));
        state->ready.pop_back();
    }
    if (!state->ready.empty())
        state->readied.notify_all();
}

void operationQueueSpawn(const std::shared_ptr<NSOperationQueue::State>& state, std::vector<Ref<NSOperation>>& spawned)
{
    for (auto& operation : spawned)
        std::thread(operationQueueWork, state, std::move(operation)).detach();
}

// A thread of the queue: runs the operation it was made for, then what the queue readies, until it has waited idle
// for a while or the queue is gone.
void operationQueueWork(std::shared_ptr<NSOperationQueue::State> state, Ref<NSOperation> operation)
{
    while (operation) {
        {
            InstructionCollection::Job counted;
            PacedWork::Scope scope(operation->_pacedWork);
            operation->_isExecuting = true;
            if (!operation->isCancelled())
                operation->main();
            operation->_isExecuting = false;
        }
        operation->_isFinished = true;
        auto work = std::exchange(operation->_pacedWork, nullptr);
        {
            // Whatever the operation holds goes now, not when the thread next waits, and while its work still counts:
            // its destructors may post.
            PacedWork::Scope scope(work);
            operation.reset();
        }
        PacedWork::end(work);
        std::vector<Ref<NSOperation>> spawned;
        {
            // One hold of the lock from the finish to the next take: a thread added in between would count this one
            // neither busy nor idle and make a thread the queue does not need.
            std::unique_lock lock(state->mutex);
            --state->running;
            operationQueueStartLocked(state, 1, spawned);
            // This operation stops counting only once the next ones count, so that the count never reads zero
            // between the operations of a chain.
            --operationsRunningEverywhere;
            // Threads are made only for what this one leaves on the ready list, so it waits only when none were.
            if (state->ready.empty() && !state->isClosed) {
                ++state->idleThreads;
                state->readied.wait_for(
                    lock, idleThreadLifetime, [&] { return !state->ready.empty() || state->isClosed; });
                --state->idleThreads;
            }
            if (!state->ready.empty()) {
                operation = std::move(state->ready.front());
                state->ready.pop_front();
            }
        }
        operationQueueSpawn(state, spawned);
    }
}

}

TULO_REGISTER_CLASS(NSOperation)
TULO_REGISTER_CLASS(NSOperationQueue)

NSOperationQueue::NSOperationQueue()
    : _state(std::make_shared<State>())
{
}

NSOperationQueue::~NSOperationQueue()
{
    cancelAllOperations();
    // Running and readied operations still run; the idle threads end.
    std::lock_guard lock(_state->mutex);
    _state->isClosed = true;
    _state->readied.notify_all();
}

long NSOperationQueue::runningOperationCount() { return operationsRunningEverywhere.load(); }

long NSOperationQueue::maxConcurrentOperationCount() const
{
    std::lock_guard lock(_state->mutex);
    return _state->limit;
}

void NSOperationQueue::setMaxConcurrentOperationCount(long count)
{
    std::lock_guard lock(_state->mutex);
    _state->limit = count;
}

size_t NSOperationQueue::operationCount() const
{
    std::lock_guard lock(_state->mutex);
    return _state->queued.size() + static_cast<size_t>(_state->running);
}

long NSOperationQueue::highestConcurrentCount() const
{
    std::lock_guard lock(_state->mutex);
    return _state->highest;
}

void NSOperationQueue::cancelAllOperations()
{
    std::lock_guard lock(_state->mutex);
    for (auto& operation : _state->queued) {
        operation->cancel();
        PacedWork::end(std::exchange(operation->_pacedWork, nullptr));
    }
    _state->queued.clear();
}

void NSOperationQueue::addOperation(const Ref<NSOperation>& operation)
{
    if (!operation)
        return;
    if (PacedWork::isOn())
        operation->_pacedWork = PacedWork::begin(describeOperation, std::weak_ptr<const void>(operation));
    std::vector<Ref<NSOperation>> spawned;
    {
        std::lock_guard lock(_state->mutex);
        _state->queued.push_back(operation);
        operationQueueStartLocked(_state, 0, spawned);
    }
    operationQueueSpawn(_state, spawned);
}
