#pragma once

#include "platform/core/NSDate.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

enum class NSCalendarUnit { Year, Month, Day, Hour, Minute, Second, Weekday, WeekOfYear, DayOfYear };

// The value of a date component that is not set.
inline constexpr long NSDateComponentUndefined = std::numeric_limits<long>::max();

// The fields of a local date. Fields left undefined are skipped when a date is built from them and count as 0
// when they are added to a date.
struct NSDateComponents {
    long year { NSDateComponentUndefined };
    long month { NSDateComponentUndefined }; // 1 to 12.
    long day { NSDateComponentUndefined }; // Day of the month, from 1.
    long hour { NSDateComponentUndefined }; // 0 to 23.
    long minute { NSDateComponentUndefined };
    long second { NSDateComponentUndefined };
    long weekday { NSDateComponentUndefined }; // 1 Sunday, 2 Monday, … 7 Saturday.
    long weekOfYear { NSDateComponentUndefined }; // Weeks as the locale starts them.
    long dayOfYear { NSDateComponentUndefined }; // From 1.
    // The era: 1 for the common era in the Gregorian calendar, the sixty-year cycle in the Chinese one.
    long era { NSDateComponentUndefined };
    // The Chinese calendar's intercalary month, which shares its number with the month before it.
    bool isLeapMonth { false };
};

// A calendar in one locale (which decides the first day of the week) and one time zone (which decides where
// days begin): the Gregorian one unless made by identifier. A plain value: copies are cheap and independent, and
// a calendar may be used from any thread.
class NSCalendar {
public:
    static constexpr const char* gregorianIdentifier = "gregorian";
    // The lunisolar Chinese calendar: years counted within sixty-year cycles (the era), months numbered 1 to 12
    // with an intercalary month marked by isLeapMonth.
    static constexpr const char* chineseIdentifier = "chinese";

    // The device's calendar: the current locale and the default time zone as they are at the call.
    static NSCalendar currentCalendar();
    // The calendar of that identifier in the current locale and the default time zone; nothing for an identifier
    // that is neither of the two above.
    static std::optional<NSCalendar> calendarWithIdentifier(const std::string& identifier);
    // An unknown time zone name gives the default time zone.
    NSCalendar(std::string localeIdentifier, std::string timeZoneName);

    const std::string& calendarIdentifier() const { return _identifier; }

    const std::string& locale() const { return _locale; }
    void setLocale(std::string identifier);
    const std::string& timeZone() const { return _timeZone; }
    // Refuses (answers false, keeps the current zone) a name that names no time zone.
    bool setTimeZone(std::string name);
    // The weekday that starts a week in this locale, 1 Sunday … 7 Saturday.
    int firstWeekday() const;

    // Every field of the date, read in this calendar's time zone.
    NSDateComponents components(const NSDate& date) const;
    long component(NSCalendarUnit unit, const NSDate& date) const;
    // Fields not set take the calendar's defaults (1970, January, day 1, 00:00:00); fields out of range carry
    // over (day 32 of January is 1 February). Nothing when a field is beyond what the calendar can hold.
    std::optional<NSDate> dateFromComponents(const NSDateComponents& components) const;
    // Adds the set fields, largest unit first; adding months keeps the day of the month where the target month
    // has it and otherwise ends on its last day (31 January plus one month is 28 or 29 February).
    std::optional<NSDate> dateByAddingComponents(const NSDateComponents& offsets, const NSDate& date) const;
    std::optional<NSDate> dateByAddingUnit(NSCalendarUnit unit, long value, const NSDate& date) const;
    // The difference from one date to the other in years, months, days, hours, minutes and seconds, each unit
    // whole (truncated toward zero) and the rest carried to the next smaller one; negative when `to` is earlier.
    // The other fields stay undefined.
    NSDateComponents componentsFromDateToDate(const NSDate& from, const NSDate& to) const;
    // The first instant of the date's local day.
    NSDate startOfDayForDate(const NSDate& date) const;
    // True when the date falls on today's local date, today being read from the platform clock.
    bool isDateInToday(const NSDate& date) const;
    // True when both dates fall on the same local date.
    bool isDate(const NSDate& date, const NSDate& inSameDayAsDate) const;

private:
    struct Prototype;

    void rebuild();

    std::string _identifier { gregorianIdentifier };
    std::string _locale;
    std::string _timeZone;
    // The configured calendar, cloned for each operation; shared by copies and never changed once built.
    std::shared_ptr<const Prototype> _prototype;
};
