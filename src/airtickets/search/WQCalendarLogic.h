#pragma once

#include "platform/core/NSCalendar.h"
#include "platform/core/NSDate.h"

#include <optional>
#include <string>

// The air-ticket calendar's date operations: month grids and date arithmetic in the device's calendar, weekday
// numbers and the today / tomorrow / day-after label in the Chinese calendar, day counts in the Gregorian one.
// Weekday numbers run 1 Sunday to 7 Saturday. Pure functions of the date and the clock.
namespace WQCalendarLogic {

long numberOfDaysInCurrentMonth(const NSDate& date);
long numberOfWeeksInCurrentMonth(const NSDate& date);
// 1 to 7 within a week that starts on Sunday.
long weeklyOrdinality(const NSDate& date);
NSDate firstDayOfCurrentMonth(const NSDate& date);
NSDate lastDayOfCurrentMonth(const NSDate& date);
NSDate dayInThePreviousMonth(const NSDate& date);
NSDate dayInTheFollowingMonth(const NSDate& date);
NSDate dayInTheFollowingMonth(const NSDate& date, int months);
NSDate dayInTheFollowingDay(const NSDate& date, int days);
NSDateComponents YMDComponents(const NSDate& date);
// "yyyy-MM-dd" in the device's time zone; nothing for a text that is no such date.
std::optional<NSDate> dateFromString(const std::string& text);
std::string stringFromDate(const NSDate& date);
// Whole days from `from` to `to`, negative when `to` is earlier.
long getDayNumbertoDay(const NSDate& from, const NSDate& to);
long getWeekIntValueWithDate(const NSDate& date);
// "今天", "明天", "后天" within the date's Chinese month (the leap-month flag included), else the weekday name.
std::string compareIfTodayWithDate(const NSDate& date);
// "周日" to "周六" for 1 to 7; nothing otherwise.
std::optional<std::string> getWeekStringFromInteger(long weekday);

}
