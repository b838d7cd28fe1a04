#include "platform/web/WebOriginWhitelist.h"

#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"

#include <algorithm>
#include <string_view>
#include <optional>

namespace {

// A pattern's wildcards ("*" for a scheme or a host, "*." before a domain) and a scheme left out are no URL: they are
// put aside, and the rest is read by the one URL parser, as the URLs it is matched against are.
struct PatternText {
    std::optional<std::string> scheme; // Nothing: the entry names none.
    bool isAnyHost { false };
    bool matchesSubdomains { false };
    std::optional<ParsedURL> url;
};

PatternText readPattern(std::string_view entry)
{
    PatternText pattern;
    constexpr std::string_view separator = "://";
    if (auto end = entry.find(separator); end != std::string_view::npos) {
        pattern.scheme = Text::lowercase(entry.substr(0, end));
        entry.remove_prefix(end + separator.size());
    }
    if (entry.starts_with("*.")) {
        pattern.matchesSubdomains = true;
        entry.remove_prefix(2);
    } else if (entry.empty() || entry.starts_with("*") || entry.starts_with("/") || entry.starts_with(":")) {
        // A scheme alone, or a host of "*", allows every host: a stand-in name carries the port and path, if any.
        pattern.isAnyHost = true;
        if (entry.starts_with("*"))
            entry.remove_prefix(1);
        pattern.url = ParsedURL::parse("http://any.invalid" + std::string(entry));
        return pattern;
    }
    pattern.url = ParsedURL::parse("http://" + std::string(entry));
    return pattern;
}

}

WebOriginWhitelist::WebOriginWhitelist(const std::vector<std::string>& entries)
    : _entries(entries)
{
    for (auto& entry : entries) {
        if (entry.empty())
            continue;
        Pattern pattern;
        if (entry == "*") {
            _patterns.push_back(pattern);
            continue;
        }
        auto text = readPattern(entry);
        if (!text.url)
            continue;
        if (!text.scheme)
            pattern.schemes = { "http", "https" };
        else if (*text.scheme != "*")
            pattern.schemes = { *text.scheme };
        if (!text.isAnyHost)
            pattern.host = text.url->host;
        pattern.matchesSubdomains = text.matchesSubdomains;
        pattern.port = text.url->hasExplicitPort ? text.url->port : -1;
        pattern.path = text.url->path == "/" ? "" : text.url->path;
        _patterns.push_back(std::move(pattern));
    }
}

bool WebOriginWhitelist::URLIsAllowed(const std::string& URL) const
{
    // Read as the fetch reads it: the host a check sees is the host the page comes from.
    auto parts = ParsedURL::parse(URL);
    if (!parts)
        return false;
    auto port = parts->port;
    for (auto& pattern : _patterns) {
        if (!pattern.schemes.empty()
            && std::find(pattern.schemes.begin(), pattern.schemes.end(), parts->scheme) == pattern.schemes.end())
            continue;
        if (!pattern.host.empty()) {
            bool hostMatches = parts->host == pattern.host
                || (pattern.matchesSubdomains && parts->host.ends_with("." + pattern.host));
            if (!hostMatches)
                continue;
        }
        if (pattern.port >= 0 && pattern.port != port)
            continue;
        if (!pattern.path.empty()) {
            auto& path = parts->path;
            bool below = path == pattern.path
                || (path.starts_with(pattern.path)
                    && (pattern.path.ends_with("/") || path[pattern.path.size()] == '/'));
            if (!below)
                continue;
        }
        return true;
    }
    return false;
}
