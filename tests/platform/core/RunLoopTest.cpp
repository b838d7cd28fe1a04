/*
 * Drives the main run loop with a manual clock and checks what runs, in what order and at what
 * clock time. Clock::advance moves time and runs what falls due on the way, jumpInBackground moves
 * it without running anything, and runOnce, runMode and runUntil turn the loop directly. The tests
 * share one main loop and one clock, so times are taken relative to a start, and repeating timers
 * are invalidated before the locals their blocks refer to go away.
 */
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records what ran, stamped with the manual clock's seconds since the test began.
class RunLog {
public:
    RunLog()
        : _start(Clock::now())
    {
    }
    void add(const std::string& what) { entries.push_back(what + "@" + std::to_string(Clock::now() - _start)); }
    std::vector<std::string> entries;

private:
    double _start;
};

// Formats with std::to_string as RunLog::add does, to six decimals, so tiny rounding differences
// in the clock do not break a comparison.
std::string at(const std::string& what, double seconds) { return what + "@" + std::to_string(seconds); }

NSRunLoop& loop() { return NSRunLoop::mainRunLoop(); }

}

TEST(NSRunLoop, AdvanceFiresTimersAndDelayedBlocksInFireTimeOrder)
{
    double start = Clock::now();
    RunLog log;
    // Scheduled first but due last: the order of firing has to come from the fire dates, not from
    // the order of adding.
    auto timerC = NSTimer::scheduledTimerWithTimeInterval(3, false, [&](NSTimer&) { log.add("C"); });
    auto timerA = NSTimer::scheduledTimerWithTimeInterval(1, false, [&](NSTimer&) {
        log.add("A");
        // The main queue runs before the next timed item, at the same time.
        DispatchQueue::main()->async([&] { log.add("A posted"); });
    });
    auto repeating = NSTimer::scheduledTimerWithTimeInterval(1.25, true, [&](NSTimer&) { log.add("R"); });
    DispatchQueue::main()->after(1.5, [&] {
        log.add("after");
        // The delay counts from the time at which the outer block runs, so this is due at 1.5 +
        // 0.25 = 1.75, inside the same advance.
        DispatchQueue::main()->after(0.25, [&] { log.add("nested after"); });
    });
    DispatchQueue::main()->async([&] { log.add("async"); });

    // The repeating timer is due at 1.25, 2.5 and 3.75; the last lies past 3.5, so "R" appears
    // twice.
    Clock::advance(3.5);

    EXPECT_EQ(log.entries,
        (std::vector<std::string> { at("async", 0), at("A", 1), at("A posted", 1), at("R", 1.25), at("after", 1.5),
            at("nested after", 1.75), at("R", 2.5), at("C", 3) }));
    EXPECT_DOUBLE_EQ(Clock::now(), start + 3.5);
    EXPECT_FALSE(timerA->isValid());
    EXPECT_TRUE(repeating->isValid());
    repeating->invalidate();
}

TEST(NSRunLoop, AdvanceEndsAtTheRequestedTimeAndFiresNothingEarly)
{
    double start = Clock::now();
    int fired = 0;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(2, false, [&](NSTimer&) { ++fired; });
    Clock::advance(1.999);
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(Clock::now(), start + 1.999);
    Clock::advance(0.001);
    EXPECT_EQ(fired, 1);
}

TEST(NSRunLoop, RepeatingTimerMeetsDecimalSteps)
{
    // Ten steps of 0.1 s reach a 0.1 s timer's tenth firing though the sums round differently.
    int fired = 0;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(0.1, true, [&](NSTimer&) { ++fired; });
    // Added up from zero in doubles, ten times 0.1 gives 0.9999999999999999, not 1, so an exact
    // comparison with the fire date could miss the tenth firing.
    for (int step = 0; step < 10; ++step)
        Clock::advance(0.1);
    EXPECT_EQ(fired, 10);
    timer->invalidate();
}

TEST(NSRunLoop, BackgroundJumpFiresNothingUntilTheNextTurnAndThenOnce)
{
    RunLog log;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [&](NSTimer&) { log.add("tick"); });
    DispatchQueue::main()->after(2, [&] { log.add("after"); });

    // The timer's firings at 1 to 10 and the block due at 2 are passed over without running, as
    // the empty log shows.
    Clock::jumpInBackground(10.5);
    EXPECT_TRUE(log.entries.empty());

    loop().runOnce();
    // Both run at the clock's present time, 10.5, the timer first because it was due at 1 and the
    // block at 2. Ten missed periods give one tick.
    EXPECT_EQ(log.entries, (std::vector<std::string> { at("tick", 10.5), at("after", 10.5) }));

    // The missed periods are skipped: the next firing keeps the original phase.
    EXPECT_DOUBLE_EQ(timer->fireDate() - (Clock::now() - 10.5), 11);
    Clock::advance(0.4);
    EXPECT_EQ(log.entries.size(), 2u);
    Clock::advance(0.1);
    EXPECT_EQ(log.entries.back(), at("tick", 11));
    timer->invalidate();
}

