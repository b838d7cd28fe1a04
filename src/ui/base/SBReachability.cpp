/*
 * Turns loosely typed status values into numbers, with a fixed fallback for each source.
 */
#include "src/ui/base/SBReachability.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"

namespace SBReachability {

long currentNetworkStatus()
{
    auto status = ClassRegistry::shared().perform("TLCNetworkManager", "currentNetworkStatus", {});
    auto* json = status.json();
    return json && json->is_number_integer() ? JsonNumber::integerOr(*json, 1L) : 1;
}

// User information that is not an integer reads as no network.
long statusOfNotification(const NSNotification& notification)
{
    return notification.userInfo.is_number_integer() ? JsonNumber::integerOr(notification.userInfo, 0L) : 0;
}

}
