#pragma once

#include "platform/core/NSDate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Writes and reads dates with a Unicode date pattern ("yyyy-MM-dd HH:mm:ss", "yyyy年MM月dd日", "EEEE") in one
// locale and time zone, which start as the device's at creation. Reading is strict: the whole text must fit the
// pattern, literals included, and every field must be in range.
//
// Creating a formatter is cheap; the underlying formatter is built on first use and kept until a setting
// changes. One formatter is used by one thread at a time.
class NSDateFormatter {
public:
    NSDateFormatter();
    ~NSDateFormatter();
    NSDateFormatter(NSDateFormatter&&) noexcept;
    NSDateFormatter& operator=(NSDateFormatter&&) noexcept;
    NSDateFormatter(const NSDateFormatter&) = delete;
    NSDateFormatter& operator=(const NSDateFormatter&) = delete;

    const std::string& dateFormat() const { return _dateFormat; }
    void setDateFormat(std::string pattern);
    // A locale identifier such as "zh_CN" or "en_US".
    const std::string& locale() const { return _locale; }
    void setLocale(std::string identifier);
    const std::string& timeZone() const { return _timeZone; }
    // Refuses (answers false, keeps the current zone) a name that names no time zone.
    bool setTimeZone(std::string name);

    // "" while no pattern is set.
    std::string stringFromDate(const NSDate& date) const;
    // Nothing when the text does not fit the pattern exactly, or while no pattern is set.
    std::optional<NSDate> dateFromString(std::string_view text) const;

private:
    struct Formatter;
    Formatter* formatter() const;

    std::string _dateFormat;
    std::string _locale;
    std::string _timeZone;
    mutable std::unique_ptr<Formatter> _formatter; // Built from the three settings on first use.
};