TEST(NSRunLoop, DefaultModeTimersWaitWhileTrackingAndCommonOnesFire)
{
    RunLog log;
    auto defaultTimer = NSTimer::timerWithTimeInterval(1, true, [&](NSTimer&) { log.add("default"); });
    auto commonTimer = NSTimer::timerWithTimeInterval(1, true, [&](NSTimer&) { log.add("common"); });
    loop().addTimer(defaultTimer, RunLoopMode::Default);
    loop().addTimer(commonTimer, RunLoopMode::Common);

    RunLoopMode modeInsideTimer = RunLoopMode::Default;
    // Added to the tracking mode alone, this timer reads the mode from inside a turn, where it
    // must be Tracking; once runMode returns it must be Default again.
    auto probe = NSTimer::timerWithTimeInterval(
        0.5, false, [&](NSTimer&) { modeInsideTimer = NSRunLoop::mainRunLoop().currentMode(); });
    loop().addTimer(probe, RunLoopMode::Tracking);

    // The manual clock moves 2.5 s while the loop is in tracking mode. The common timer fires at 1
    // and 2, and the default one, due at the same times, is held back until the mode is Default
    // again.
    loop().runMode(RunLoopMode::Tracking, 2.5);
    EXPECT_EQ(modeInsideTimer, RunLoopMode::Tracking);
    EXPECT_EQ(loop().currentMode(), RunLoopMode::Default);
    // Back in Default mode, the waiting timer fires once for the periods it missed.
    loop().runOnce();

    EXPECT_EQ(log.entries, (std::vector<std::string> { at("common", 1), at("common", 2), at("default", 2.5) }));
    defaultTimer->invalidate();
    commonTimer->invalidate();
}

TEST(NSRunLoop, RunUntilEndsOnItsRealTimeOut)
{
    auto started = std::chrono::steady_clock::now();
    double clockBefore = Clock::now();
    // The time-out is measured in real seconds, so the manual clock stands still. The upper bound
    // of 3 s is wide to leave room for a slow machine.
    EXPECT_FALSE(loop().runUntil([] { return false; }, 0.05));
    auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(50));
    EXPECT_LT(waited, std::chrono::seconds(3));
    EXPECT_EQ(Clock::now(), clockBefore);
}

TEST(NSRunLoop, RunUntilReturnsWhenBackgroundWorkPostsBackToMain)
{
    std::atomic<bool> ranInBackground { false };
    bool ranOnMain = false;
    // The background flag is atomic because a worker thread writes it; ranOnMain is a plain bool
    // because the posted block and the condition both run on the main thread.
    DispatchQueue::global()->async([&] {
        ranInBackground = !NSRunLoop::isMainThread();
        DispatchQueue::main()->async([&] { ranOnMain = NSRunLoop::isMainThread(); });
    });
    EXPECT_TRUE(loop().runUntil([&] { return ranOnMain; }, 5));
    EXPECT_TRUE(ranInBackground);
}

TEST(NSRunLoop, RunUntilIsReentrant)
{
    std::vector<std::string> log;
    DispatchQueue::main()->async([&] {
        log.push_back("outer start");
        bool innerDone = false;
        DispatchQueue::main()->async([&] {
            log.push_back("inner");
            innerDone = true;
        });
        // The inner block is queued while the outer one is still running, so this wait can succeed
        // only if runUntil takes blocks from the queue even when called from within a block.
        log.push_back(loop().runUntil([&] { return innerDone; }, 5) ? "waited" : "timed out");
    });
    loop().runOnce();
    EXPECT_EQ(log, (std::vector<std::string> { "outer start", "inner", "waited" }));
}

TEST(NSRunLoop, ResetDropsTimersAndBlocks)
{
    int ran = 0;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(1, false, [&](NSTimer&) { ++ran; });
    DispatchQueue::main()->async([&] { ++ran; });
    DispatchQueue::main()->after(1, [&] { ++ran; });
    // Covers a timer, a posted block and a delayed one. The timer is also invalidated, so whoever
    // holds it can tell that it will not fire.
    loop().resetForTesting();
    Clock::advance(2);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(timer->isValid());
}

