#include "platform/core/DispatchQueue.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

TEST(DispatchQueue, SerialQueueRunsBlocksOneAtATimeInOrder)
{
    auto queue = DispatchQueue::serial("test.serial");
    EXPECT_EQ(queue->label(), "test.serial");
    EXPECT_FALSE(queue->isMain());
    std::vector<int> order; // only touched on the serial queue until it posts to main
    std::atomic<int> running { 0 };
    std::atomic<bool> overlapped { false };
    bool done = false;
    for (int index = 0; index < 200; ++index) {
        queue->async([&, index] {
            if (++running > 1)
                overlapped = true;
            order.push_back(index);
            --running;
        });
    }
    queue->async([&] { DispatchQueue::main()->async([&] { done = true; }); });
    // The queue keeps running after its last holder lets go.
    queue = nullptr;
    ASSERT_TRUE(TestSupport::runUntil([&] { return done; }));
    ASSERT_EQ(order.size(), 200u);
    for (int index = 0; index < 200; ++index)
        EXPECT_EQ(order[index], index);
    EXPECT_FALSE(overlapped);
}

TEST(DispatchQueue, MainQueueBlocksWaitForTheRunLoop)
{
    std::vector<int> order;
    for (int index = 0; index < 3; ++index)
        DispatchQueue::main()->async([&, index] { order.push_back(index); });
    EXPECT_TRUE(order.empty());
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2 }));
}

TEST(DispatchQueue, SyncReturnsAfterTheBlockRanAndAvoidsSelfDeadlock)
{
    int value = 0;
    DispatchQueue::main()->sync([&] { value = 1; });
    EXPECT_EQ(value, 1);

    auto queue = DispatchQueue::serial("test.sync");
    queue->sync([&] { queue->sync([&] { value = 2; }); });
    EXPECT_EQ(value, 2);

    // From a background thread, sync to main blocks until the main loop has run the block.
    std::atomic<bool> backgroundSawValue { false };
    std::atomic<bool> finished { false };
    DispatchQueue::global()->async([&] {
        DispatchQueue::main()->sync([&] { value = 3; });
        backgroundSawValue = value == 3;
        finished = true;
    });
    ASSERT_TRUE(TestSupport::runUntil([&] { return finished.load(); }));
    EXPECT_TRUE(backgroundSawValue);
}

TEST(DispatchQueue, AfterOnABackgroundQueueRunsWhenTheManualClockGetsThere)
{
    std::atomic<bool> ran { false };
    DispatchQueue::serial("test.after")->after(2, [&] { ran = true; });
    Clock::advance(1.5);
    EXPECT_FALSE(TestSupport::runUntil([&] { return ran.load(); }, 0.05));
    Clock::advance(0.5);
    EXPECT_TRUE(TestSupport::runUntil([&] { return ran.load(); }));
}

// An owner that stops early calls its delayed block off: the block and what it holds go at once, not at its time,
// and the blocks beside it keep their turn.
TEST(DispatchQueue, ACancelledDelayedBlockGoesAtOnceAndNeverRuns)
{
    auto& loop = NSRunLoop::mainRunLoop();
    auto before = loop.delayedBlockCount();
    std::vector<std::string> ran;
    auto held = std::make_shared<int>(0);
    WeakRef<int> watched = held;
    auto main = DispatchQueue::main();
    main->after(1, [&] { ran.push_back("first"); });
    auto cancelled = main->afterCancellable(1, [&, held] { ran.push_back("cancelled"); });
    auto background = DispatchQueue::serial("test.cancel")->afterCancellable(1, [held] {});
    main->after(1, [&] { ran.push_back("last"); });
    held.reset();
    EXPECT_EQ(loop.delayedBlockCount(), before + 4);

    DispatchQueue::cancelDelayed(cancelled);
    DispatchQueue::cancelDelayed(background);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(loop.delayedBlockCount(), before + 2);
    // Cancelling again, or naming no block, does nothing.
    DispatchQueue::cancelDelayed(cancelled);
    DispatchQueue::cancelDelayed({});
    Clock::advance(1);
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "last" }));
    EXPECT_EQ(loop.delayedBlockCount(), before);
}

TEST(DispatchQueue, DelayedBlocksMadeAfterOthersWentKeepTheirOrderAndHoldNothingOnceRun)
{
    auto main = DispatchQueue::main();
    std::vector<std::string> ran;
    // A first round leaves the places of its blocks free for the next ones.
    for (int index = 0; index < 3; ++index)
        main->after(0.5, [] {});
    Clock::advance(0.5);
    auto held = std::make_shared<int>(0);
    WeakRef<int> watched = held;
    main->after(2, [&] { ran.push_back("later"); });
    main->after(1, [&, held] { ran.push_back("a"); });
    auto cancelled = main->afterCancellable(1, [&] { ran.push_back("cancelled"); });
    main->after(1, [&] { ran.push_back("b"); });
    DispatchQueue::cancelDelayed(cancelled);
    main->after(1, [&] { ran.push_back("c"); });
    held.reset();
    Clock::advance(1);
    EXPECT_EQ(ran, (std::vector<std::string> { "a", "b", "c" }));
    // What a block held goes as it runs, not when its place is taken again.
    EXPECT_TRUE(watched.expired());
    Clock::advance(1);
    EXPECT_EQ(ran.back(), "later");
}

