/*
 * Represents a calendar day as plain year, month and day numbers and derives its texts from them.
 * The factories fill the numbers, either directly or from a date; date() turns them back into a
 * moment, and the day text and weekday go through it on each call. Nothing is cached, so changing
 * a number changes every later result.
 */
#include "src/airtickets/search/CalendarDayModel.h"

#include "src/airtickets/search/WQCalendarLogic.h"

#include "platform/core/NSCalendar.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"

#include <cstdlib>

TULO_REGISTER_CLASS(CalendarDayModel, TULO_PROPERTY(year), TULO_PROPERTY(month), TULO_PROPERTY(day),
    TULO_PROPERTY(week), TULO_PROPERTY(style), TULO_PROPERTY(isToday), TULO_PROPERTY(price), TULO_PROPERTY(isFirstLow),
    TULO_PROPERTY(Chinese_calendar), TULO_PROPERTY(holiday))

Ref<CalendarDayModel> CalendarDayModel::calendarDayWithYear(unsigned long year, unsigned long month, unsigned long day)
{
    auto model = std::make_shared<CalendarDayModel>();
    model->year = year;
    model->month = month;
    model->day = day;
    model->price = "";
    return model;
}

Ref<CalendarDayModel> CalendarDayModel::calendarDayWithDate(const NSDate& date)
{
    // Each part is formatted alone and parsed in base 10, so a date in March 2025 gives 2025 and
    // 3.
    auto field = [&](const char* pattern) {
        NSDateFormatter formatter;
        formatter.setDateFormat(pattern);
        return std::strtoul(formatter.stringFromDate(date).c_str(), nullptr, 10);
    };
    return calendarDayWithYear(field("yyyy"), field("M"), field("d"));
}

NSDate CalendarDayModel::date() const
{
    NSDateComponents parts;
    parts.year = static_cast<long>(year);
    parts.month = static_cast<long>(month);
    parts.day = static_cast<long>(day);
    auto calendar = NSCalendar::currentCalendar();
    // Numbers the calendar can't turn into a date fall back to a default NSDate instead of
    // failing.
    return calendar.dateFromComponents(parts).value_or(NSDate());
}

std::string CalendarDayModel::toString() const { return WQCalendarLogic::stringFromDate(date()); }

std::string CalendarDayModel::getWeek() const { return WQCalendarLogic::compareIfTodayWithDate(date()); }

std::string CalendarDayModel::getMonthName() const
{
    static const char* const numerals[] = { "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一" };
    // The table starts at month 1, so month 3 reads index 2, "三". Month 0, the value of an
    // unfilled model, takes the same fallback as 12.
    std::string numeral = month >= 1 && month <= 11 ? numerals[month - 1] : "十二";
    return numeral + "月";
}
