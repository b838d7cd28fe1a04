#pragma once

#include <string>

// The device's time zone, which dates and calendars follow unless given their own. It is "Asia/Shanghai" until
// the process sets another; it may be read and set from any thread.
class NSTimeZone {
public:
    // An identifier of the time zone database, such as "Asia/Shanghai", "UTC" or "America/New_York".
    static std::string defaultTimeZoneName();
    // Refuses (answers false, keeps the current zone) a name that names no time zone.
    static bool setDefaultTimeZoneName(std::string name);
    // Back to "Asia/Shanghai".
    static void resetForTesting();

    // True for a name of the time zone database and for offsets written as "GMT+08:00".
    static bool isKnownTimeZoneName(const std::string& name);
};
