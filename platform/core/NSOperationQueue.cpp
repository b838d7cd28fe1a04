#include "platform/core/NSOperationQueue.h"

#include "platform/core/InstructionCollection.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

struct NSOperationQueue::State {
    std::mutex mutex;
    std::deque<Ref<NSOperation>> queued; // Guarded by mutex.
    long running { 0 }; // Guarded by mutex.
    long highest { 0 }; // Guarded by mutex.
    long limit { defaultMaxConcurrentOperationCount }; // Guarded by mutex.
};

namespace {

std::atomic<long> operationsRunningEverywhere { 0 };

// Starts what the limit allows; called with the lock held, the threads start after it is released.
std::vector<Ref<NSOperation>> operationQueueTakeStartableLocked(NSOperationQueue::State& state)
{
    std::vector<Ref<NSOperation>> starting;
    while (!state.queued.empty() && (state.limit < 0 || state.running < state.limit)) {
        auto operation = state.queued.front();
        state.queued.pop_front();
        if (operation->isCancelled())
            continue;
        ++state.running;
        state.highest = std::max(state.highest, state.running);
        starting.push_back(operation);
    }
    return starting;
}

// Runs the operation on a thread of its own; when it ends, whatever the limit now allows starts.
void operationQueueRun(const std::shared_ptr<NSOperationQueue::State>& state, const Ref<NSOperation>& operation)
{
    ++operationsRunningEverywhere;
    std::thread([state, operation] {
        {
            InstructionCollection::Job counted;
            operation->_isExecuting = true;
            if (!operation->isCancelled())
                operation->main();
            operation->_isExecuting = false;
        }
        operation->_isFinished = true;
        std::vector<Ref<NSOperation>> next;
        {
            std::lock_guard lock(state->mutex);
            --state->running;
            next = operationQueueTakeStartableLocked(*state);
        }
        for (auto& each : next)
            operationQueueRun(state, each);
        --operationsRunningEverywhere;
    }).detach();
}

}

TULO_REGISTER_CLASS(NSOperation)
TULO_REGISTER_CLASS(NSOperationQueue)

NSOperationQueue::NSOperationQueue()
    : _state(std::make_shared<State>())
{
}

NSOperationQueue::~NSOperationQueue() { cancelAllOperations(); }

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
    for (auto& operation : _state->queued)
        operation->cancel();
    _state->queued.clear();
}

void NSOperationQueue::addOperation(const Ref<NSOperation>& operation)
{
    if (!operation)
        return;
    std::vector<Ref<NSOperation>> starting;
    {
        std::lock_guard lock(_state->mutex);
        _state->queued.push_back(operation);
        starting = operationQueueTakeStartableLocked(*_state);
    }
    for (auto& each : starting)
        operationQueueRun(_state, each);
}
