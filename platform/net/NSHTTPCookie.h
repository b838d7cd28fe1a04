#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HTTPHeaders;
struct ParsedURL;

// One cookie, immutable. Its properties use the platform's keys: "Name", "Value", "Domain", "Path", "Expires"
// (seconds since 1970, a number), "Secure", "HttpOnly" and "Discard" ("TRUE" when set), "Version". A domain
// with a leading "." is a domain cookie (sent to that domain and its subdomains); one without is host-only.
class NSHTTPCookie final : public NSObject {
    TULO_OBJECT(NSHTTPCookie, NSObject)
public:
    // The limits browsers keep (RFC 6265, section 6.1): bytes of a cookie's name and value together, and how many
    // cookies a store keeps for one domain and in all before it evicts the oldest.
    static constexpr size_t maximumBytes = 4096;
    static constexpr size_t maximumPerDomain = 50;
    static constexpr size_t maximumCount = 3000;

    // Nothing when "Name" or "Value" is missing or would break a "Cookie" header (control characters, ";", or
    // "=" and white space in the name), or when neither "Domain" nor the host of "OriginURL" gives a domain; nor for
    // a name that starts "__Secure-" without "Secure", or "__Host-" without "Secure", host-only and "Path" "/" (the
    // prefixes compare without regard to case). "Path" defaults to "/"; the other keys are kept as given.
    static Ref<NSHTTPCookie> cookieWithProperties(const Json& properties);
    // The cookies of a reply's "Set-Cookie" fields. Refused, as browsers refuse them: every cookie of a host
    // that starts with "." or holds an empty label; a cookie whose name and value pass maximumBytes; one whose "Domain"
    // attribute does not cover the replying host, holds an empty label, or is a public suffix (a bare top-level
    // domain, "com.cn", "co.uk", "github.io", ...) other than the host itself, which makes it host-only; a Secure
    // cookie of a reply that did not come over HTTPS (anyone on the way could have written it); a "__Host-" cookie
    // with a "Domain" attribute, and any prefixed cookie that cookieWithProperties refuses. An attribute whose
    // value passes 1024 bytes is ignored. "Max-Age" wins over "Expires"; a cookie that is already expired is still
    // answered, so that a store can delete its older copy. The cookies of a reply over plain http say so
    // (isFromInsecureReply).
    static std::vector<Ref<NSHTTPCookie>> cookiesWithResponseHeaderFields(
        const HTTPHeaders& headerFields, const std::string& URL);
    // One "Cookie" field with "name=value" of each cookie, joined by "; "; no field for no cookies.
    static HTTPHeaders requestHeaderFieldsWithCookies(const std::vector<Ref<NSHTTPCookie>>& cookies);
    // The value of that "Cookie" field; empty when there is none.
    static std::string cookieHeaderValue(const std::vector<Ref<NSHTTPCookie>>& cookies);

    // Use cookieWithProperties; public only so that std::make_shared can construct it.
    explicit NSHTTPCookie(Json properties);

    const Json& properties() const { return *_properties; }
    const std::string& name() const { return _name; }
    const std::string& value() const { return _value; }
    const std::string& domain() const { return _domain; }
    const std::string& path() const { return _path; }
    std::optional<NSDate> expiresDate() const;
    bool isSecure() const { return _isSecure; }
    bool isHTTPOnly() const { return _isHTTPOnly; }
    // No expiry, or "Discard": the cookie lives only as long as the process.
    bool isSessionOnly() const;

    // True when the cookie goes with a request to the URL: the host domain-matches, the path path-matches, a
    // Secure cookie only over HTTPS, and the cookie has not expired on the platform clock. A cookie of the store's
    // session (a name the setting "NSHTTPCookie.httpsOnlyNames" lists) goes only over HTTPS too, whatever its flags,
    // except to this machine's own loopback address, which no network lies between.
    bool matchesURL(const ParsedURL& url) const;
    bool matchesURL(const std::string& URL) const;
    // True when the expiry lies at or before now on the platform clock.
    bool isExpired() const;
    // True when the cookie's domain covers the host (the host-only rule for a domain without a leading ".").
    bool domainMatches(const std::string& host) const;
    // True when both name the same cookie slot: name, domain (without regard to case) and path.
    bool isSameCookie(const NSHTTPCookie& other) const;
    // True for a cookie that cookiesWithResponseHeaderFields read from a reply over plain http; false for one made
    // from properties, which the app itself vouches for.
    bool isFromInsecureReply() const { return _isFromInsecureReply; }
    // True when this is a Secure cookie that a newcomer from a reply over plain http may neither overwrite nor
    // shadow: the same name, domains that domain-match one way or the other, and the newcomer's path lying on this
    // one's. A store ignores such a newcomer, so that whoever can answer one http request under the domain cannot
    // plant a session.
    bool isSecureNamesakeOf(const NSHTTPCookie& newcomer) const;

    // True when the domain (lower case, without a leading ".") is one under which unrelated sites register:
    // a single label or a suffix of the public suffix list (its ICANN and private parts).
    static bool isPublicSuffix(std::string_view domain);
    // Of cookies kept oldest first, the ones a store evicts to stay within maximumPerDomain for each domain and
    // maximumCount in all: the oldest first.
    static std::vector<Ref<NSHTTPCookie>> cookiesOverTheLimits(const std::vector<Ref<NSHTTPCookie>>& oldestFirst);

    std::string description() const override;

private:
    std::shared_ptr<const Json> _properties;
    std::string _name;
    std::string _value;
    std::string _domain; // Lower-cased.
    std::string _path;
    std::optional<double> _expires; // Seconds since 1970.
    bool _isSecure { false };
    bool _isHTTPOnly { false };
    bool _isDiscard { false };
    bool _isFromInsecureReply { false };
};
