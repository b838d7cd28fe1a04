/*
 * Does calendar arithmetic by way of ICU: it splits an instant into fields, builds one from
 * fields, adds offsets and measures the distance between two dates. Each calendar holds a
 * prototype ICU calendar made for its identifier, locale and time zone. The methods that compute
 * with a date clone the prototype and set the time on the clone, so no date is left behind for the
 * next call. Dates are converted between seconds and ICU's milliseconds on the way in and out.
 */
#include "platform/core/NSCalendar.h"

#include "platform/core/Check.h"
#include "platform/core/NSLocale.h"
#include "platform/core/NSTimeZone.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

struct NSCalendar::Prototype {
    std::unique_ptr<icu::Calendar> calendar;
};

namespace {

std::unique_ptr<icu::Calendar> makeCalendar(
    const std::string& identifier, const std::string& locale, const std::string& timeZone)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar made below adopts the zone, so it is not deleted here. For an unknown name ICU
    // answers a zone that behaves like GMT, not an error, which is why the constructor and
    // setTimeZone check names first.
    auto zone = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone));
    std::unique_ptr<icu::Calendar> calendar;
    if (identifier == NSCalendar::chineseIdentifier) {
        // The keyword makes ICU choose its Chinese calendar whatever the region: en_US becomes
        // en_US@calendar=chinese.
        auto withCalendar = locale + "@calendar=chinese";
        calendar.reset(icu::Calendar::createInstance(zone, icu::Locale(withCalendar.c_str()), status));
    } else {
        // Built directly, because createInstance lets the locale choose the calendar and would
        // give a Buddhist one for th_TH.
        calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale(locale.c_str()), status);
    }
    // ICU falls back to root data for any locale text, so only an internal fault fails here.
    TULO_CHECK(U_SUCCESS(status));
    // Where a day starts inside a skipped hour (a daylight-saving jump at midnight), it starts at the jump.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    return calendar;
}

UCalendarDateFields fieldOf(NSCalendarUnit unit)
{
    switch (unit) {
    case NSCalendarUnit::Year:
        return UCAL_YEAR;
    case NSCalendarUnit::Month:
        return UCAL_MONTH;
    case NSCalendarUnit::Day:
        return UCAL_DATE;
    case NSCalendarUnit::Hour:
        return UCAL_HOUR_OF_DAY;
    case NSCalendarUnit::Minute:
        return UCAL_MINUTE;
    case NSCalendarUnit::Second:
        return UCAL_SECOND;
    case NSCalendarUnit::Weekday:
        return UCAL_DAY_OF_WEEK;
    case NSCalendarUnit::WeekOfYear:
        return UCAL_WEEK_OF_YEAR;
    case NSCalendarUnit::DayOfYear:
        return UCAL_DAY_OF_YEAR;
    }
    return UCAL_DATE;
}

UDate millisecondsOf(const NSDate& date) { return date.timeIntervalSince1970() * 1000.0; }

NSDate dateOf(UDate milliseconds) { return NSDate::dateWithTimeIntervalSince1970(milliseconds / 1000.0); }

bool fitsField(long value)
{
    // ICU fields are 32 bits wide while long may have 64. A plain cast could wrap, turning
    // 4294967297 into 1, so callers give up on such a value.
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}

NSCalendar NSCalendar::currentCalendar()
{
    // The locale and time zone are taken now; a later change of the defaults does not reach this
    // calendar.
    return NSCalendar(NSLocale::currentLocaleIdentifier(), NSTimeZone::defaultTimeZoneName());
}

std::optional<NSCalendar> NSCalendar::calendarWithIdentifier(const std::string& identifier)
{
    if (identifier != gregorianIdentifier && identifier != chineseIdentifier)
        return std::nullopt;
    auto calendar = currentCalendar();
    // currentCalendar() is already Gregorian, so only the other identifier needs a new prototype.
    if (identifier != gregorianIdentifier) {
        calendar._identifier = identifier;
        calendar.rebuild();
    }
    return calendar;
}

// An unknown zone name is replaced by the default zone, whereas setTimeZone refuses it. The
// prototype is built from the other members, so they must stay declared before it: members are
// initialised in the order of their declaration.
NSCalendar::NSCalendar(std::string localeIdentifier, std::string timeZoneName)
    : _locale(std::move(localeIdentifier))
    , _timeZone(
          NSTimeZone::isKnownTimeZoneName(timeZoneName) ? std::move(timeZoneName) : NSTimeZone::defaultTimeZoneName())
    , _prototype(std::make_shared<Prototype>(Prototype { makeCalendar(_identifier, _locale, _timeZone) }))
{
}

