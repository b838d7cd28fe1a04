/*
 * Keeps the process's cookies in one vector, oldest first, behind a single mutex. Both ways of
 * storing a cookie end in setCookieLocked, which decides whether the newcomer is refused, deletes
 * a stored cookie, replaces one or is appended, and then evicts if a limit is passed. Expired
 * cookies are not swept by a timer: the two read methods drop them just before answering. Public
 * methods take the lock and the "Locked" helpers expect it held, since std::mutex cannot be locked
 * twice by one thread.
 */
#include "platform/net/NSHTTPCookieStorage.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/ParsedURL.h"

#include <algorithm>

TULO_REGISTER_CLASS(NSHTTPCookieStorage)

namespace {

// Gives host-only and domain cookies one key: ".Example.com" and "example.com" both become
// "example.com". Only one dot is removed, and an empty domain stays empty.
std::string lowercaseWithoutLeadingDot(const std::string& domain)
{
    auto lower = Text::lowercase(domain);
    return !lower.empty() && lower.front() == '.' ? lower.substr(1) : lower;
}

}

NSHTTPCookieStorage& NSHTTPCookieStorage::sharedHTTPCookieStorage()
{
    static Ref<NSHTTPCookieStorage> storage = std::make_shared<NSHTTPCookieStorage>();
    return *storage;
}

void NSHTTPCookieStorage::resetForTesting()
{
    auto& storage = sharedHTTPCookieStorage();
    std::lock_guard lock(storage._mutex);
    storage._cookies.clear();
}

// Const because the reading methods call it; the vector is mutable for that reason. The caller
// must hold _mutex.
void NSHTTPCookieStorage::dropExpiredLocked() const
{
    std::erase_if(_cookies, [](const Ref<NSHTTPCookie>& cookie) { return cookie->isExpired(); });
}

std::vector<Ref<NSHTTPCookie>> NSHTTPCookieStorage::cookies() const
{
    std::lock_guard lock(_mutex);
    dropExpiredLocked();
    return _cookies;
}

std::vector<Ref<NSHTTPCookie>> NSHTTPCookieStorage::cookiesForURL(const std::string& URL) const
{
    auto url = ParsedURL::shared(URL);
    if (!url)
        return {};
    std::vector<Ref<NSHTTPCookie>> matching;
    {
        std::lock_guard lock(_mutex);
        dropExpiredLocked();
        for (const auto& cookie : _cookies) {
            if (cookie->matchesURL(*url))
                matching.push_back(cookie);
        }
    }
    // Sorts the copies after the lock is released. The sort must be stable so that cookies with
    // equally long paths stay oldest first: "/", "/a/b", "/a" come out as "/a/b", "/a", "/".
    std::stable_sort(matching.begin(), matching.end(),
        [](const Ref<NSHTTPCookie>& a, const Ref<NSHTTPCookie>& b) { return a->path().size() > b->path().size(); });
    return matching;
}

void NSHTTPCookieStorage::setCookie(const Ref<NSHTTPCookie>& cookie)
{
    if (!cookie)
        return;
    std::lock_guard lock(_mutex);
    setCookieLocked(cookie, cookie->isFromInsecureReply());
}

void NSHTTPCookieStorage::setCookieLocked(const Ref<NSHTTPCookie>& cookie, bool isFromInsecureScheme)
{
    if (isFromInsecureScheme) {
        // A reply anyone on the way could have written neither sets a Secure cookie nor overwrites, shadows or
        // deletes one.
        if (cookie->isSecure())
            return;
        // An expired Secure cookie that no read has swept out yet does not block the newcomer.
        if (std::any_of(_cookies.begin(), _cookies.end(), [&](const Ref<NSHTTPCookie>& stored) {
                return !stored->isExpired() && stored->isSecureNamesakeOf(*cookie);
            }))
            return;
    }
    auto existing = std::find_if(_cookies.begin(), _cookies.end(),
        [&](const Ref<NSHTTPCookie>& stored) { return stored->isSameCookie(*cookie); });
    // An expired newcomer acts as a deletion and is never stored, even when there is nothing to
    // delete.
    if (cookie->isExpired()) {
        if (existing != _cookies.end())
            _cookies.erase(existing);
        return;
    }
    // Replacing in place keeps the slot's position, so an updated cookie keeps its age for
    // eviction and adds nothing to the counts.
    if (existing != _cookies.end()) {
        // Set with Secure over https, a cookie keeps Secure: a later reply that leaves the flag out cannot open it to
        // plain http.
        if ((*existing)->isSecure() && !cookie->isSecure()) {
            auto properties = cookie->properties();
            properties["Secure"] = "TRUE";
            if (auto secured = NSHTTPCookie::cookieWithProperties(properties)) {
                *existing = std::move(secured);
                return;
            }
        }
        *existing = cookie;
        return;
    }
    _cookies.push_back(cookie);
    auto domain = lowercaseWithoutLeadingDot(cookie->domain());
    // The newcomer is already in the vector and counts too: with 50 stored for its domain the
    // count is 51, which passes the limit.
    auto sameDomain = std::count_if(_cookies.begin(), _cookies.end(),
        [&](const Ref<NSHTTPCookie>& stored) { return lowercaseWithoutLeadingDot(stored->domain()) == domain; });
    if (static_cast<size_t>(sameDomain) <= NSHTTPCookie::maximumPerDomain
        && _cookies.size() <= NSHTTPCookie::maximumCount)
        return;
    // The evicted cookies come back as a separate vector, so erasing from _cookies does not
    // disturb this loop. Erasing compares pointers, not cookie contents.
    for (const auto& evicted : NSHTTPCookie::cookiesOverTheLimits(_cookies))
        std::erase(_cookies, evicted);
}

void NSHTTPCookieStorage::setCookies(const std::vector<Ref<NSHTTPCookie>>& cookies, const std::string& URL)
{
    auto url = ParsedURL::shared(URL);
    if (!url)
        return;
    std::lock_guard lock(_mutex);
    for (const auto& cookie : cookies) {
        // Either sign of plain http is enough: the URL given here or the mark the cookie itself
        // carries.
        if (cookie && cookie->domainMatches(url->host))
            setCookieLocked(cookie, !url->isHTTPS() || cookie->isFromInsecureReply());
    }
}

void NSHTTPCookieStorage::deleteCookie(const NSHTTPCookie& cookie)
{
    std::lock_guard lock(_mutex);
    std::erase_if(_cookies, [&](const Ref<NSHTTPCookie>& stored) { return stored->isSameCookie(cookie); });
}

size_t NSHTTPCookieStorage::deleteCookiesForDomain(const std::string& domain)
{
    auto wanted = lowercaseWithoutLeadingDot(domain);
    std::lock_guard lock(_mutex);
    return std::erase_if(_cookies,
        [&](const Ref<NSHTTPCookie>& stored) { return lowercaseWithoutLeadingDot(stored->domain()) == wanted; });
}
