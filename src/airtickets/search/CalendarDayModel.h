#pragma once

#include "platform/core/NSDate.h"
#include "platform/core/NSObject.h"

#include <string>

// One day of the air-ticket calendar, and the chosen departure and return days of a search.
class CalendarDayModel : public NSObject {
    TULO_OBJECT(CalendarDayModel, NSObject)
public:
    // A filler of the neighbouring month, outside the bookable range, a bookable weekday, a bookable weekend day.
    enum Style : long long { filler = 0, outOfRange = 1, weekday = 2, weekend = 3 };

    static Ref<CalendarDayModel> calendarDayWithYear(unsigned long year, unsigned long month, unsigned long day);
    // The date's year, month and day in the device's time zone.
    static Ref<CalendarDayModel> calendarDayWithDate(const NSDate& date);

    // The start of the day in the current calendar.
    NSDate date() const;
    // "yyyy-MM-dd".
    std::string toString() const;
    // "今天", "明天", "后天" or the weekday name.
    std::string getWeek() const;
    // The month as a Chinese numeral and "月"; any month beyond 11 reads "十二月".
    std::string getMonthName() const;

    unsigned long year { 0 };
    unsigned long month { 0 };
    unsigned long day { 0 };
    unsigned long week { 0 };
    long long style { filler };
    bool isToday { false };
    std::string price;
    bool isFirstLow { false };
    std::string Chinese_calendar;
    std::string holiday;
};
