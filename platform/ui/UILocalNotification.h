#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

inline constexpr const char* UILocalNotificationDefaultSoundName = "UILocalNotificationDefaultSoundName";

// A notification the app schedules for itself; the system delivers it to the delegate when it fires while
// the app runs, or in the launch options when the user opens the app from it.
class UILocalNotification final : public NSObject {
    TULO_OBJECT(UILocalNotification, NSObject)
public:
    std::optional<NSDate> fireDate;
    // The zone the fire date's wall-clock time belongs to; "" for an absolute time.
    std::string timeZone;
    std::string alertBody;
    std::string alertAction;
    // UILocalNotificationDefaultSoundName for the system's own sound; "" for none.
    std::string soundName;
    long applicationIconBadgeNumber { 0 };
    // The app's own values; JSON null when none.
    Json userInfo;
};