void NSCalendar::rebuild()
{
    // Points to a new prototype and leaves the old one unchanged, since copies of this calendar
    // may still share it.
    _prototype = std::make_shared<Prototype>(Prototype { makeCalendar(_identifier, _locale, _timeZone) });
}

void NSCalendar::setLocale(std::string identifier)
{
    _locale = std::move(identifier);
    rebuild();
}

bool NSCalendar::setTimeZone(std::string name)
{
    // Checked before anything changes, so a refused name leaves the calendar as it was.
    if (!NSTimeZone::isKnownTimeZoneName(name))
        return false;
    _timeZone = std::move(name);
    rebuild();
    return true;
}

int NSCalendar::firstWeekday() const
{
    UErrorCode status = U_ZERO_ERROR;
    int weekday = _prototype->calendar->getFirstDayOfWeek(status);
    // If ICU fails the answer is 1, which is Sunday in its numbering.
    return U_SUCCESS(status) ? weekday : 1;
}

NSDateComponents NSCalendar::components(const NSDate& date) const
{
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    // ICU calls do nothing once the status holds a failure, so one check after the last of them
    // covers them all.
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(millisecondsOf(date), status);
    NSDateComponents result;
    result.year = calendar->get(UCAL_YEAR, status);
    // ICU counts months from 0, so its 0 for January becomes 1; dateFromComponents takes the 1 off
    // again.
    result.month = calendar->get(UCAL_MONTH, status) + 1;
    result.day = calendar->get(UCAL_DATE, status);
    result.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    result.minute = calendar->get(UCAL_MINUTE, status);
    result.second = calendar->get(UCAL_SECOND, status);
    result.weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    result.weekOfYear = calendar->get(UCAL_WEEK_OF_YEAR, status);
    result.dayOfYear = calendar->get(UCAL_DAY_OF_YEAR, status);
    result.era = calendar->get(UCAL_ERA, status);
    result.isLeapMonth = calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
    // Only an instant beyond the calendar's range (hundreds of millions of years) fails.
    if (U_FAILURE(status))
        return {};
    return result;
}

long NSCalendar::component(NSCalendarUnit unit, const NSDate& date) const
{
    auto all = components(date);
    switch (unit) {
    case NSCalendarUnit::Year:
        return all.year;
    case NSCalendarUnit::Month:
        return all.month;
    case NSCalendarUnit::Day:
        return all.day;
    case NSCalendarUnit::Hour:
        return all.hour;
    case NSCalendarUnit::Minute:
        return all.minute;
    case NSCalendarUnit::Second:
        return all.second;
    case NSCalendarUnit::Weekday:
        return all.weekday;
    case NSCalendarUnit::WeekOfYear:
        return all.weekOfYear;
    case NSCalendarUnit::DayOfYear:
        return all.dayOfYear;
    }
    return NSDateComponentUndefined;
}

std::optional<NSDate> NSCalendar::dateFromComponents(const NSDateComponents& components) const
{
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    // Removes the time the clone came with, so fields not given take ICU's defaults: in the
    // Gregorian calendar the year 2024 alone gives 1 January 2024 at 00:00.
    calendar->clear();
    // ICU resolves the date from the fields set last, so week-based fields go first and a full year, month and
    // day take precedence over them.
    const std::pair<UCalendarDateFields, long> fields[] = {
        { UCAL_WEEK_OF_YEAR, components.weekOfYear },
        { UCAL_DAY_OF_WEEK, components.weekday },
        { UCAL_DAY_OF_YEAR, components.dayOfYear },
        { UCAL_ERA, components.era },
        { UCAL_YEAR, components.year },
        { UCAL_MONTH, components.month == NSDateComponentUndefined ? components.month : components.month - 1 },
        { UCAL_DATE, components.day },
        { UCAL_HOUR_OF_DAY, components.hour },
        { UCAL_MINUTE, components.minute },
        { UCAL_SECOND, components.second },
    };
    for (auto [field, value] : fields) {
        if (value == NSDateComponentUndefined)
            continue;
        if (!fitsField(value))
            return std::nullopt;
        // ICU calendars are lenient by default, so a value past the end of its field rolls over:
        // month 1 with day 32 gives 1 February.
        calendar->set(field, static_cast<int32_t>(value));
        // A Chinese leap month has the same number as the month before it, and this flag tells the
        // two apart. It is ignored when no month is given.
        if (field == UCAL_MONTH && components.isLeapMonth)
            calendar->set(UCAL_IS_LEAP_MONTH, 1);
    }
    UErrorCode status = U_ZERO_ERROR;
    UDate milliseconds = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return dateOf(milliseconds);
}

