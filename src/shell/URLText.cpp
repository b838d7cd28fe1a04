/*
 * Cuts a URL text into its parts from left to right by narrowing a view of it, and copies
 * characters only when a part is stored. Blanks, control characters and a bad scheme reject the
 * text; nothing is decoded.
 */
#include "src/shell/URLText.h"

#include <cctype>

namespace URLText {

namespace {

    bool isValidScheme(std::string_view scheme)
    {
        // The casts matter because the character functions are undefined for negative char values.
        if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front())))
            return false;
        for (char c : scheme) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
                return false;
        }
        return true;
    }

}

std::optional<Parts> split(std::string_view text)
{
    // Bytes above 0x7f pass, so unescaped UTF-8 is accepted.
    for (char c : text) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return std::nullopt;
    }
    auto colon = text.find(':');
    if (colon == std::string_view::npos || !isValidScheme(text.substr(0, colon)))
        return std::nullopt;
    Parts parts;
    parts.scheme = std::string(text.substr(0, colon));
    auto rest = text.substr(colon + 1);
    // The fragment goes first, so a "?" behind the "#" starts no query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto end = rest.find_first_of("/?");
        auto authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        // Cuts at the last "@": "user@host:80" becomes "host:80", then "host" below.
        if (auto at = authority.rfind('@'); at != std::string_view::npos)
            authority.remove_prefix(at + 1);
        // Brackets come before the port search because their content may hold colons: "[a:b]:80"
        // gives "a:b".
        if (authority.starts_with("[")) {
            auto close = authority.find(']');
            authority = close == std::string_view::npos ? authority : authority.substr(1, close - 1);
        } else if (auto portColon = authority.rfind(':'); portColon != std::string_view::npos) {
            authority = authority.substr(0, portColon);
        }
        parts.host = std::string(authority);
    }
    auto mark = rest.find('?');
    parts.path = std::string(rest.substr(0, mark));
    // A trailing "?" gives an empty query, not a missing one.
    if (mark != std::string_view::npos)
        parts.query = std::string(rest.substr(mark + 1));
    return parts;
}

}
