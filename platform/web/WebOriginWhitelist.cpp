#include "platform/web/WebOriginWhitelist.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

struct WhitelistURLParts {
    std::string scheme;
    std::string host;
    int port { -1 };
    std::string path;
};

// Scheme, host, port and path of a URL or pattern text; the port is -1 when the text names none.
std::optional<WhitelistURLParts> whitelistParts(const std::string& text)
{
    auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        return std::nullopt;
    WhitelistURLParts parts;
    parts.scheme = Text::lowercase(text.substr(0, schemeEnd));
    auto rest = text.substr(schemeEnd + 3);
    auto authorityEnd = rest.find_first_of("/?#");
    auto authority = rest.substr(0, authorityEnd);
    parts.path = authorityEnd == std::string::npos ? "" : rest.substr(authorityEnd);
    parts.path = parts.path.substr(0, parts.path.find_first_of("?#"));
    if (auto at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    if (auto colon = authority.rfind(':'); colon != std::string::npos && authority.find(']') == std::string::npos) {
        int port = 0;
        auto digits = authority.substr(colon + 1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        parts.port = port;
        authority = authority.substr(0, colon);
    }
    parts.host = Text::lowercase(authority);
    return parts;
}

int whitelistDefaultPort(const std::string& scheme) { return scheme == "https" ? 443 : scheme == "http" ? 80 : 0; }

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
        auto parts = whitelistParts(entry.find("://") == std::string::npos ? "http://" + entry : entry);
        if (!parts)
            continue;
        if (entry.find("://") == std::string::npos)
            pattern.schemes = { "http", "https" };
        else if (parts->scheme != "*")
            pattern.schemes = { parts->scheme };
        if (parts->host.starts_with("*.")) {
            pattern.matchesSubdomains = true;
            pattern.host = parts->host.substr(2);
        } else if (parts->host != "*") {
            pattern.host = parts->host;
        }
        pattern.port = parts->port;
        pattern.path = parts->path == "/" ? "" : parts->path;
        _patterns.push_back(std::move(pattern));
    }
}

bool WebOriginWhitelist::URLIsAllowed(const std::string& URL) const
{
    auto parts = whitelistParts(URL);
    if (!parts)
        return false;
    auto port = parts->port >= 0 ? parts->port : whitelistDefaultPort(parts->scheme);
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
