#pragma once

#include "platform/core/Forward.h"

// The reachability watch as screens see it. The watch lives in the network layer and posts
// "kReachabilityChangedNotificationNoticeToTarget" on every change; its status (0 none, 1 Wi-Fi, 2 cellular of
// unknown kind, 3 2G, 4 3G, 5 4G) is asked of it by name, so this layer needs nothing of it at build time.
namespace SBReachability {

inline constexpr const char* changedNotification = "kReachabilityChangedNotificationNoticeToTarget";

// The watch's current status; Wi-Fi (1) while no watch answers.
long currentNetworkStatus();
// The status a change notification carries (its user information, a number); 0 when it carries none.
long statusOfNotification(const NSNotification& notification);

}
