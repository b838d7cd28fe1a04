/*
 * Converts between moments, written dates and day numbers counted from 1970-01-01, and moves dated
 * data onto today. writtenDate splits a text into a day number, its separator and its time of day;
 * shifts are made on the day number, and writtenAt writes the result back in the same form. The
 * zone's eight hours are added before a moment is cut into days or fields, and taken off when a
 * day number becomes a moment again. Nothing is kept between calls, so whatever depends on today
 * reads the clock afresh.
 */
#include "demo/store/DemoClock.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

constexpr double demoClockZoneSeconds = 8 * 3600;

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
long long daysFromCivil(long long year, long long month, long long day)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    year -= month <= 2;
    // Division truncates towards zero; taking off 399 first makes it round down for negative
    // years.
    auto era = (year >= 0 ? year : year - 399) / 400;
    auto yearOfEra = year - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    auto dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    auto dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(long long days, long long& year, long long& month, long long& day)
{
    days += 719468;
    auto era = (days >= 0 ? days : days - 146096) / 146097;
    auto dayOfEra = days - era * 146097;
    // Takes out the leap days so that the last day of a cycle stays in its year: day 146096 gives
    // 145999 / 365 = 399, not 400.
    auto yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    auto dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    auto shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted + (shifted < 10 ? 3 : -9);
    year = yearOfEra + era * 400 + (month <= 2);
}

// A parsed date with what writtenAt needs to write it back unchanged in form. The rest keeps its
// leading space, as in " 10:20".
struct WrittenDate {
    long long days;
    char separator; // '\0' for "20170318".
    std::string rest; // The time of day after it, as written.
};

// Checks nothing itself: the range must have passed areDigits.
long long digitsAt(const std::string& text, size_t at, size_t count)
{
    long long value = 0;
    for (size_t index = at; index < at + count; ++index)
        value = value * 10 + (text[index] - '0');
    return value;
}

bool areDigits(const std::string& text, size_t at, size_t count)
{
    if (at + count > text.size())
        return false;
    for (size_t index = at; index < at + count; ++index) {
        // The cast is needed because isdigit is undefined for negative values, which the bytes of
        // Chinese text can be where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(text[index])))
            return false;
    }
    return true;
}

// A date of this century, with nothing after it but a time of day ("10:20" or "10:20:00"); nothing for any other text.
std::optional<WrittenDate> writtenDate(const std::string& text)
{
    if (!areDigits(text, 0, 4) || text.compare(0, 2, "20") != 0)
        return std::nullopt;
    char separator = text.size() > 4 ? text[4] : '\0';
    size_t monthAt = 5;
    if (separator != '-' && separator != '/' && separator != '.') {
        separator = '\0';
        monthAt = 4;
        // Without separators the text must be exactly eight characters, so a longer number such as
        // "20170318102000" is not taken for a date.
        if (text.size() != 8)
            return std::nullopt;
    }
    size_t dayAt = monthAt + 2 + (separator ? 1 : 0);
    // The digit tests also prove the text long enough for the separator and substr below. Both
    // separators must agree: "2016-12/19" is refused.
    if (!areDigits(text, monthAt, 2) || !areDigits(text, dayAt, 2) || (separator && text[monthAt + 2] != separator))
        return std::nullopt;
    auto rest = text.substr(dayAt + 2);
    bool isTime = rest.empty()
        || ((rest.size() == 6 || rest.size() == 9) && rest[0] == ' ' && areDigits(rest, 1, 2) && rest[3] == ':'
            && areDigits(rest, 4, 2) && (rest.size() == 6 || (rest[6] == ':' && areDigits(rest, 7, 2))));
    auto month = digitsAt(text, monthAt, 2);
    auto day = digitsAt(text, dayAt, 2);
    if (!isTime || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return WrittenDate { daysFromCivil(digitsAt(text, 0, 4), month, day), separator, rest };
}

std::string writtenAt(long long days, char separator, const std::string& rest)
{
    long long year = 0, month = 0, day = 0;
    civilFromDays(days, year, month, day);
    char written[32];
    if (separator)
        std::snprintf(written, sizeof written, "%04lld%c%02lld%c%02lld", year, separator, month, separator, day);
    else
        std::snprintf(written, sizeof written, "%04lld%02lld%02lld", year, month, day);
    return std::string(written) + rest;
}

// Works in place through nested arrays and objects. Object keys, numbers and texts that are not
// dates stay as they are.
void placeDates(nlohmann::json& value, long long shift)
{
    if (value.is_string()) {
        // This refers into value and dies when value is assigned, so it must not be used after
        // that.
        const auto& text = value.get_ref<const std::string&>();
        if (auto date = writtenDate(text)) {
            value = writtenAt(date->days + shift, date->separator, date->rest);
            return;
        }
        // A window from one date to another ("2016-12-18 10:00至2016-12-25 10:00") moves at both ends.
        static const std::string until = "至";
        auto at = text.find(until);
        auto from = writtenDate(text.substr(0, at));
        auto to = at == std::string::npos ? std::nullopt : writtenDate(text.substr(at + until.size()));
        // If either end is not a date, the whole text stays as it is.
        if (from && to)
            value = writtenAt(from->days + shift, from->separator, from->rest) + until
                + writtenAt(to->days + shift, to->separator, to->rest);
    } else if (value.is_structured()) {
        for (auto& element : value)
            placeDates(element, shift);
    }
}

}

