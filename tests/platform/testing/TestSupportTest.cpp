#include "platform/testing/TestSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>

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

// A turn of the loop can take longer than the quiet spell on a busy machine; a send that the turn's before-waiting
// pass starts (a layout or an appearance) must still be waited for.
TEST(TestSupport, SettlingWaitsForWhatTheNextTurnStartsHoweverLongATurnTakes)
{
    auto& loop = NSRunLoop::mainRunLoop();
    std::atomic<bool> replied { false };
    auto observer = CFRunLoopObserver::createWithHandler(false, [&](CFRunLoopObserver&) {
        DispatchQueue::global()->async(
            [&] { DispatchQueue::main()->async([&] { replied = true; }); });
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
