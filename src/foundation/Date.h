#pragma once

#include "platform/core/Forward.h"

#include <optional>
#include <string>
#include <string_view>

// Reformatting of the server's date texts for display, read and written in the "en_US" locale and the
// device's time zone. Any thread.
namespace Date {

// The source format is "yyyy-MM-dd HH:mm:ss" when the text holds a ":", else "yyyy-MM-dd". Nothing when the
// text does not fit the source format.
std::optional<std::string> getTimeType(std::string_view text, const std::string& targetFormat);
std::optional<std::string> getTimeType(
    std::string_view text, const std::string& targetFormat, const std::string& originalFormat);

// Whole local days from the phone's today to the date's day, by the app's clock at the moment asked (-1 for
// yesterday); a day of 23 or 25 hours around a clock change counts as one.
long daysFromToday(const NSDate& date);
// A day's name as the server gave it with its date ("yyyy-MM-dd", or with a time): a name counted from the day of
// the reply ("今天", "明天", "后天") is counted again from the phone's today at the moment asked, so that a list read
// before midnight names its days rightly after it (a day past 后天 or gone by as its weekday, "周五"); any other name
// as it is.
std::string dayNameNow(std::string_view dateText, const std::string& given);
// A server's date text ("yyyy-MM-dd HH:mm:ss", or "yyyy-MM-dd") as its time on a day named from today: "今日 HH:mm",
// "明天 HH:mm", "后天 HH:mm", else "MM月dd日 HH:mm". Nothing when the text is no such date.
std::optional<std::string> timeOnNamedDay(std::string_view text);

}