namespace DemoClock {

double now() { return Clock::now(); }

std::string textAt(double seconds, const char* format)
{
    // The shifted time is read as UTC, so the machine's own zone has no effect: 16:00 UTC comes
    // out as 00:00 of the next day.
    auto local = static_cast<std::time_t>(std::floor(seconds) + demoClockZoneSeconds);
    std::tm parts {};
    gmtime_r(&local, &parts);
    char written[64];
    // strftime returns 0 when the result does not fit the buffer, which gives an empty text.
    auto length = std::strftime(written, sizeof written, format, &parts);
    return std::string(written, length);
}

std::string text(const char* format, double offsetSeconds) { return textAt(now() + offsetSeconds, format); }

std::string fullTime(double seconds) { return textAt(seconds, "%Y-%m-%d %H:%M:%S"); }

std::string minuteTime(double seconds) { return textAt(seconds, "%Y-%m-%d %H:%M"); }

std::string slashDay(double seconds) { return textAt(seconds, "%Y/%m/%d"); }

std::string fullTimeNow() { return fullTime(now()); }

// Counts from the present moment, not from midnight: 0.5 is twelve hours from now, which may still
// be today.
std::string day(double offsetDays, const char* format) { return text(format, offsetDays * daySeconds); }

nlohmann::json placed(nlohmann::json data, const char* writtenOn)
{
    auto anchor = writtenDate(writtenOn);
    if (!anchor)
        return data;
    auto today = static_cast<long long>(std::floor((now() + demoClockZoneSeconds) / daySeconds));
    // Written on "2016-12-20" and read on 2016-12-25, the shift is 5 and "2016-12-19" becomes
    // "2016-12-24". With an anchor that is no date the data comes back unmoved.
    placeDates(data, today - anchor->days);
    return data;
}

double dayStartOf(const std::string& written)
{
    auto date = writtenDate(written);
    // "2000-01-01" is day 10957 and gives 946656000. Readable dates start there, so -1 cannot be
    // mistaken for one. The time of day is ignored, but a text with anything else after the date
    // gives -1.
    return date ? static_cast<double>(date->days) * daySeconds - demoClockZoneSeconds : -1;
}

std::string listTime(const std::string& written)
{
    // The length is tested first to keep the indexes in range. Only the marks are looked at, not
    // the digits.
    bool hasYear = written.size() >= 16 && written[4] == '-' && written[7] == '-' && written[10] == ' ';
    return hasYear ? written.substr(5, 11) : written;
}

double dayStart(double offsetDays)
{
    auto today = std::floor((now() + demoClockZoneSeconds) / daySeconds);
    // The offset is rounded down to whole days: 1.5 is tomorrow and -0.5 yesterday.
    return (today + std::floor(offsetDays)) * daySeconds - demoClockZoneSeconds;
}

std::string shownDay(double offsetDays, bool withWeekday)
{
    // Sunday is index 0. Day 0 gives 11 % 7 = 4, Thursday; adding 11 instead of 4 keeps the index
    // from going negative for days before 1970.
    static const char* weekdays[] = { "周日", "周一", "周二", "周三", "周四", "周五", "周六" };
    auto seconds = dayStart(offsetDays);
    long long year = 0, month = 0, day = 0;
    auto days = static_cast<long long>(std::floor((seconds + demoClockZoneSeconds) / daySeconds));
    civilFromDays(days, year, month, day);
    auto shown = std::to_string(month) + "月" + std::to_string(day) + "日";
    // 1970-01-01 was a Thursday.
    return withWeekday ? shown + " " + weekdays[((days % 7) + 11) % 7] : shown;
}

std::string later(const std::string& written, int months, int days)
{
    auto date = writtenDate(written);
    if (!date)
        return written;
    long long year = 0, month = 0, day = 0;
    civilFromDays(date->days, year, month, day);
    // Months are counted from 0 in one number, so a shift carries into the year: January 2026 less
    // one month is 24311, which splits into 2025 and month 12.
    auto monthIndex = year * 12 + (month - 1) + months;
    year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    month = monthIndex - year * 12 + 1;
    auto monthLength
        = daysFromCivil(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) - daysFromCivil(year, month, 1);
    // The day is cut to the month's length before the days are added: "2026-01-31" one month and
    // one day later is "2026-03-01".
    return writtenAt(daysFromCivil(year, month, std::min(day, monthLength)) + days, date->separator, date->rest);
}

double nextWorkingDayStart(double seconds)
{
    // Days since 1970 in the store's zone (UTC+8); 1970-01-01 was a Thursday.
    auto dayNumber = static_cast<long long>(std::floor((seconds + 8 * 3600) / daySeconds));
    auto next = dayNumber + 1;
    // The remainder is 6 on Saturday and 0 on Sunday, so a Friday, Saturday or Sunday leads to
    // Monday. Public holidays count as working days.
    while ((next + 4) % 7 == 6 || (next + 4) % 7 == 0)
        ++next;
    return static_cast<double>(next) * daySeconds - 8 * 3600;
}
}
