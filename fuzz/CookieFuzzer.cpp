// Set-Cookie fields from a reply: the first line is the reply's URL, the second a request URL, every further
// line one "Set-Cookie" field. Parsed, matched, stored and written into a "Cookie" header.
#include "fuzz/FuzzInput.h"

#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto lines = FuzzInput::lines(FuzzInput::text(data, size), 64);
    if (lines.size() < 3)
        return 0;
    HTTPHeaders fields;
    for (size_t index = 2; index < lines.size(); ++index)
        fields.add("Set-Cookie", lines[index]);
    auto cookies = NSHTTPCookie::cookiesWithResponseHeaderFields(fields, lines[0]);
    for (const auto& cookie : cookies) {
        (void)cookie->matchesURL(lines[1]);
        (void)cookie->description();
        (void)NSHTTPCookie::cookieWithProperties(cookie->properties());
    }
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    storage.setCookies(cookies, lines[0]);
    (void)NSHTTPCookie::requestHeaderFieldsWithCookies(storage.cookiesForURL(lines[1]));
    (void)storage.deleteCookiesForDomain(lines[1]);
    NSHTTPCookieStorage::resetForTesting();
    return 0;
}