std::optional<NSDate> NSCalendar::dateByAddingComponents(const NSDateComponents& offsets, const NSDate& date) const
{
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(millisecondsOf(date), status);
    // Offsets are distances, not positions, so the month is not lowered by 1 here.
    const std::pair<UCalendarDateFields, long> fields[] = {
        { UCAL_YEAR, offsets.year },
        { UCAL_MONTH, offsets.month },
        { UCAL_WEEK_OF_YEAR, offsets.weekOfYear },
        { UCAL_DATE, offsets.day },
        { UCAL_DAY_OF_YEAR, offsets.dayOfYear },
        { UCAL_DAY_OF_WEEK, offsets.weekday },
        { UCAL_HOUR_OF_DAY, offsets.hour },
        { UCAL_MINUTE, offsets.minute },
        { UCAL_SECOND, offsets.second },
    };
    // The order affects the result, because ICU shortens the day to fit the month after each step.
    // 30 January 2023 plus one month and one day goes to 28 February and then 1 March; adding the
    // day first would end on 28 February.
    for (auto [field, value] : fields) {
        if (value == NSDateComponentUndefined || value == 0)
            continue;
        if (!fitsField(value))
            return std::nullopt;
        calendar->add(field, static_cast<int32_t>(value), status);
    }
    UDate milliseconds = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return dateOf(milliseconds);
}

std::optional<NSDate> NSCalendar::dateByAddingUnit(NSCalendarUnit unit, long value, const NSDate& date) const
{
    if (!fitsField(value))
        return std::nullopt;
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(millisecondsOf(date), status);
    // Days and larger units keep the local time of day across a daylight-saving change, while an
    // added hour is always 3600 seconds.
    calendar->add(fieldOf(unit), static_cast<int32_t>(value), status);
    UDate milliseconds = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return dateOf(milliseconds);
}

NSDateComponents NSCalendar::componentsFromDateToDate(const NSDate& from, const NSDate& to) const
{
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(millisecondsOf(from), status);
    auto target = millisecondsOf(to);
    NSDateComponents result;
    // ICU steps the calendar forward by each whole difference, so every smaller unit counts only the rest.
    result.year = calendar->fieldDifference(target, UCAL_YEAR, status);
    // The calls must run from the largest unit to the smallest. From 1 January to 15 March 2024
    // the year takes 0, the month 2 and the day the remaining 14; asked first, the day would take
    // all 74. The values are negative when the second date is the earlier one.
    result.month = calendar->fieldDifference(target, UCAL_MONTH, status);
    result.day = calendar->fieldDifference(target, UCAL_DATE, status);
    result.hour = calendar->fieldDifference(target, UCAL_HOUR_OF_DAY, status);
    result.minute = calendar->fieldDifference(target, UCAL_MINUTE, status);
    result.second = calendar->fieldDifference(target, UCAL_SECOND, status);
    if (U_FAILURE(status))
        return {};
    return result;
}

NSDate NSCalendar::startOfDayForDate(const NSDate& date) const
{
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(millisecondsOf(date), status);
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    // The milliseconds came in with the date; left in place, they would make two starts of the
    // same day unequal.
    calendar->set(UCAL_MILLISECOND, 0);
    UDate milliseconds = calendar->getTime(status);
    // With no way to answer nothing, a failure gives back the date unchanged.
    return U_SUCCESS(status) ? dateOf(milliseconds) : date;
}

bool NSCalendar::isDateInToday(const NSDate& date) const { return isDate(date, NSDate::date()); }

// The calendar's time zone decides: 23:30 UTC and 00:30 UTC an hour later are two days in UTC but
// the same day in Tokyo.
bool NSCalendar::isDate(const NSDate& date, const NSDate& inSameDayAsDate) const
{
    std::unique_ptr<icu::Calendar> calendar(_prototype->calendar->clone());
    UErrorCode status = U_ZERO_ERROR;
    // The Julian day number counts local days, so it tells dates apart in every year and era at once.
    calendar->setTime(millisecondsOf(date), status);
    int32_t firstDay = calendar->get(UCAL_JULIAN_DAY, status);
    calendar->setTime(millisecondsOf(inSameDayAsDate), status);
    int32_t secondDay = calendar->get(UCAL_JULIAN_DAY, status);
    return U_SUCCESS(status) && firstDay == secondDay;
}