TEST(DispatchQueue, AfterUnderTheRealClockRunsAtThatTime)
{
    Clock::useReal();
    std::atomic<int> ran { 0 };
    DispatchQueue::global()->after(0.01, [&] { ++ran; });
    DispatchQueue::main()->after(0.01, [&] { ++ran; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return ran == 2; }));
}

TEST(DispatchQueue, BackgroundBlocksCountWhileQueuedOrRunning)
{
    // Other tests' blocks may still be finishing: wait for a quiet pool first.
    auto quiet = [] { return DispatchQueue::backgroundBlockCount() == 0; };
    for (int attempt = 0; attempt < 500 && !quiet(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(quiet());

    DispatchSemaphore started;
    DispatchSemaphore release;
    auto serial = DispatchQueue::serial("counted");
    serial->async([&] {
        started.signal();
        release.wait(DispatchSemaphore::forever);
    });
    serial->async([] {});
    ASSERT_TRUE(started.wait(5));
    EXPECT_GE(DispatchQueue::backgroundBlockCount(), 1u);

    release.signal();
    for (int attempt = 0; attempt < 500 && !quiet(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(quiet());
}

TEST(DispatchOnce, RunsItsBlockOnceAcrossThreads)
{
    DispatchOnce once;
    std::atomic<int> calls { 0 };
    DispatchGroup group;
    for (int index = 0; index < 8; ++index)
        group.async(DispatchQueue::global(), [&] { once.call([&] { ++calls; }); });
    ASSERT_TRUE(group.wait(5));
    once.call([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(DispatchSemaphore, TimesOutUnlessSignalled)
{
    DispatchSemaphore semaphore(0);
    EXPECT_FALSE(semaphore.wait(0));
    EXPECT_FALSE(semaphore.wait(0.01));

    DispatchQueue::global()->async([&] { semaphore.signal(); });
    EXPECT_TRUE(semaphore.wait(5));
    EXPECT_FALSE(semaphore.wait(0));

    DispatchSemaphore counting(2);
    EXPECT_TRUE(counting.wait(0));
    EXPECT_TRUE(counting.wait(0));
    EXPECT_FALSE(counting.wait(0));
}

TEST(DispatchGroup, NotifiesOnceEveryBlockHasLeft)
{
    std::atomic<int> finishedBlocks { 0 };
    int blocksSeenByNotification = -1;
    {
        DispatchGroup group;
        group.enter();
        for (int index = 0; index < 4; ++index)
            group.async(DispatchQueue::global(), [&] { ++finishedBlocks; });
        group.notify(DispatchQueue::main(), [&] { blocksSeenByNotification = finishedBlocks; });
        group.leave();
        // The group object may go before its blocks and its notification.
    }
    ASSERT_TRUE(TestSupport::runUntil([&] { return blocksSeenByNotification >= 0; }));
    EXPECT_EQ(blocksSeenByNotification, 4);

    DispatchGroup empty;
    EXPECT_TRUE(empty.wait(0));
    bool notifiedAtOnce = false;
    empty.notify(DispatchQueue::main(), [&] { notifiedAtOnce = true; });
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(notifiedAtOnce);
}

TEST(DispatchQueue, ReleasingWorkersPagesWaitsForABusyWorkerAndLeavesThePoolWorking)
{
    DispatchSemaphore started;
    DispatchSemaphore release;
    DispatchQueue::global()->async([&] {
        started.signal();
        release.wait(DispatchSemaphore::forever);
    });
    ASSERT_TRUE(started.wait(5));

    // The busy worker releases its pages only once its block is done, so the call waits for it.
    std::atomic<bool> returned { false };
    std::thread caller([&] {
        DispatchQueue::releaseWorkersFreePages();
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned);
    release.signal();
    caller.join();
    EXPECT_TRUE(returned);

    // The released workers count as idle again: new blocks run, and the pool reads quiet once they are done.
    std::atomic<int> ran { 0 };
    for (int index = 0; index < 8; ++index)
        DispatchQueue::global()->async([&] { ++ran; });
    auto done = [&] { return ran == 8 && DispatchQueue::backgroundBlockCount() == 0; };
    for (int attempt = 0; attempt < 500 && !done(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(done());
}
