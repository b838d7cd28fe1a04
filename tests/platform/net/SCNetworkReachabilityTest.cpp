/*
 * Drives a reachability watcher by changing the shared device profile and turning the main run
 * loop by hand. A change is not heard while it is being made: the callback runs on a later turn of
 * the loop, so a test must call runOnce before it looks at what was heard. A watcher hears changes
 * only between being scheduled and being unscheduled or released.
 */
#include "platform/net/SCNetworkReachability.h"

#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

TEST(SCNetworkReachability, ChangesReachTheCallbackOnTheMainRunLoop)
{
    auto reachability = SCNetworkReachability::createWithAddress("0.0.0.0");
    ASSERT_TRUE(reachability);
    EXPECT_EQ(reachability->getFlags(), (ReachabilityFlags { .reachable = true, .isDirect = true }));

    std::vector<std::string> heard;
    reachability->setCallback([&](SCNetworkReachability&, const ReachabilityFlags& flags) {
        EXPECT_TRUE(NSRunLoop::isMainThread());
        heard.push_back(flags.reachable ? (flags.isWWAN ? "cellular" : "wifi") : "none");
    });
    EXPECT_TRUE(reachability->scheduleWithRunLoop());

    DeviceProfile::shared().setReachability(NetworkConnection::Cellular4G);
    EXPECT_TRUE(heard.empty()); // Not during the change itself.
    // One turn after each change, so the two arrive as separate entries in the order they were
    // made.
    NSRunLoop::mainRunLoop().runOnce();
    DeviceProfile::shared().setReachability(NetworkConnection::None);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(heard, (std::vector<std::string> { "cellular", "none" }));

    EXPECT_TRUE(reachability->unscheduleFromRunLoop());
    DeviceProfile::shared().setReachability(NetworkConnection::WiFi);
    NSRunLoop::mainRunLoop().runOnce();
    // The count still stands at two: the change to WiFi came after unscheduling and added nothing.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(SCNetworkReachability, UnreadableFlagsAndReleasedWatchersStaySilent)
{
    EXPECT_FALSE(SCNetworkReachability::createWithAddress("not an address"));
    EXPECT_FALSE(SCNetworkReachability::createWithName(""));
    auto reachability = SCNetworkReachability::createWithName("m.store.test");
    ASSERT_TRUE(reachability);

    int calls = 0;
    reachability->setCallback([&](SCNetworkReachability&, const ReachabilityFlags&) { ++calls; });
    reachability->scheduleWithRunLoop();
    DeviceProfile::shared().setReachability(ReachabilityFlags { .isReadable = false });
    // Unreadable flags come back as an empty result, not as flags that say unreachable.
    EXPECT_FALSE(reachability->getFlags());
    // A watcher released before the loop turns is not called.
    reachability = nullptr;
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(calls, 0);
}