TEST(NSRunLoop, BeforeWaitingObserversFireWhenTheLoopGoesIdle)
{
    std::vector<std::string> log;
    int remaining = 3;
    // Each pass hands one piece of work to the default mode, as idle pre-computation does; the observer leaves
    // when nothing is left.
    auto observer = CFRunLoopObserver::createWithHandler(true, [&](CFRunLoopObserver& self) {
        log.push_back("idle " + std::to_string(remaining));
        if (remaining == 0) {
            loop().removeObserver(self.self<CFRunLoopObserver>(), RunLoopMode::Default);
            return;
        }
        --remaining;
        loop().performInModes([&] { log.push_back("work"); }, { RunLoopMode::Default });
    });
    loop().addObserver(observer, RunLoopMode::Default);
    observer.reset();

    // A turn in tracking mode neither fires a default-mode observer nor runs default-mode work.
    loop().runMode(RunLoopMode::Tracking, 0.1);
    EXPECT_TRUE(log.empty());

    // Advancing by zero still turns the loop until it is idle. Each idle firing but the last adds
    // one block, which keeps the loop going for another round, so three pieces of work give four
    // firings.
    Clock::advance(0);
    EXPECT_EQ(log, (std::vector<std::string> { "idle 3", "work", "idle 2", "work", "idle 1", "work", "idle 0" }));
    Clock::advance(1);
    EXPECT_EQ(log.size(), 7u) << "a removed observer fires no more";

    // runUntil fires them too, before it waits; a one-shot observer fires once.
    int fired = 0;
    loop().addObserver(
        CFRunLoopObserver::createWithHandler(false, [&](CFRunLoopObserver&) { ++fired; }), RunLoopMode::Common);
    EXPECT_TRUE(loop().runUntil([&] { return fired > 0; }, 5));
    Clock::advance(1);
    EXPECT_EQ(fired, 1);
}

TEST(NSRunLoop, PerformInModesWaitsForItsModeAndRunsFromOtherThreads)
{
    std::vector<std::string> log;
    loop().performInModes([&] { log.push_back("default"); }, { RunLoopMode::Default });
    loop().performInModes([&] { log.push_back("common"); }, { RunLoopMode::Common });
    loop().runMode(RunLoopMode::Tracking, 0.1);
    EXPECT_EQ(log, std::vector<std::string> { "common" });
    Clock::advance(0);
    EXPECT_EQ(log, (std::vector<std::string> { "common", "default" }));

    std::atomic<bool> posted { false };
    std::thread worker([&] {
        loop().performInModes([&] { log.push_back("from worker"); }, { RunLoopMode::Default });
        posted = true;
    });
    // Once the worker has ended, its block is in the loop; the block itself runs on this thread,
    // so log needs no lock.
    worker.join();
    EXPECT_TRUE(loop().runUntil([&] { return log.size() == 3; }, 5));
}

TEST(NSRunLoop, EveryKindOfWorkRunsAgainAfterItsListEmptied)
{
    // A turn skips a list it finds empty. Each kind is added alone, from another thread where it may be, so that
    // nothing else added at the same time refreshes what the turn looks at; twice, so that its list has emptied.
    struct Kind {
        const char* name;
        bool fromWorker;
        std::function<void(std::function<void()>)> add;
    } kinds[] = {
        { "block", true, [](auto done) { DispatchQueue::main()->async(done); } },
        { "perform", true, [](auto done) { loop().performInModes(done, { RunLoopMode::Default }); } },
        { "delayed", true, [](auto done) { DispatchQueue::main()->after(0, done); } },
        { "timer", true,
            [](auto done) {
                loop().addTimer(
                    NSTimer::timerWithTimeInterval(0, false, [done](NSTimer&) { done(); }), RunLoopMode::Default);
            } },
        { "observer", false,
            [](auto done) {
                loop().addObserver(CFRunLoopObserver::createWithHandler(false, [done](CFRunLoopObserver&) { done(); }),
                    RunLoopMode::Default);
            } },
    };
    for (auto& kind : kinds) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << kind.name << " " << round);
            std::atomic<int> ran { 0 };
            auto done = [&ran] { ++ran; };
            if (kind.fromWorker)
                std::thread([&] { kind.add(done); }).join();
            else
                kind.add(done);
            // One turn runs it; a timer's interval is at least a tenth of a millisecond, which the clock passes.
            Clock::advance(0.001);
            EXPECT_EQ(ran, 1);
            // The work has to be gone, not just run, or the loop would go on believing that it has
            // something due.
            EXPECT_FALSE(loop().hasWorkDueNow());
        }
    }
    EXPECT_EQ(loop().delayedBlockCount(), 0u);
}
