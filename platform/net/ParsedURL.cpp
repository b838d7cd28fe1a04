#include "platform/net/ParsedURL.h"

#include "platform/core/Text.h"

#include <arpa/inet.h>
#include <charconv>

namespace {

bool isSchemeCharacter(char character, bool isFirst)
{
    if (isalpha(static_cast<unsigned char>(character)))
        return true;
    return !isFirst
        && (isdigit(static_cast<unsigned char>(character)) || character == '+' || character == '-' || character == '.');
}

int defaultPort(const std::string& scheme)
{
    if (scheme == "http")
        return 80;
    if (scheme == "https")
        return 443;
    return 0;
}

}

std::optional<ParsedURL> ParsedURL::parse(std::string_view text)
{
    ParsedURL url;
    auto colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    for (size_t index = 0; index < colon; ++index) {
        if (!isSchemeCharacter(text[index], index == 0))
            return std::nullopt;
    }
    // The scheme's characters are ASCII, checked above.
    url.scheme.assign(text.substr(0, colon));
    for (char& character : url.scheme) {
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    auto rest = text.substr(colon + 3);

    auto fragmentStart = rest.find('#');
    if (fragmentStart != std::string_view::npos) {
        url.fragment = std::string(rest.substr(fragmentStart + 1));
        rest = rest.substr(0, fragmentStart);
    }
    auto queryStart = rest.find('?');
    if (queryStart != std::string_view::npos) {
        url.query = std::string(rest.substr(queryStart + 1));
        rest = rest.substr(0, queryStart);
    }
    auto pathStart = rest.find('/');
    auto authority = rest.substr(0, pathStart);
    if (pathStart != std::string_view::npos)
        url.path.assign(rest.substr(pathStart));

    auto userEnd = authority.rfind('@');
    if (userEnd != std::string_view::npos)
        authority = authority.substr(userEnd + 1);

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        url.host.assign(authority.substr(1, close - 1));
        auto afterHost = authority.substr(close + 1);
        if (!afterHost.empty()) {
            if (afterHost.front() != ':')
                return std::nullopt;
            portText = afterHost.substr(1);
        }
    } else {
        auto portStart = authority.rfind(':');
        url.host.assign(authority.substr(0, portStart));
        if (portStart != std::string_view::npos)
            portText = authority.substr(portStart + 1);
    }
    if (url.host.empty())
        return std::nullopt;
    for (char character : url.host) {
        if (static_cast<unsigned char>(character) <= ' ' || character == '/' || character == '\\')
            return std::nullopt;
    }
    // A host is ASCII but for an international name: lowered in place, without the copy of the case mapping.
    bool isASCII = true;
    for (char& character : url.host) {
        isASCII = isASCII && static_cast<unsigned char>(character) < 0x80;
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    if (!isASCII)
        url.host = Text::lowercase(url.host);

    url.port = defaultPort(url.scheme);
    if (!portText.empty()) {
        int port = 0;
        auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (error != std::errc() || end != portText.data() + portText.size() || port <= 0 || port > 65535)
            return std::nullopt;
        url.port = port;
        url.hasExplicitPort = true;
    }
    return url;
}

bool ParsedURL::isIPAddress(const std::string& host)
{
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}
