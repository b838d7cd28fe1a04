/*
 * Adds the login cookies and the device fingerprint to a page's request after the base class has
 * set its own cookies. The request's URL decides both whether they are added and which domain and
 * path they carry. Each cookie is built on its own, so an empty value drops just that cookie.
 */
#include "src/hybrid/packages/TLFHybridRequest.h"

#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/ParsedURL.h"

TULO_REGISTER_CLASS(TLFHybridRequest)

void TLFHybridRequest::setCookiesWithRequest(HTTPRequest& request)
{
    SBRequest::setCookiesWithRequest(request);
    auto parsed = ParsedURL::parse(request.url);
    // A URL that does not parse leaves the host empty, and the request then keeps only what the
    // base class set.
    std::string host = parsed ? parsed->host : std::string();
    // Login cookies and the fingerprint are secrets of the store: a page may ask for any host, so they go only
    // to the store's own hosts.
    if (host.empty() || !TLFHybridAppURL::isStoreHost(host))
        return;
    auto domain = TLFHybridAppURL::getDomainOfEnvironment();
    // The environment's domain is used only when the host ends with it, compared without case;
    // otherwise the cookies are bound to the host itself.
    if (domain.empty() || !Text::hasSuffix(Text::lowercase(host), Text::lowercase(domain)))
        domain = host;
    std::string path = parsed ? parsed->path : std::string();
    std::string confirm;
    std::string userId;
    // When a name occurs twice, the last value met is kept.
    for (const auto& cookie : TLFNetCookie::getAllCookiesSendReq()) {
        if (cookie->name() == "DYN_USER_CONFIRM")
            confirm = cookie->value();
        else if (cookie->name() == "DYN_USER_ID")
            userId = cookie->value();
    }
    auto add = [&](const char* name, const std::string& value) {
        if (value.empty())
            return;
        auto cookie = NSHTTPCookie::cookieWithProperties(
            Json { { "Name", name }, { "Value", value }, { "Domain", domain }, { "Path", path }, { "Version", "1" } });
        if (cookie)
            request.requestCookies.push_back(cookie);
    };
    add("DYN_USER_CONFIRM", confirm.empty() ? confirm : TLFHybridAppURL::UrlValueEncode(confirm));
    add("DNY_USER_ID", userId);
    add("gdf", TLBaseAppInfo::shared()->strDeviceFingerprints());
}
