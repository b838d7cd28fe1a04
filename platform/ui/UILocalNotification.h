#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// A notification the app schedules for itself; the system delivers it to the delegate when it fires while
// the app runs, or in the launch options when the user opens the app from it.
class UILocalNotification final : public NSObject {
    TULO_OBJECT(UILocalNotification, NSObject)
public:
    std::optional<NSDate> fireDate;
    std::string alertBody;
    std::string alertAction;
    std::string soundName;
    long applicationIconBadgeNumber { 0 };
    // The app's own values; JSON null when none.
    Json userInfo;
};
