#include "platform/core/NSDateFormatter.h"

#include "platform/core/NSLocale.h"
#include "platform/core/NSTimeZone.h"

#include <unicode/calendar.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// One built format, shared by every formatter with the same pattern, locale and time zone: building one reads the
// locale's data and costs a hundred times a parse, and screens make a formatter for each date they show. A format
// is not safe to use from two threads at once, so each use holds its lock.
struct SharedFormat {
    std::mutex mutex;
    std::unique_ptr<icu::SimpleDateFormat> format; // Guarded by mutex.
};

std::shared_ptr<SharedFormat> buildFormat(
    const std::string& pattern, const std::string& locale, const std::string& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(
        icu::UnicodeString::fromUTF8(pattern), icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status))
        return nullptr;
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    // Non-lenient reading refuses out-of-range fields (month 13, February 30); the literal flags keep
    // "2026/12/16" from reading as "yyyy-MM-dd" by loose separator matching.
    format->setLenient(false);
    format->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
    format->setBooleanAttribute(UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH, false, status);
    if (U_FAILURE(status))
        return nullptr;
    auto shared = std::make_shared<SharedFormat>();
    shared->format = std::move(format);
    return shared;
}

// The formats built so far by their three settings, a failed build included; emptied past its bound (formatters
// that hold a format keep it).
std::shared_ptr<SharedFormat> sharedFormat(
    const std::string& pattern, const std::string& locale, const std::string& zone)
{
    using Key = std::tuple<std::string, std::string, std::string>;
    static std::mutex mutex;
    static auto* formats = new std::map<Key, std::shared_ptr<SharedFormat>>; // Guarded by mutex.
    constexpr size_t maximumCount = 64;
    Key key { pattern, locale, zone };
    std::lock_guard lock(mutex);
    if (auto found = formats->find(key); found != formats->end())
        return found->second;
    if (formats->size() >= maximumCount)
        formats->clear();
    auto built = buildFormat(pattern, locale, zone);
    formats->emplace(std::move(key), built);
    return built;
}

}

namespace {

// The fields of "yyyy-MM-dd HH:mm:ss" text, each of its exact width and in its plain range (the day up to 31; the
// calendar refuses a day past its month); nothing for any other text.
std::optional<std::array<int, 6>> plainTimestampFields(std::string_view text)
{
    constexpr std::string_view shape = "0000-00-00 00:00:00";
    if (text.size() != shape.size())
        return std::nullopt;
    for (size_t index = 0; index < shape.size(); ++index) {
        bool isDigit = text[index] >= '0' && text[index] <= '9';
        if (shape[index] == '0' ? !isDigit : text[index] != shape[index])
            return std::nullopt;
    }
    auto number = [text](size_t at, size_t width) {
        int value = 0;
        for (size_t index = at; index < at + width; ++index)
            value = value * 10 + (text[index] - '0');
        return value;
    };
    std::array<int, 6> fields { number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2) };
    if (fields[0] < 1 || fields[1] < 1 || fields[1] > 12 || fields[2] < 1 || fields[2] > 31 || fields[3] > 23
        || fields[4] > 59 || fields[5] > 59)
        return std::nullopt;
    return fields;
}

}

struct NSDateFormatter::Formatter {
    std::shared_ptr<SharedFormat> shared;
    // The format's pattern is the replies' plain timestamp: its reading sets the six fields on the format's own
    // calendar, as the format's parse does after a tenth of its work.
    bool isPlainTimestamp { false };
};

NSDateFormatter::NSDateFormatter()
    : _locale(NSLocale::currentLocaleIdentifier())
    , _timeZone(NSTimeZone::defaultTimeZoneName())
{
}

NSDateFormatter::~NSDateFormatter() = default;
NSDateFormatter::NSDateFormatter(NSDateFormatter&&) noexcept = default;
NSDateFormatter& NSDateFormatter::operator=(NSDateFormatter&&) noexcept = default;

void NSDateFormatter::setDateFormat(std::string pattern)
{
    _dateFormat = std::move(pattern);
    _formatter.reset();
}

void NSDateFormatter::setLocale(std::string identifier)
{
    _locale = std::move(identifier);
    _formatter.reset();
}

bool NSDateFormatter::setTimeZone(std::string name)
{
    if (!NSTimeZone::isKnownTimeZoneName(name))
        return false;
    _timeZone = std::move(name);
    _formatter.reset();
    return true;
}

NSDateFormatter::Formatter* NSDateFormatter::formatter() const
{
    if (_dateFormat.empty())
        return nullptr;
    if (_formatter)
        return _formatter.get();

    auto shared = sharedFormat(_dateFormat, _locale, _timeZone);
    if (!shared)
        return nullptr;
    _formatter = std::make_unique<Formatter>(Formatter { std::move(shared), _dateFormat == "yyyy-MM-dd HH:mm:ss" });
    return _formatter.get();
}

std::string NSDateFormatter::stringFromDate(const NSDate& date) const
{
    auto* current = formatter();
    if (!current)
        return {};
    icu::UnicodeString text;
    {
        std::lock_guard lock(current->shared->mutex);
        current->shared->format->format(static_cast<UDate>(date.timeIntervalSince1970() * 1000.0), text);
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::optional<NSDate> NSDateFormatter::dateFromString(std::string_view text) const
{
    auto* current = formatter();
    if (!current || text.empty() || text.size() > static_cast<size_t>(INT32_MAX))
        return std::nullopt;
    if (current->isPlainTimestamp) {
        if (auto fields = plainTimestampFields(text)) {
            std::unique_ptr<icu::Calendar> calendar;
            {
                std::lock_guard lock(current->shared->mutex);
                calendar.reset(current->shared->format->getCalendar()->clone());
            }
            UErrorCode status = U_ZERO_ERROR;
            if (calendar) {
                calendar->clear();
                calendar->set((*fields)[0], (*fields)[1] - 1, (*fields)[2], (*fields)[3], (*fields)[4], (*fields)[5]);
                auto milliseconds = calendar->getTime(status);
                // A day past its month, or a wall time the zone skips, is left to the format to refuse.
                if (U_SUCCESS(status))
                    return NSDate::dateWithTimeIntervalSince1970(milliseconds / 1000.0);
            }
        }
    }
    auto unicodeText = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    UDate milliseconds = 0;
    {
        std::lock_guard lock(current->shared->mutex);
        milliseconds = current->shared->format->parse(unicodeText, position);
    }
    // Trailing characters are refused: the whole text must be read.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicodeText.length())
        return std::nullopt;
    return NSDate::dateWithTimeIntervalSince1970(milliseconds / 1000.0);
}
