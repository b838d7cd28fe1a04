#pragma once

#include <string>

// The device's region setting, which dates, calendars and numbers follow unless given their own. It is
// "zh_CN" until the process sets another; it may be read and set from any thread.
class NSLocale {
public:
    // An identifier such as "zh_CN", "en_US" or "en_US_POSIX".
    static std::string currentLocaleIdentifier();
    static void setCurrentLocaleIdentifier(std::string identifier);
    // Back to "zh_CN".
    static void resetForTesting();
};
