#include "app/DeviceStateFile.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"

#include <gtest/gtest.h>

TEST(DeviceStateFile, ThePhoneKeepsItsClockAndThePermissionAnswersFromRunToRun)
{
    constexpr double start = Clock::manualStart;
    EXPECT_EQ(DeviceStateFile::restoredClock(start), start) << "a new phone starts at the usual time";

    Clock::useManual(start);
    Clock::advance(500);
    auto& device = DeviceProfile::shared();
    device.photosPermission = PermissionState::Denied;
    device.contactsPermission = PermissionState::Authorized;
    DeviceStateFile::save();

    // The next run on the same phone.
    DeviceProfile::resetForTesting();
    DeviceStateFile::restorePermissions();
    EXPECT_EQ(device.photosPermission, PermissionState::Denied);
    EXPECT_EQ(device.contactsPermission, PermissionState::Authorized);
    EXPECT_EQ(device.cameraPermission, PermissionState::NotDetermined) << "never asked, still undecided";
    // What the last run stamped (a chat message at its last second) lies in the past of the next one.
    EXPECT_EQ(DeviceStateFile::restoredClock(start), start + 500);
    EXPECT_EQ(DeviceStateFile::restoredClock(start + 1000), start + 1000) << "the clock never runs back";
    DeviceProfile::resetForTesting();
}
