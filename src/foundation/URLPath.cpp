/*
 * Cuts the path out of a URL's text and builds a key for cached pictures from it. pathOfURL works
 * on the text alone and answers for relative text too, while imageCacheKey first needs ParsedURL
 * to accept the text and find a host. The key then joins the parsed scheme, host and port to the
 * path that pathOfURL cuts from the same text.
 */
#include "src/foundation/URLPath.h"

#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"

#include <cctype>

namespace URLPath {

namespace {

    // The length of the scheme and its ":", or 0 when the text starts with none.
    size_t schemeLength(std::string_view url)
    {
        if (url.empty() || !std::isalpha(static_cast<unsigned char>(url.front())))
            return 0;
        for (size_t index = 1; index < url.size(); ++index) {
            unsigned char character = static_cast<unsigned char>(url[index]);
            if (character == ':')
                return index + 1;
            if (!std::isalnum(character) && character != '+' && character != '-' && character != '.')
                return 0;
        }
        return 0;
    }

}

std::string pathOfURL(std::string_view url)
{
    std::string_view rest = url.substr(schemeLength(url));
    if (rest.starts_with("//")) {
        size_t authorityEnd = rest.find_first_of("/?#", 2);
        // "//host/a/b/?q" leaves "/a/b/?q" here and ends as "/a/b"; "//host?q" leaves "?q", which
        // the next cut empties.
        rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    // One slash goes, and before decoding, so a final "%2F" stays in the path as "/".
    if (rest.size() > 1 && rest.back() == '/')
        rest.remove_suffix(1);
    // A path that does not decode is kept as written.
    return Text::percentUnescape(rest).value_or(std::string(rest));
}

std::optional<std::string> imageCacheKey(std::string_view url)
{
    auto parsed = ParsedURL::parse(url);
    if (!parsed || parsed->host.empty())
        return std::nullopt;
    std::string key = parsed->scheme + "://" + parsed->host;
    if (parsed->hasExplicitPort)
        key += ":" + std::to_string(parsed->port);
    return key + pathOfURL(url);
}

}
