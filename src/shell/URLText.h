#pragma once

#include <optional>
#include <string>
#include <string_view>

// A URL text split as the platform's URL type reads it, keeping the letter case of scheme and host: routing
// keys and the store's page hosts compare them as written.
namespace URLText {

struct Parts {
    std::string scheme;
    std::string host; // Without user, password and port; "" when the URL has no authority.
    std::string path; // As written, escapes kept; "" when the URL has none.
    std::optional<std::string> query; // Without its "?"; nothing when the text has no "?".
};

// Nothing for a text without a valid scheme or with blanks or control characters in it.
std::optional<Parts> split(std::string_view text);

}
