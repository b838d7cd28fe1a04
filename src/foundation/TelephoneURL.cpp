/*
 * Turns a number into the text of a dialler URL by two routes. urlWithScheme refuses the whole
 * text at the first character it does not accept, while urlKeepingDialable drops such characters
 * and goes on. Both check the scheme first and end in assembled, which refuses a result without
 * digits.
 */
#include "src/foundation/TelephoneURL.h"

#include "platform/core/Text.h"

namespace TelephoneURL {

namespace {

    // The match is exact, so "TEL" is refused.
    bool isTelephoneScheme(std::string_view scheme) { return scheme == "tel" || scheme == "telprompt"; }

    // Both builders end alike: a number with no digit dials nothing; otherwise the scheme, "://" and the number as
    // escaped for the URL (the digits are looked for before escaping, whose "%20" holds some).
    std::optional<std::string> assembled(std::string_view scheme, std::string_view number, const std::string& escaped)
    {
        if (number.find_first_of("0123456789") == std::string_view::npos)
            return std::nullopt;
        return std::string(scheme) + "://" + escaped;
    }

}

std::optional<std::string> urlWithScheme(std::string_view scheme, std::string_view number)
{
    if (!isTelephoneScheme(scheme))
        return std::nullopt;
    // Whitespace at the ends goes here; a tab or line break inside the number makes the loop below
    // refuse it.
    auto trimmed = Text::trimWhitespaceAndNewlines(number);
    std::string escaped;
    for (char character : trimmed) {
        if (character >= '0' && character <= '9') {
            escaped += character;
        } else if (character == '+' || character == '-') {
            escaped += character;
        } else if (character == ' ') {
            escaped += "%20";
        } else {
            return std::nullopt;
        }
    }
    return assembled(scheme, trimmed, escaped);
}

std::optional<std::string> urlKeepingDialable(std::string_view scheme, std::string_view text)
{
    if (!isTelephoneScheme(scheme))
        return std::nullopt;
    std::string kept;
    for (char character : text) {
        bool isDialable = (character >= '0' && character <= '9')
            || std::string_view("+-*#,;").find(character) != std::string_view::npos;
        if (isDialable)
            kept += character;
    }
    // "#" is kept but is not among the allowed characters, so "*100#" ends as "*100%23"; left bare
    // it would start the URL's fragment.
    return assembled(scheme, kept, Text::percentEscape(kept, Text::AllowedCharacters("0123456789+-*,;")));
}

}
