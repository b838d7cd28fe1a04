#pragma once

#include "platform/core/NSObject.h"

#include <mutex>
#include <string>
#include <vector>

class NSHTTPCookie;

// The process's shared cookie store, used by URL loads that handle cookies themselves. It keeps one cookie per
// name, domain and path; storing an expired cookie deletes the stored one; past the limits of NSHTTPCookie for
// a domain or in all, the oldest cookies go. Cookies live in memory for the
// process. Thread-safe: loads store and read cookies from the network thread.
class NSHTTPCookieStorage final : public NSObject {
    TULO_OBJECT(NSHTTPCookieStorage, NSObject)
public:
    static NSHTTPCookieStorage& sharedHTTPCookieStorage();
    // Deletes every cookie.
    static void resetForTesting();

    NSHTTPCookieStorage() = default;

    // Every stored cookie that has not expired, oldest first.
    std::vector<Ref<NSHTTPCookie>> cookies() const;
    // The cookies a request to the URL carries (NSHTTPCookie::matchesURL), longest path first.
    std::vector<Ref<NSHTTPCookie>> cookiesForURL(const std::string& URL) const;
    // A cookie a reply over plain http set (NSHTTPCookie::isFromInsecureReply) is refused when it is Secure or a
    // stored Secure cookie is its namesake (NSHTTPCookie::isSecureNamesakeOf). A Secure cookie that a namesake
    // replaces stays Secure.
    void setCookie(const Ref<NSHTTPCookie>& cookie);
    // Stores the cookies a reply from the URL set. Refused: one whose domain does not cover the URL's host and,
    // when the URL is not https, those setCookie refuses from a reply over plain http.
    void setCookies(const std::vector<Ref<NSHTTPCookie>>& cookies, const std::string& URL);
    void deleteCookie(const NSHTTPCookie& cookie);
    // Deletes the cookies of that domain: host-only or domain cookies whose domain, without its leading ".",
    // equals the given one (compared without regard to case). Answers how many went.
    size_t deleteCookiesForDomain(const std::string& domain);

private:
    void dropExpiredLocked() const;
    void setCookieLocked(const Ref<NSHTTPCookie>& cookie, bool isFromInsecureScheme);

    mutable std::mutex _mutex;
    mutable std::vector<Ref<NSHTTPCookie>> _cookies; // guarded by _mutex; oldest first
};
