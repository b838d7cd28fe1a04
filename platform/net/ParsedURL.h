#pragma once

#include <optional>
#include <string>
#include <string_view>

// The parts of an absolute URL that the HTTP clients and the cookie rules need. Scheme and host are
// lower-cased; the path keeps its escapes and is "/" when the URL has none; query and fragment exclude their
// "?" and "#". A port absent from the text is the scheme's default (80 for http, 443 for https, else 0).
struct ParsedURL {
    std::string scheme {};
    std::string host {}; // An IPv6 literal keeps no brackets.
    int port { 0 };
    bool hasExplicitPort { false };
    std::string path { "/" };
    std::optional<std::string> query {};
    std::optional<std::string> fragment {};

    // Nothing for text that is not "scheme://host..." with a non-empty host and a valid port.
    static std::optional<ParsedURL> parse(std::string_view text);

    bool isHTTPS() const { return scheme == "https"; }
    bool isHTTP() const { return scheme == "http" || scheme == "https"; }
    // True when the host is an IPv4 or IPv6 literal rather than a name.
    bool hostIsIPAddress() const { return isIPAddress(host); }
    static bool isIPAddress(const std::string& host);
};
