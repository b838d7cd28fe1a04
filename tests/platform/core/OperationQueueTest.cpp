#include "platform/core/NSOperationQueue.h"

#include "platform/core/DispatchQueue.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

class BlockOperation final : public NSOperation {
public:
    explicit BlockOperation(std::function<void()> body)
        : _body(std::move(body))
    {
    }
    void main() override { _body(); }

private:
    std::function<void()> _body;
};

void add(NSOperationQueue& queue, std::function<void()> body)
{
    queue.addOperation(std::make_shared<BlockOperation>(std::move(body)));
}

// The threads of this process, as the system counts them.
int processThreadCount()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(8));
    }
    return -1;
}

}

// Operations added in bursts, from outside and from within operations, each run once; no more of them overlap than
// the limit allows, a serial queue keeps their order, and they share a thread for each operation allowed at once.
TEST(NSOperationQueue, OperationsRunOnceWithinTheLimitOnTheQueuesOwnThreads)
{
    for (long limit : { 1L, 3L }) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        auto queue = std::make_shared<NSOperationQueue>();
        queue->setMaxConcurrentOperationCount(limit);
        constexpr int count = 300;
        std::mutex mutex;
        std::vector<int> order; // guarded by mutex
        std::set<std::thread::id> threads; // guarded by mutex
        std::atomic<int> running { 0 };
        std::atomic<int> mostAtOnce { 0 };
        auto body = [&](int index) {
            int now = ++running;
            for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) { }
            {
                std::lock_guard lock(mutex);
                order.push_back(index);
                threads.insert(std::this_thread::get_id());
            }
            std::this_thread::yield();
            --running;
        };
        for (int index = 0; index < count; index += 2) {
            // Every other operation is added by the one before it, while the queue's thread is busy or going idle.
            add(*queue, [&, index] {
                body(index);
                add(*queue, [&, index] { body(index + 1); });
            });
            if (index % 20 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(TestSupport::runUntil([&] {
            std::lock_guard lock(mutex);
            return order.size() == count && NSOperationQueue::runningOperationCount() == 0;
        }));
        std::lock_guard lock(mutex);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), std::size_t(count));
        EXPECT_LE(mostAtOnce.load(), limit);
        EXPECT_LE(threads.size(), std::size_t(limit));
        // The queue counts an operation from its start to its recorded end, so one whose body has returned may still
        // count beside the next: its own figure lies between what the bodies saw at once and the limit.
        EXPECT_GE(queue->highestConcurrentCount(), mostAtOnce.load());
        EXPECT_LE(queue->highestConcurrentCount(), limit);
        if (limit == 1) {
            // An operation added from within another runs after the ones added before it from outside.
            std::vector<int> outside;
            for (int index : order) {
                if (index % 2 == 0)
                    outside.push_back(index);
            }
            for (std::size_t each = 1; each < outside.size(); ++each)
                EXPECT_LT(outside[each - 1], outside[each]);
        }
    }
}

// An operation added just as the queue's only thread goes idle is taken, not left waiting: one after the other,
// each added the moment the last finished.
TEST(NSOperationQueue, AnOperationAddedAsTheThreadGoesIdleStillRuns)
{
    NSOperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    for (int round = 0; round < 300; ++round) {
        DispatchSemaphore finished(0);
        add(queue, [&] { finished.signal(); });
        ASSERT_TRUE(finished.wait(5)) << "round " << round;
    }
}

// Without a limit an operation never waits for another: one that blocks until a later one has run sees it run,
// also when an idle thread was just woken for the first and has not yet taken it.
TEST(NSOperationQueue, WithoutALimitABlockedOperationDoesNotHoldUpTheNext)
{
    NSOperationQueue queue;
    for (int round = 0; round < 100; ++round) {
        ASSERT_TRUE(TestSupport::runUntil([] { return NSOperationQueue::runningOperationCount() == 0; }));
        DispatchSemaphore secondRan(0);
        std::atomic<bool> sawSecond { false };
        DispatchSemaphore firstDone(0);
        add(queue, [&] {
            sawSecond = secondRan.wait(5);
            firstDone.signal();
        });
        add(queue, [&] { secondRan.signal(); });
        ASSERT_TRUE(firstDone.wait(10));
        ASSERT_TRUE(sawSecond) << "round " << round;
    }
}

// The queue's threads end with the queue once their operations are done; an operation running then finishes.
TEST(NSOperationQueue, AGoneQueueKeepsNoThreads)
{
    ASSERT_TRUE(TestSupport::runUntil([] { return NSOperationQueue::runningOperationCount() == 0; }));
    int before = processThreadCount();
    ASSERT_GT(before, 0);
    std::atomic<int> finished { 0 };
    DispatchSemaphore release(0);
    {
        auto queue = std::make_shared<NSOperationQueue>();
        queue->setMaxConcurrentOperationCount(3);
        for (int index = 0; index < 3; ++index)
            add(*queue, [&] {
                release.wait(5);
                ++finished;
            });
        ASSERT_TRUE(TestSupport::runUntil([&] { return processThreadCount() == before + 3; }));
    }
    for (int index = 0; index < 3; ++index)
        release.signal();
    // At most as many as before: a thread an earlier test started may end meanwhile, never one more.
    EXPECT_TRUE(TestSupport::runUntil([&] { return finished == 3 && processThreadCount() <= before; }));
}
