/*
 * Turns date texts into other date texts, either in a format the caller picks or named by their
 * distance from today. The day names rest on daysFromToday, which compares the starts of two local
 * days, so the hour of either moment does not matter. Each function makes its own formatter and
 * shares no state.
 */
#include "src/foundation/Date.h"

#include "platform/core/NSCalendar.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

#include <algorithm>
#include <cmath>

namespace Date {

std::optional<std::string> getTimeType(std::string_view text, const std::string& targetFormat)
{
    bool hasTime = text.find(':') != std::string_view::npos;
    return getTimeType(text, targetFormat, hasTime ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
}

std::optional<std::string> getTimeType(
    std::string_view text, const std::string& targetFormat, const std::string& originalFormat)
{
    // A formatter per call: callers may be on any thread.
    NSDateFormatter formatter;
    formatter.setLocale("en_US");
    formatter.setDateFormat(originalFormat);
    auto date = formatter.dateFromString(text);
    if (!date)
        return std::nullopt;
    // The same formatter now writes, so the format may change only after the text has been read.
    formatter.setDateFormat(targetFormat);
    return formatter.stringFromDate(*date);
}

long daysFromToday(const NSDate& date)
{
    auto gregorian = NSCalendar::calendarWithIdentifier(NSCalendar::gregorianIdentifier);
    if (!gregorian)
        return 0;
    auto today = gregorian->startOfDayForDate(NSDate::date());
    auto day = gregorian->startOfDayForDate(date);
    // Rounding absorbs clock changes: 23 hours are 0.96 of a day and 25 hours 1.04, and both give
    // 1.
    return std::lround((day.timeIntervalSince1970() - today.timeIntervalSince1970()) / 86400.0);
}

std::string dayNameNow(std::string_view dateText, const std::string& given)
{
    if (given != "今天" && given != "明天" && given != "后天")
        return given;
    NSDateFormatter formatter;
    formatter.setLocale("en_US");
    formatter.setDateFormat("yyyy-MM-dd");
    // The first ten characters are the date, so one format reads texts with and without a time.
    auto date = formatter.dateFromString(dateText.substr(0, std::min<size_t>(dateText.size(), 10)));
    if (!date)
        return given;
    switch (daysFromToday(*date)) {
    case 0:
        return "今天";
    case 1:
        return "明天";
    case 2:
        return "后天";
    default:
        break;
    }
    static const char* const weekdays[] = { "周日", "周一", "周二", "周三", "周四", "周五", "周六" };
    auto gregorian = NSCalendar::calendarWithIdentifier(NSCalendar::gregorianIdentifier);
    auto weekday = gregorian ? gregorian->components(*date).weekday : 0;
    // The calendar counts weekdays from 1 for Sunday, so 6 picks entry 5, "周五". Without a calendar
    // the 0 fails the test and the given name stays.
    return weekday >= 1 && weekday <= 7 ? weekdays[weekday - 1] : given;
}

std::optional<std::string> timeOnNamedDay(std::string_view text)
{
    NSDateFormatter formatter;
    formatter.setLocale("en_US");
    formatter.setDateFormat(text.find(':') != std::string_view::npos ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
    auto date = formatter.dateFromString(text);
    if (!date)
        return std::nullopt;
    auto days = daysFromToday(*date);
    // Gone days have negative counts and so take the month and day form. A text without a time
    // shows 00:00.
    formatter.setDateFormat(days == 0 ? "今日 HH:mm" : days == 1 ? "明天 HH:mm" : days == 2 ? "后天 HH:mm" : "MM月dd日 HH:mm");
    return formatter.stringFromDate(*date);
}

}
