#include "src/foundation/TelephoneURL.h"

#include "platform/core/Text.h"

namespace TelephoneURL {

std::optional<std::string> urlWithScheme(std::string_view scheme, std::string_view number)
{
    if (scheme != "tel" && scheme != "telprompt")
        return std::nullopt;
    auto trimmed = Text::trimWhitespaceAndNewlines(number);
    std::string escaped;
    bool hasDigit = false;
    for (char character : trimmed) {
        if (character >= '0' && character <= '9') {
            hasDigit = true;
            escaped += character;
        } else if (character == '+' || character == '-') {
            escaped += character;
        } else if (character == ' ') {
            escaped += "%20";
        } else {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    return std::string(scheme) + "://" + escaped;
}

std::optional<std::string> urlKeepingDialable(std::string_view scheme, std::string_view text)
{
    if (scheme != "tel" && scheme != "telprompt")
        return std::nullopt;
    std::string kept;
    for (char character : text) {
        bool isDialable = (character >= '0' && character <= '9')
            || std::string_view("+-*#,;").find(character) != std::string_view::npos;
        if (isDialable)
            kept += character;
    }
    if (kept.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    return std::string(scheme) + "://" + Text::percentEscape(kept, Text::AllowedCharacters("0123456789+-*,;"));
}

}
