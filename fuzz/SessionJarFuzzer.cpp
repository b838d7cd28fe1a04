// The app's session jar fed by replies from anywhere: the first line is the reply's URL, the second a request URL,
// every further line one "Set-Cookie" field. Merged into the jar, then read back for the request and for signing.
#include "fuzz/FuzzInput.h"

#include "src/network/TLFNetCookie.h"

#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPCookie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto lines = FuzzInput::lines(FuzzInput::text(data, size), 64);
    if (lines.size() < 3)
        return 0;
    HTTPHeaders fields;
    for (size_t index = 2; index < lines.size(); ++index)
        fields.add("Set-Cookie", lines[index]);
    TLFNetCookie::getReqCookDic(NSHTTPCookie::cookiesWithResponseHeaderFields(fields, lines[0]));
    (void)NSHTTPCookie::requestHeaderFieldsWithCookies(TLFNetCookie::getCookiesSendReqForURL(lines[1]));
    (void)TLFNetCookie::getSCNFromCookie();
    TLFNetCookie::deleteCookieByDomain(lines[1]);
    TLFNetCookie::resetForTesting();
    return 0;
}
