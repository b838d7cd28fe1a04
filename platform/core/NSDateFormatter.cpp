#include "platform/core/NSDateFormatter.h"

#include "platform/core/NSLocale.h"
#include "platform/core/NSTimeZone.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

struct NSDateFormatter::Formatter {
    std::unique_ptr<icu::SimpleDateFormat> format;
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

    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(
        icu::UnicodeString::fromUTF8(_dateFormat), icu::Locale(_locale.c_str()), status);
    if (U_FAILURE(status))
        return nullptr;
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(_timeZone)));
    // Non-lenient reading refuses out-of-range fields (month 13, February 30); the literal flags keep
    // "2026/12/16" from reading as "yyyy-MM-dd" by loose separator matching.
    format->setLenient(false);
    format->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
    format->setBooleanAttribute(UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH, false, status);
    if (U_FAILURE(status))
        return nullptr;
    _formatter = std::make_unique<Formatter>(Formatter { std::move(format) });
    return _formatter.get();
}

std::string NSDateFormatter::stringFromDate(const NSDate& date) const
{
    auto* current = formatter();
    if (!current)
        return {};
    icu::UnicodeString text;
    current->format->format(static_cast<UDate>(date.timeIntervalSince1970() * 1000.0), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::optional<NSDate> NSDateFormatter::dateFromString(std::string_view text) const
{
    auto* current = formatter();
    if (!current || text.empty() || text.size() > static_cast<size_t>(INT32_MAX))
        return std::nullopt;
    auto unicodeText = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    UDate milliseconds = current->format->parse(unicodeText, position);
    // Trailing characters are refused: the whole text must be read.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicodeText.length())
        return std::nullopt;
    return NSDate::dateWithTimeIntervalSince1970(milliseconds / 1000.0);
}
