/*
 * Does the date arithmetic behind a month calendar: month bounds and lengths, week rows, steps by
 * day or month, and text for a day. The functions keep no state between calls; each builds the
 * calendar or formatter it needs. Month layout rests on the first of the month, from which the day
 * count, then the row count, are derived. Month and step functions use the device's current
 * calendar, whereas day differences ask for the Gregorian one and the day labels for the Chinese
 * one.
 */
#include "src/airtickets/search/WQCalendarLogic.h"

#include "platform/core/NSDateFormatter.h"

#include <cmath>

namespace {

NSCalendar calendarOf(const char* identifier)
{
    return NSCalendar::calendarWithIdentifier(identifier).value_or(NSCalendar::currentCalendar());
}

NSDateFormatter dayFormatter()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter;
}

// When the calendar can't do the addition, the date comes back unchanged, so a caller can't tell
// failure from a step of zero.
NSDate byAdding(NSCalendarUnit unit, long value, const NSDate& date)
{
    return NSCalendar::currentCalendar().dateByAddingUnit(unit, value, date).value_or(date);
}

}

namespace WQCalendarLogic {

long numberOfDaysInCurrentMonth(const NSDate& date)
{
    auto calendar = NSCalendar::currentCalendar();
    auto first = firstDayOfCurrentMonth(date);
    auto next = calendar.dateByAddingUnit(NSCalendarUnit::Month, 1, first).value_or(first);
    // Counting from the first of this month to the first of the next needs no table of month
    // lengths: 1 February to 1 March 2024 gives 29.
    return getDayNumbertoDay(first, next);
}

long numberOfWeeksInCurrentMonth(const NSDate& date)
{
    long first = weeklyOrdinality(firstDayOfCurrentMonth(date));
    long days = numberOfDaysInCurrentMonth(date);
    if (first == 1)
        return (days + 6) / 7;
    // The first row holds only the days from the first's weekday through Saturday; the rest are
    // rounded up to full rows. With 31 days starting on Saturday (7), firstRow is 1 and the result
    // is 1 + 36 / 7 = 6.
    long firstRow = 8 - first;
    return 1 + (days - firstRow + 6) / 7;
}

long weeklyOrdinality(const NSDate& date)
{
    // The device's calendar starts the week on Sunday, as the calendar's header row (日 to 六) is drawn; the
    // locale data of today's libraries would start a Chinese week on Monday.
    return NSCalendar::currentCalendar().component(NSCalendarUnit::Weekday, date);
}

NSDate firstDayOfCurrentMonth(const NSDate& date)
{
    auto calendar = NSCalendar::currentCalendar();
    auto parts = calendar.components(date);
    NSDateComponents first;
    first.year = parts.year;
    first.month = parts.month;
    first.day = 1;
    return calendar.dateFromComponents(first).value_or(date);
}

NSDate lastDayOfCurrentMonth(const NSDate& date)
{
    auto calendar = NSCalendar::currentCalendar();
    auto parts = calendar.components(date);
    NSDateComponents last;
    last.year = parts.year;
    last.month = parts.month;
    // The month's day count is also the number of its last day.
    last.day = numberOfDaysInCurrentMonth(date);
    return calendar.dateFromComponents(last).value_or(date);
}

NSDate dayInThePreviousMonth(const NSDate& date) { return byAdding(NSCalendarUnit::Month, -1, date); }

NSDate dayInTheFollowingMonth(const NSDate& date) { return byAdding(NSCalendarUnit::Month, 1, date); }

NSDate dayInTheFollowingMonth(const NSDate& date, int months) { return byAdding(NSCalendarUnit::Month, months, date); }

NSDate dayInTheFollowingDay(const NSDate& date, int days) { return byAdding(NSCalendarUnit::Day, days, date); }

NSDateComponents YMDComponents(const NSDate& date)
{
    auto all = NSCalendar::currentCalendar().components(date);
    NSDateComponents parts;
    parts.year = all.year;
    parts.month = all.month;
    parts.day = all.day;
    parts.weekday = all.weekday;
    return parts;
}

std::optional<NSDate> dateFromString(const std::string& text) { return dayFormatter().dateFromString(text); }

std::string stringFromDate(const NSDate& date) { return dayFormatter().stringFromDate(date); }

long getDayNumbertoDay(const NSDate& from, const NSDate& to)
{
    auto gregorian = calendarOf(NSCalendar::gregorianIdentifier);
    // Dropping the time of day makes 23:00 to 01:00 the next morning count as 1, not 0. The result
    // is negative when the end day is earlier.
    auto start = gregorian.startOfDayForDate(from);
    auto end = gregorian.startOfDayForDate(to);
    // Whole local days; a day of 23 or 25 hours around a clock change still counts as one.
    return std::lround((end.timeIntervalSince1970() - start.timeIntervalSince1970()) / 86400.0);
}

long getWeekIntValueWithDate(const NSDate& date)
{
    return calendarOf(NSCalendar::chineseIdentifier).component(NSCalendarUnit::Weekday, date);
}

std::string compareIfTodayWithDate(const NSDate& date)
{
    auto chinese = calendarOf(NSCalendar::chineseIdentifier);
    auto now = chinese.components(NSDate::date());
    auto day = chinese.components(date);
    // A leap month in the Chinese calendar repeats the number of the month before it, so the month
    // number alone wouldn't tell the two apart.
    bool sameMonth
        = now.era == day.era && now.year == day.year && now.month == day.month && now.isLeapMonth == day.isLeapMonth;
    if (sameMonth && day.day == now.day)
        return "今天";
    if (sameMonth && day.day == now.day + 1)
        return "明天";
    if (sameMonth && day.day == now.day + 2)
        return "后天";
    return getWeekStringFromInteger(getWeekIntValueWithDate(date)).value_or("");
}

std::optional<std::string> getWeekStringFromInteger(long weekday)
{
    static const char* const names[] = { "周日", "周一", "周二", "周三", "周四", "周五", "周六" };
    if (weekday < 1 || weekday > 7)
        return std::nullopt;
    // Weekdays count from 1 for Sunday while the array starts at 0, so 7 picks 周六.
    return names[weekday - 1];
}

}
