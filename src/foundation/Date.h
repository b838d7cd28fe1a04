#pragma once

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

}
