/*
 * Changes the one shared device profile and checks what its observers hear, what a reset restores
 * and how the system version reads as a number.
 */
#include "platform/core/DeviceProfile.h"

#include <gtest/gtest.h>

TEST(DeviceProfile, ReachabilityChangesReachTheObserversStillWatching)
{
    auto& profile = DeviceProfile::shared();
    std::vector<std::string> heard;
    int first = profile.addReachabilityObserver([&] { heard.push_back("first"); });
    // Declared before the observer is added, because the block captures it by reference to remove
    // itself while it is being called.
    int second = 0;
    second = profile.addReachabilityObserver([&] {
        heard.push_back("second");
        profile.removeReachabilityObserver(second);
    });

    profile.setReachability(NetworkConnection::Cellular4G);
    EXPECT_TRUE(profile.reachabilityFlags.isWWAN);
    EXPECT_EQ(profile.radioAccessTechnology, RadioAccessTechnology::LTE);
    profile.removeReachabilityObserver(first);
    profile.setReachability(NetworkConnection::None);
    EXPECT_FALSE(profile.reachabilityFlags.reachable);
    // Each is heard once: by the second change one has been removed from outside and the other has
    // removed itself.
    EXPECT_EQ(heard, (std::vector<std::string> { "first", "second" }));
}

TEST(DeviceProfile, ResetRestoresTheDefaultDevice)
{
    auto& profile = DeviceProfile::shared();
    profile.screenWidth = 414;
    profile.mobileNetworkCode.clear();
    profile.cameraPermission = PermissionState::Denied;
    int calls = 0;
    profile.addReachabilityObserver([&] { ++calls; });

    // The reset works on the same object, so the reference stays good. It also drops observers,
    // which is why the later change makes no call.
    DeviceProfile::resetForTesting();
    EXPECT_EQ(profile.screenWidth, 320);
    EXPECT_TRUE(profile.hasSim());
    EXPECT_EQ(profile.cameraPermission, PermissionState::NotDetermined);
    EXPECT_EQ(profile.networkInterfaces[1].name, "en0");
    profile.setReachability(NetworkConnection::WiFi);
    EXPECT_EQ(calls, 0);
}

TEST(DeviceProfile, SystemVersionReadsAsANumberOfMajorAndMinor)
{
    // Anything after the minor number is ignored, and text that doesn't begin with a number reads
    // as 0.
    struct Case {
        const char* text;
        double expected;
    } cases[] = { { "8.1", 8.1 }, { "8.1.2", 8.1 }, { "10", 10 }, { "7.0.6", 7.0 }, { "", 0 }, { "beta", 0 } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        DeviceProfile::shared().systemVersion = row.text;
        EXPECT_DOUBLE_EQ(DeviceProfile::shared().systemVersionNumber(), row.expected);
    }
}
