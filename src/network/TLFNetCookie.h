#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

class HTTPRequest;
class NSHTTPCookie;

// The app's own cookie jar: the cookies the store's services set, one per name, kept for the process and
// persisted in the keychain item "com.tulo.item2" so that a login survives a restart. Both request stacks
// attach it and merge every reply's cookies back into it. All operations are class operations and take the
// jar's lock, so any thread may use them. Cookie values are secrets: never logged.
class TLFNetCookie : public NSObject {
    TULO_OBJECT(TLFNetCookie, NSObject)
public:
    // Replaces the jar with the keychain item's cookies when the item holds at least one; otherwise keeps it.
    static void getCookieFromeUserDefaults();
    // Writes the jar to the keychain item when it holds a cookie (an empty jar leaves the item as it is).
    static void saveCookiesForUserDefaults();
    // Keeps the client's shared cookie store out of the request and gives it the jar's cookies that may go to
    // its URL (getCookiesSendReqForURL).
    static void setCookiesWithRequest(HTTPRequest& request);
    // Every cookie of the jar, whatever its host.
    static std::vector<Ref<NSHTTPCookie>> getAllCookiesSendReq();
    // The jar's cookies that may go to the URL: those whose own domain and path match it, and those whose domain
    // lies in the store's cookie domain when the URL's host does too; a "Secure" cookie only over HTTPS, and
    // never an expired one.
    static std::vector<Ref<NSHTTPCookie>> getCookiesSendReqForURL(const std::string& url);
    // Merges a reply's cookies: a new name enters (except an "SCN" without a usable value); a known one takes
    // the reply's values for the properties it already has, except "null" texts. A cookie of the store's cookie
    // domain is never replaced by one of another domain, and replaces one of another domain whole. Writes the
    // keychain item when a text value changed. A cookie a reply over plain http set (isFromInsecureReply) never
    // enters as a Secure one nor changes a Secure one of its name; a Secure cookie makes its known namesake Secure.
    static void getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies);
    // Removes the cookies whose domain is exactly the text. When that empties the jar the keychain item goes
    // too, so the cookies do not come back at the next start; otherwise the item is rewritten.
    static void deleteCookieByDomain(const std::string& domain);
    // Deletes the keychain item, empties the jar and deletes every cookie of the shared cookie storage.
    static void cleanCookie();
    // The value of the jar's "SCN" cookie; nothing when there is none.
    static std::optional<std::string> getSCNFromCookie();

    // Empties the jar in memory, leaving the keychain item as it is (a restart of the process).
    static void resetForTesting();
};
