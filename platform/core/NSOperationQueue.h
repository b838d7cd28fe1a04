#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/PacedWork.h"

#include <atomic>
#include <memory>

// One piece of work for an operation queue: a subclass overrides main, which runs on a thread of the queue's own
// and may block it (waiting on a semaphore) without holding up any other queue.
class NSOperation : public NSObject {
    TULO_OBJECT(NSOperation, NSObject)
public:
    virtual void main() { }
    // A queued operation that is cancelled never starts; a running one only sees the flag.
    void cancel() { _isCancelled = true; }
    bool isCancelled() const { return _isCancelled; }
    bool isExecuting() const { return _isExecuting; }
    bool isFinished() const { return _isFinished; }

    // Kept by the queue that runs it.
    std::atomic<bool> _isExecuting { false };
    std::atomic<bool> _isFinished { false };
    // While work is paced, the operation's place from its adding until it has run or been dropped.
    PacedWork::ActivityRef _pacedWork;

private:
    std::atomic<bool> _isCancelled { false };
};

// Runs its operations in the order they were added, at most maxConcurrentOperationCount at once, on threads of its
// own: one for each operation running at once, made when first needed and kept for the next ones until it has been
// idle a while or the queue is gone. The queue's bookkeeping outlives the queue until its running operations end.
// Any thread.
class NSOperationQueue : public NSObject {
    TULO_OBJECT(NSOperationQueue, NSObject)
public:
    static constexpr long defaultMaxConcurrentOperationCount = -1; // No limit.

    NSOperationQueue();
    ~NSOperationQueue() override;

    long maxConcurrentOperationCount() const;
    void setMaxConcurrentOperationCount(long count);
    void addOperation(const Ref<NSOperation>& operation);
    // Cancels every operation: the queued ones are dropped, the running ones marked.
    void cancelAllOperations();
    // Queued and running.
    size_t operationCount() const;
    // The most operations that ever ran at once.
    long highestConcurrentCount() const;
    // The operations of every queue running at this moment, for a runner that waits for work in flight.
    static long runningOperationCount();

    // The queue's bookkeeping, shared with its running threads.
    struct State;

private:
    std::shared_ptr<State> _state;
};
