/*
 * Turns a date range into calendar pages, one list of day models for each month from the start's
 * month to the end's. The reload stores both ends in the object, counts the months and builds each
 * one against those stored ends. A month is laid out as leading fillers, its own days, then
 * trailing fillers. The finished list goes to the block, if one is set, before it is returned.
 */
#include "src/airtickets/search/CalendarLogic.h"

#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/WQCalendarLogic.h"

#include "platform/core/NSCalendar.h"
#include "platform/core/Registration.h"

#include <tuple>

TULO_REGISTER_CLASS(CalendarLogic)

namespace {

using DayKey = std::tuple<long, long, long>;

// Tuples compare year first, then month, then day, so keys order like dates and ignore the time of
// day.
DayKey calendarKey(const NSDate& date)
{
    auto parts = NSCalendar::currentCalendar().components(date);
    return { parts.year, parts.month, parts.day };
}

Ref<CalendarDayModel> calendarFiller(const NSDate& date)
{
    auto [year, month, day] = calendarKey(date);
    auto model = CalendarDayModel::calendarDayWithYear(year, month, day);
    model->style = CalendarDayModel::filler;
    return model;
}

}

std::vector<CalendarLogic::Month> CalendarLogic::reloadCalendarView(
    const std::optional<NSDate>& startDate, const std::optional<NSDate>&, const NSDate& backDate)
{
    // Both ends must be stored before the loop, since buildMonth reads them to style the days.
    _start = startDate.value_or(NSDate::date());
    _end = backDate;
    auto calendar = NSCalendar::currentCalendar();
    auto start = calendar.components(_start);
    auto end = calendar.components(_end);
    // November 2024 to February 2025 gives 12 + 2 - 11 = 3, and the inclusive loop then builds
    // four months. A negative count builds none.
    long count = (end.year - start.year) * 12 + end.month - start.month;
    std::vector<Month> months;
    for (long index = 0; index <= count; ++index)
        months.push_back(buildMonth(WQCalendarLogic::dayInTheFollowingMonth(_start, static_cast<int>(index))));
    if (getAllDayBlock)
        getAllDayBlock(months);
    return months;
}

CalendarLogic::Month CalendarLogic::buildMonth(const NSDate& dayOfMonth) const
{
    Month days;
    auto first = WQCalendarLogic::firstDayOfCurrentMonth(dayOfMonth);
    // The ordinality counts from 1, so a first day in the fourth column needs three fillers. The
    // loop counts down to add the earliest first.
    long leading = WQCalendarLogic::weeklyOrdinality(first) - 1;
    for (long back = leading; back >= 1; --back)
        days.push_back(calendarFiller(WQCalendarLogic::dayInTheFollowingDay(first, static_cast<int>(-back))));

    auto startKey = calendarKey(_start);
    auto endKey = calendarKey(_end);
    // The weekend test below relies on Gregorian weekday numbers, where 1 is Sunday and 7 is
    // Saturday, whatever calendar the device uses.
    auto gregorian
        = NSCalendar::calendarWithIdentifier(NSCalendar::gregorianIdentifier).value_or(NSCalendar::currentCalendar());
    long count = WQCalendarLogic::numberOfDaysInCurrentMonth(first);
    for (long offset = 0; offset < count; ++offset) {
        auto date = WQCalendarLogic::dayInTheFollowingDay(first, static_cast<int>(offset));
        auto key = calendarKey(date);
        auto model = CalendarDayModel::calendarDayWithYear(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        model->week = static_cast<unsigned long>(gregorian.component(NSCalendarUnit::Weekday, date));
        // Both ends are bookable. As only days are compared, a start at 15:00 still leaves its own
        // day in range.
        if (key < startKey || key > endKey)
            model->style = CalendarDayModel::outOfRange;
        else
            model->style = model->week == 1 || model->week == 7 ? CalendarDayModel::weekend : CalendarDayModel::weekday;
        // The mark follows the start of the range, which is the current day when no start was
        // passed.
        model->isToday = key == startKey;
        days.push_back(model);
    }

    auto last = WQCalendarLogic::dayInTheFollowingDay(first, static_cast<int>(count - 1));
    // A last day in column 5 gets two fillers, one in column 7 none, so the final week is full.
    long trailing = 7 - WQCalendarLogic::weeklyOrdinality(last);
    for (long ahead = 1; ahead <= trailing; ++ahead)
        days.push_back(calendarFiller(WQCalendarLogic::dayInTheFollowingDay(last, static_cast<int>(ahead))));
    return days;
}
