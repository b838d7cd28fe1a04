/*
 * Works out the "Cookie" field for the first request of a shared-storage load and, through a
 * callback set on the transfer, for each redirect. At a redirect its cookies are taken in first
 * and the field for the next URL is built after, so a cookie set by one hop can go with the very
 * next request.
 */
#include "platform/net/RedirectCookies.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/ParsedURL.h"

#include <algorithm>

void RedirectCookies::install(HTTPTransfer& transfer, RedirectCookies cookies)
{
    // Shared ownership lets each copy of the callback work on the same `own` list, so cookies kept
    // at one hop are there at the next.
    auto shared = std::make_shared<RedirectCookies>(std::move(cookies));
    transfer.cookieFieldForRedirect = [shared](const NSHTTPURLResponse& redirect, const std::string& nextURL) {
        return shared->followRedirect(redirect, nextURL);
    };
}

void RedirectCookies::installSharedStorage(HTTPTransfer& transfer)
{
    RedirectCookies cookies;
    cookies.usesSharedStorage = true;
    if (!transfer.headers.contains("Cookie")) {
        if (auto field = cookies.fieldForURL(transfer.URL); !field.empty())
            transfer.headers.setTaking("Cookie", std::move(field));
    }
    install(transfer, std::move(cookies));
}

std::string RedirectCookies::fieldForURL(const std::string& URL) const
{
    auto url = ParsedURL::shared(URL);
    if (!url)
        return {};
    Cookies cookies;
    for (const auto& cookie : own) {
        if (cookie && cookie->matchesURL(*url))
            cookies.push_back(cookie);
    }
    if (source) {
        for (auto& cookie : source(URL))
            cookies.push_back(std::move(cookie));
    }
    // A source takes the storage's place for reading only: followRedirect still stores into the
    // shared storage when usesSharedStorage is set.
    if (usesSharedStorage && !source) {
        for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(URL))
            cookies.push_back(std::move(cookie));
    }
    return NSHTTPCookie::cookieHeaderValue(cookies);
}

std::string RedirectCookies::followRedirect(const NSHTTPURLResponse& redirect, const std::string& nextURL)
{
    auto set = NSHTTPCookie::cookiesWithResponseHeaderFields(redirect.allHeaderFields, redirect.URL);
    if (!set.empty()) {
        if (usesSharedStorage)
            NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(set, redirect.URL);
        if (sink)
            sink(set, redirect.URL);
        // With a source, `own` stays as it was: new cookies reach later hops only if the sink or
        // the shared storage puts them where the source looks.
        if (!usesSharedStorage && !source) {
            // Kept with the transfer alone (the reply's parse has refused those of other domains): a cookie replaces
            // its namesake, and an expired one only deletes it, unless a hop over plain http would change a Secure
            // one.
            for (const auto& cookie : set) {
                // If `own` holds a Secure "sid" and a plain http hop sends its namesake, the kept
                // one stays, even when the new one is expired and would delete it.
                if (cookie->isFromInsecureReply()
                    && std::any_of(own.begin(), own.end(),
                        [&](const Ref<NSHTTPCookie>& kept) { return kept && kept->isSecureNamesakeOf(*cookie); }))
                    continue;
                std::erase_if(own, [&](const Ref<NSHTTPCookie>& kept) { return kept && kept->isSameCookie(*cookie); });
                if (!cookie->isExpired())
                    own.push_back(cookie);
            }
        }
    }
    return fieldForURL(nextURL);
}
