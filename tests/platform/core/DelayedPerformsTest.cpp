/*
 * Schedules blocks for target objects and moves the clock by hand, so the delays pass without
 * waiting. Both the performs and the main run loop are shared by the process, so the tests reset
 * the first and compare the second with its earlier count.
 */
#include "platform/core/DelayedPerforms.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DelayedPerforms, RunOnTheClockUnlessCancelledForTheirTargetOrTheTargetHasGone)
{
    auto& performs = DelayedPerforms::shared();
    performs.resetForTesting();
    auto kept = std::make_shared<NSObject>();
    auto cancelled = std::make_shared<NSObject>();
    auto dropped = std::make_shared<NSObject>();
    std::vector<std::string> ran;
    performs.performAfterDelay(kept, 2.5, [&] { ran.push_back("kept"); });
    performs.performAfterDelay(cancelled, 1, [&] { ran.push_back("cancelled"); });
    performs.performAfterDelay(dropped, 1, [&] { ran.push_back("dropped"); });
    EXPECT_EQ(performs.pendingCount(*cancelled), 1u);
    performs.cancelPreviousPerformRequestsWithTarget(*cancelled);
    EXPECT_EQ(performs.pendingCount(*cancelled), 0u);
    // Waiting blocks must not keep their target alive: this was the last reference, and its block,
    // due after 1 second, never runs.
    dropped.reset();
    Clock::advance(2.4);
    EXPECT_TRUE(ran.empty());
    Clock::advance(0.1);
    EXPECT_EQ(ran, std::vector<std::string> { "kept" });
    EXPECT_EQ(performs.pendingCount(*kept), 0u);
}

// A screen that cancels its performs on every refresh, with no time passing between, leaves nothing behind in the
// run loop.
TEST(DelayedPerforms, CancelledPerformsLeaveNoBlockWaitingInTheRunLoop)
{
    auto& performs = DelayedPerforms::shared();
    performs.resetForTesting();
    auto& loop = NSRunLoop::mainRunLoop();
    auto before = loop.delayedBlockCount();
    auto target = std::make_shared<NSObject>();
    int ran = 0;
    for (int refresh = 0; refresh < 100; ++refresh) {
        // The first round has nothing to cancel, which must do no harm. Each later one removes the
        // block before it, so one of the hundred remains.
        performs.cancelPreviousPerformRequestsWithTarget(*target);
        performs.performAfterDelay(target, 60, [&] { ++ran; });
    }
    EXPECT_EQ(loop.delayedBlockCount(), before + 1);
    Clock::advance(60);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(loop.delayedBlockCount(), before);
}
