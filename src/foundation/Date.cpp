#include "src/foundation/Date.h"

#include "platform/core/NSDateFormatter.h"

namespace Date {

std::optional<std::string> getTimeType(std::string_view text, const std::string& targetFormat)
{
    bool hasTime = text.find(':') != std::string_view::npos;
    return getTimeType(text, targetFormat, hasTime ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
}

std::optional<std::string> getTimeType(
    std::string_view text, const std::string& targetFormat, const std::string& originalFormat)
{
    // A formatter per call: callers may be on any thread.
    NSDateFormatter formatter;
    formatter.setLocale("en_US");
    formatter.setDateFormat(originalFormat);
    auto date = formatter.dateFromString(text);
    if (!date)
        return std::nullopt;
    formatter.setDateFormat(targetFormat);
    return formatter.stringFromDate(*date);
}

}
