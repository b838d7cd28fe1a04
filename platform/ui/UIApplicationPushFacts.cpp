/*
 * Answers both push questions from the device profile's notification permission alone, read afresh
 * at each call, so a changed permission shows in the next answer.
 */
#include "platform/ui/UIApplication.h"

#include "platform/core/DeviceProfile.h"

namespace {

constexpr unsigned badgeSoundAndAlert = 1 | 2 | 4;

bool isNotificationAuthorised()
{
    return DeviceProfile::shared().notificationPermission == PermissionState::Authorized;
}

}

bool UIApplication::isRegisteredForRemoteNotifications() const { return isNotificationAuthorised(); }

unsigned UIApplication::enabledRemoteNotificationTypes() const
{
    return isNotificationAuthorised() ? badgeSoundAndAlert : 0;
}
