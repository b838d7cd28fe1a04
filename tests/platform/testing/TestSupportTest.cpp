#include "platform/testing/TestSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>

namespace {

std::filesystem::path firstRoot;

}

TEST(TestSupport, EachTestGetsAnEmptySandboxRoot)
{
    auto root = TestSupport::sandboxRoot();
    ASSERT_TRUE(std::filesystem::is_directory(root));
    EXPECT_TRUE(std::filesystem::is_empty(root));
    std::ofstream(root / "left-behind") << "x";
    firstRoot = root;
}

TEST(TestSupport, TheNextTestStartsElsewhere)
{
    EXPECT_NE(TestSupport::sandboxRoot(), firstRoot);
    EXPECT_FALSE(std::filesystem::exists(firstRoot)) << "the previous test's root is removed";
}

namespace {

std::atomic<bool> leftABackgroundBlock { false };
std::atomic<int> backgroundBlocksEnded { 0 };
std::string testOfTheLastEndedBlock; // Written by the block before it counts itself ended.

}

// The block needs a turn of the main loop, which this test never gives it.
TEST(TestSupport, ABackgroundBlockLeftByATest)
{
    DispatchQueue::global()->async([] {
        DispatchQueue::main()->sync([] {});
        testOfTheLastEndedBlock = testing::UnitTest::GetInstance()->current_test_info()
            ? testing::UnitTest::GetInstance()->current_test_info()->name()
            : "";
        ++backgroundBlocksEnded;
    });
    leftABackgroundBlock = true;
}

TEST(TestSupport, EndsWithThatTestNotInTheNext)
{
    if (!leftABackgroundBlock) {
        GTEST_SKIP() << "runs after ABackgroundBlockLeftByATest";
    }
    EXPECT_EQ(backgroundBlocksEnded.load(), 1);
    EXPECT_EQ(testOfTheLastEndedBlock, "ABackgroundBlockLeftByATest");
    EXPECT_EQ(DispatchQueue::backgroundBlockCount(), 0u);
}

// A turn of the loop can take longer than the quiet spell on a busy machine; a send that the turn's before-waiting
// pass starts (a layout or an appearance) must still be waited for.
TEST(TestSupport, SettlingWaitsForWhatTheNextTurnStartsHoweverLongATurnTakes)
{
    auto& loop = NSRunLoop::mainRunLoop();
    std::atomic<bool> replied { false };
    auto observer = CFRunLoopObserver::createWithHandler(false, [&](CFRunLoopObserver&) {
        DispatchQueue::global()->async([&] { DispatchQueue::main()->async([&] { replied = true; }); });
    });
    loop.addObserver(observer, RunLoopMode::Default);
    // A turn made slow on purpose: longer than the spell that settling once took for quiet.
    DispatchQueue::main()->async([] {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
        while (std::chrono::steady_clock::now() < until) { }
    });
    EXPECT_TRUE(TestSupport::settleNetwork());
    EXPECT_TRUE(replied);
    loop.removeObserver(observer, RunLoopMode::Default);
}
