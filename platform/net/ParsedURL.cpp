#include "platform/net/ParsedURL.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <array>
#include <charconv>
#include <memory>
#include <mutex>

namespace {

struct URLHandleCleanup {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using URLHandle = std::unique_ptr<CURLU, URLHandleCleanup>;

// The calling thread's parser handle, emptied: URLs are read on every request and every page, and one handle per
// thread spares each reading the handle's making and freeing. Nothing when libcurl cannot make one.
CURLU* emptiedURLHandle()
{
    thread_local URLHandle handle(curl_url());
    if (handle)
        curl_url_set(handle.get(), CURLUPART_URL, nullptr, 0);
    return handle.get();
}

// The flags the transfer itself reads its URL with, so that what is checked is what is fetched: any scheme, the
// path's dot segments resolved, no guessing of a missing scheme.
constexpr unsigned int transferFlags = CURLU_NON_SUPPORT_SCHEME;

// Sets the URL into the emptied handle; false for text libcurl does not read as one.
bool readInto(CURLU* handle, std::string_view text)
{
    // libcurl reads a C string: a NUL inside would end the URL it reads before the one asked about.
    if (!handle || text.empty() || text.find('\0') != std::string_view::npos)
        return false;
    // The C string is kept for the thread, so that it grows to the longest URL once instead of each time.
    thread_local std::string owned;
    owned.assign(text);
    return curl_url_set(handle, CURLUPART_URL, owned.c_str(), transferFlags) == CURLUE_OK;
}

// One part of the URL as libcurl read it, or nothing when the URL has none.
std::optional<std::string> part(CURLU* handle, CURLUPart which)
{
    char* value = nullptr;
    if (curl_url_get(handle, which, &value, 0) != CURLUE_OK || !value)
        return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

void lowercaseASCII(std::string& text)
{
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
}

// The last URLs read, on any thread, and what they read as (nullptr: no URL). Most URLs read are read again soon (a
// screen shown again calls the same API addresses, from whichever worker sends, and shows the same pictures), and
// libcurl spends some nine thousand instructions and a dozen allocations on each reading.
class RecentURLs {
public:
    std::optional<std::shared_ptr<const ParsedURL>> find(std::string_view text) const
    {
        std::lock_guard lock(_mutex);
        for (auto& entry : _entries) {
            if (entry.used && entry.text == text)
                return entry.url;
        }
        return std::nullopt;
    }
    void keep(std::string_view text, const std::shared_ptr<const ParsedURL>& url)
    {
        std::lock_guard lock(_mutex);
        auto& entry = _entries[_next];
        _next = (_next + 1) % _entries.size();
        entry.used = true;
        entry.text.assign(text);
        entry.url = url;
    }

private:
    struct Entry {
        bool used { false };
        std::string text {};
        std::shared_ptr<const ParsedURL> url {};
    };
    mutable std::mutex _mutex;
    std::array<Entry, 32> _entries {}; // Guarded by _mutex.
    size_t _next { 0 }; // Guarded by _mutex.
};

std::optional<ParsedURL> readParts(std::string_view text);

}

std::shared_ptr<const ParsedURL> ParsedURL::shared(std::string_view text)
{
    static RecentURLs recent;
    if (auto known = recent.find(text))
        return *known;
    auto parts = readParts(text);
    auto url = parts ? std::make_shared<const ParsedURL>(std::move(*parts)) : nullptr;
    recent.keep(text, url);
    return url;
}

std::optional<ParsedURL> ParsedURL::parse(std::string_view text)
{
    auto url = shared(text);
    return url ? std::optional(*url) : std::nullopt;
}

namespace {

std::optional<ParsedURL> readParts(std::string_view text)
{
    CURLU* handle = emptiedURLHandle();
    if (!readInto(handle, text))
        return std::nullopt;
    ParsedURL url;
    auto scheme = part(handle, CURLUPART_SCHEME);
    if (!scheme)
        return std::nullopt;
    url.scheme = std::move(*scheme);
    lowercaseASCII(url.scheme);
    auto host = part(handle, CURLUPART_HOST);
    // A file's URL names no host ("file:///path"); every other needs one.
    if (!host && url.scheme == "file")
        host = std::string();
    if (!host || (host->empty() && url.scheme != "file"))
        return std::nullopt;
    if (host->size() >= 2 && host->front() == '[' && host->back() == ']')
        *host = host->substr(1, host->size() - 2);
    // The transfer refuses a name outside ASCII (it converts none to its ASCII form), so a check refuses it too: an
    // international name that folds into another ("ｇｏｏｄ.com") never passes for the one it spells.
    for (char character : *host) {
        if (static_cast<unsigned char>(character) >= 0x80)
            return std::nullopt;
    }
    lowercaseASCII(*host);
    url.host = std::move(*host);

    url.port = url.scheme == "http" ? 80 : url.scheme == "https" ? 443 : 0;
    if (auto port = part(handle, CURLUPART_PORT)) {
        int number = 0;
        auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), number);
        if (error != std::errc() || end != port->data() + port->size() || number <= 0 || number > 65535)
            return std::nullopt;
        url.port = number;
        url.hasExplicitPort = true;
    }
    if (auto path = part(handle, CURLUPART_PATH); path && !path->empty())
        url.path = std::move(*path);
    url.query = part(handle, CURLUPART_QUERY);
    url.fragment = part(handle, CURLUPART_FRAGMENT);
    return url;
}

}

std::optional<std::string> ParsedURL::resolve(std::string_view reference, std::string_view base)
{
    CURLU* handle = emptiedURLHandle();
    // A reference with a scheme of its own is a whole URL: it is kept as written (a custom scheme's link as the page
    // gives it), not in libcurl's spelling of it.
    if (readInto(handle, reference))
        return std::string(reference);
    curl_url_set(handle, CURLUPART_URL, nullptr, 0);
    if (!readInto(handle, base))
        return std::nullopt;
    CURLUcode set;
    if (reference.empty() || reference.front() == '#') {
        // The same document, another place in it: the base's query stays (libcurl's resolving drops the path and
        // query with it).
        std::string fragment(reference.empty() ? "" : reference.substr(1));
        set = curl_url_set(handle, CURLUPART_FRAGMENT, reference.empty() ? nullptr : fragment.c_str(), CURLU_URLENCODE);
    } else {
        std::string owned(reference);
        if (owned.find('\0') != std::string::npos)
            return std::nullopt;
        set = curl_url_set(handle, CURLUPART_URL, owned.c_str(), transferFlags | CURLU_URLENCODE);
    }
    if (set != CURLUE_OK)
        return std::nullopt;
    return part(handle, CURLUPART_URL);
}

bool ParsedURL::isIPAddress(const std::string& host)
{
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}
