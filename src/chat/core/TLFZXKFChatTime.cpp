/*
 * Converts message time stamps to dates, and dates to the chat's display text. The text is chosen
 * by comparing calendar components of the date with those of today and yesterday; for today, ICU's
 * time pattern of the current locale decides between the 24-hour and the day-period form.
 */
#include "src/chat/core/TLFZXKFChatTime.h"

#include "platform/core/NSCalendar.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSLocale.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace {

// Whether the locale writes its short times with a day-period marker.
bool localeUsesTwelveHours(const std::string& localeIdentifier)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(localeIdentifier.c_str())));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    // Covers a null format too: the cast then gives null and the 24-hour form is used.
    if (!simple)
        return false;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // In ICU patterns "a" is the day-period field: "h:mm a" gives true, "HH:mm" false.
    return pattern.indexOf(u'a') >= 0;
}

std::string formatted(const NSDate& date, const char* pattern)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(pattern);
    return formatter.stringFromDate(date);
}

}

namespace TLFZXKFChatTime {

NSDate dateOfTimestamp(double timestamp)
{
    // 1500000000000 is above the limit and becomes 1500000000 seconds; 1500000000 is below it and
    // stays as it is.
    return NSDate::dateWithTimeIntervalSince1970(timestamp > 1.4e11 ? timestamp / 1000 : timestamp);
}

std::string timeTextOfDate(const NSDate& date)
{
    auto calendar = NSCalendar::currentCalendar();
    auto day = calendar.components(date);
    auto today = calendar.components(NSDate::date());
    // Calendar arithmetic instead of minus 86400 seconds, because a day with a clock change lasts
    // 23 or 25 hours.
    auto yesterday = calendar.dateByAddingComponents(NSDateComponents { .day = -1 }, NSDate::date());
    auto isSameDay = [](const NSDateComponents& a, const NSDateComponents& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    };
    if (isSameDay(day, today)) {
        if (!localeUsesTwelveHours(NSLocale::currentLocaleIdentifier()))
            return formatted(date, "HH:mm");
        // Five past midnight reads "凌晨12:05" and five past noon "下午12:05", since "hh" has no hour
        // 0.
        const char* period = day.hour < 7 ? "凌晨" : day.hour < 12 ? "上午" : day.hour < 18 ? "下午" : "晚上";
        return period + formatted(date, "hh:mm");
    }
    if (yesterday && isSameDay(day, calendar.components(*yesterday)))
        return "昨天" + formatted(date, "HH:mm");
    return formatted(date, "yyyy-MM-dd");
}

}
