#pragma once

#include <optional>
#include <string>
#include <string_view>

// Telephone numbers reach the dialler from outside text (replies, store descriptions, tracking events), so a
// URL is made only from text that can be nothing but a number.
namespace TelephoneURL {

// "scheme://number" for the scheme "tel" or "telprompt" and a number that, trimmed of whitespace, holds only
// digits, "+", "-" and spaces and at least one digit; spaces are written "%20". Nothing for any other scheme
// or text.
std::optional<std::string> urlWithScheme(std::string_view scheme, std::string_view number);
// The same from text that may carry more than a number (a service's phone line with words around it): only its
// dialable characters are kept (digits and "+-*#,;"), escaped for a URL. Nothing when no digit is left.
std::optional<std::string> urlKeepingDialable(std::string_view scheme, std::string_view text);

}
