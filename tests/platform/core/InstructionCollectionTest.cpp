/*
 * Checks that instruction collection is switched on per thread, and on app threads just while they
 * run a job of the timed part. Jobs are posted to dispatch and operation queues, record
 * isThreadCollecting() from inside, and signal a semaphore the test waits on. CollectionToggles
 * records the switches by thread, so each test also checks that they all end off.
 */
#include "platform/core/InstructionCollection.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/testing/TestSupport.h"
#include "tests/platform/core/CollectionToggles.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Runs one job by the given way and waits for it, bounded.
using JobRunner = std::function<void(std::function<void()>)>;

// Wraps a plain function as an operation, so that the operation queue can take the same job as the
// dispatch queues.
class RecordingOperation final : public NSOperation {
public:
    explicit RecordingOperation(std::function<void()> body)
        : _body(std::move(body))
    {
    }
    void main() override { _body(); }

private:
    std::function<void()> _body;
};

// Blocks and operations are counted apart, so both counts have to reach zero before no job is left
// running.
bool isEveryAppThreadIdle()
{
    return DispatchQueue::backgroundBlockCount() == 0 && NSOperationQueue::runningOperationCount() == 0;
}

}

TEST(InstructionCollection, AppThreadsCollectOnlyTheirJobsOfTheTimedPart)
{
    auto serial = DispatchQueue::serial("test.collection");
    auto operations = std::make_shared<NSOperationQueue>();
    struct Row {
        std::string way;
        std::function<void(std::function<void()>)> post;
    };
    std::vector<Row> rows {
        { "global queue", [](auto job) { DispatchQueue::global()->async(std::move(job)); } },
        { "serial queue", [&](auto job) { serial->async(std::move(job)); } },
        { "operation queue",
            [&](auto job) { operations->addOperation(std::make_shared<RecordingOperation>(std::move(job))); } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.way);
        // Jobs left from the row before could still switch their threads, so the recording starts
        // only once they are done.
        ASSERT_TRUE(TestSupport::runUntil(isEveryAppThreadIdle));
        CollectionToggles toggles;
        auto mainThread = std::this_thread::get_id();
        std::mutex mutex;
        std::vector<bool> seen; // guarded by mutex
        auto runJob = [&] {
            DispatchSemaphore finished(0);
            row.post([&] {
                {
                    std::lock_guard lock(mutex);
                    seen.push_back(InstructionCollection::isThreadCollecting());
                }
                // Signalled after the lock's scope ends. The block holds references to locals of
                // this function, which is why runJob waits for it.
                finished.signal();
            });
            ASSERT_TRUE(finished.wait(5));
        };

        // One job before the timed part, two within it and one after. The second inside shows that
        // collecting comes on again for a later job.
        runJob();
        InstructionCollection::setTimedPart(true);
        EXPECT_TRUE(InstructionCollection::isThreadCollecting());
        runJob();
        runJob();
        InstructionCollection::setTimedPart(false);
        runJob();

        // The signal is sent from inside the block, so the worker may still have its own switch to
        // turn off when the wait returns. Reading the toggles before the threads are idle could
        // find one on.
        ASSERT_TRUE(TestSupport::runUntil(isEveryAppThreadIdle));
        EXPECT_EQ(seen, (std::vector<bool> { false, true, true, false }));
        // The main thread's own switch went on and off once; each job's thread turned its own on and off again.
        EXPECT_EQ(toggles.of(mainThread), 2);
        EXPECT_FALSE(toggles.otherThreads(mainThread).empty());
        EXPECT_TRUE(toggles.areAllOff());
    }
}

TEST(InstructionCollection, WorkLeftOutOfAJobStaysOutAndTheJobGoesOnCollecting)
{
    // As the demo store's answer is left out when it runs inside a worker's job of the timed part.
    CollectionToggles toggles;
    InstructionCollection::setTimedPart(true);
    std::vector<bool> seen;
    DispatchSemaphore finished(0);
    DispatchQueue::global()->async([&] {
        seen.push_back(InstructionCollection::isThreadCollecting());
        // setThreadCollecting() returns the state it replaced; putting that back, not a plain
        // true, keeps the pair right on a thread that was not collecting.
        bool was = InstructionCollection::setThreadCollecting(false);
        seen.push_back(InstructionCollection::isThreadCollecting());
        InstructionCollection::setThreadCollecting(was);
        seen.push_back(InstructionCollection::isThreadCollecting());
        finished.signal();
    });
    ASSERT_TRUE(finished.wait(5));
    InstructionCollection::setTimedPart(false);
    ASSERT_TRUE(TestSupport::runUntil(isEveryAppThreadIdle));
    // seen needs no mutex here: one job writes it, and this thread reads it after the semaphore
    // wait.
    EXPECT_EQ(seen, (std::vector<bool> { true, false, true }));
    EXPECT_TRUE(toggles.areAllOff());
}
