#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NSHTTPCookie;
struct HTTPTransfer;
struct NSHTTPURLResponse;

// The cookies a transfer carries from one redirect to the next, as a browser carries them: before each hop's request
// goes, the cookies the redirect set are taken in, and the request takes the cookies that match its own URL (domain,
// path, Secure, expiry) from where the sender keeps them. Built on the sending thread; the engine then uses it on
// the network thread.
class RedirectCookies {
public:
    using Cookies = std::vector<Ref<NSHTTPCookie>>;
    // The sender's jar: the cookies it holds for a URL. Asked on the network thread.
    using Source = std::function<Cookies(const std::string& URL)>;
    // Told the cookies a redirect set, for the URL that set them. Run on the network thread.
    using Sink = std::function<void(const Cookies& cookies, const std::string& URL)>;

    // The request's own cookies, sent to every hop they match.
    Cookies own {};
    // Stores the redirects' cookies in the shared cookie storage, and reads each hop's cookies there unless a source
    // is given.
    bool usesSharedStorage { false };
    Source source {};
    Sink sink {};

    // Installs the hops' cookie rule on the transfer. Without storage or source, the cookies each redirect sets are
    // kept for the transfer's later hops (a newer one replacing an own one of the same name, domain and path).
    static void install(HTTPTransfer& transfer, RedirectCookies cookies);
    // A load that handles cookies as the platform's URL loading does: the shared storage's cookies go with its first
    // request (unless it has a "Cookie" field of its own) and with every redirect, and each redirect's cookies are
    // stored there as it is followed. The final reply's cookies are the caller's to store.
    static void installSharedStorage(HTTPTransfer& transfer);

    // The "Cookie" field's value for a request to the URL (empty: no field).
    std::string fieldForURL(const std::string& URL) const;

private:
    std::string followRedirect(const NSHTTPURLResponse& redirect, const std::string& nextURL);
};
