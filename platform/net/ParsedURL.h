#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The parts of an absolute URL that the HTTP clients, the cookie rules and every check on a URL need, as libcurl's
// URL parser reads them: the parser the transfer itself reads the URL with, so that a check and the fetch never
// disagree on where a URL leads (user info, a backslash, escapes and dot segments, an international name). Scheme
// and host are lower-cased; the path keeps its escapes, has its dot segments resolved and is "/" when the URL has none; query and fragment exclude their "?" and "#". A port absent
// from the text is the scheme's default (80 for http, 443 for https, else 0).
struct ParsedURL {
    std::string scheme {};
    std::string host {}; // An IPv6 literal keeps no brackets.
    int port { 0 };
    bool hasExplicitPort { false };
    std::string path { "/" };
    std::optional<std::string> query {};
    std::optional<std::string> fragment {};

    // Nothing for text that is not "scheme://host..." with a non-empty host (a file's URL, "file:///path", has none)
    // and a valid port, or that libcurl would not fetch (a space or a control character unescaped, a host name
    // outside ASCII).
    static std::optional<ParsedURL> parse(std::string_view text);
    // The same reading, shared: a URL read a moment before, on any thread, is not read again. nullptr for no URL.
    static std::shared_ptr<const ParsedURL> shared(std::string_view text);

    // The reference (a link or a redirect's target) read against the base URL as a page's link is: "next.html",
    // "../a", "/root", "//host/a", "?q" and "#place" (which keeps the base's query) become whole URLs, with spaces and
    // text outside ASCII escaped. A reference that is a whole URL by itself is answered as written. Nothing when the
    // base is no URL or the reference cannot be read against it ("tel:10086", "javascript:…").
    static std::optional<std::string> resolve(std::string_view reference, std::string_view base);

    bool isHTTPS() const { return scheme == "https"; }
    bool isHTTP() const { return scheme == "http" || scheme == "https"; }
    // True when the host is an IPv4 or IPv6 literal rather than a name.
    bool hostIsIPAddress() const { return isIPAddress(host); }
    static bool isIPAddress(const std::string& host);
};
