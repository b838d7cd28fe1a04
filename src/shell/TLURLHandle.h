#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class UIViewController;

// What the web screen asks before and while it loads a page: whose page it is, the login cookies a store page
// needs, the share address without the user's data, and whether a link opens a native screen instead. Class
// operations; main thread.
class TLURLHandle : public NSObject {
    TULO_OBJECT(TLURLHandle, NSObject)
public:
    // True when the URL's host is the store's own. With `domainList` of TLBAppInfo set, exactly its hosts are;
    // while it is empty, the page hosts of the page table, the hosts of the app's built-in services and the
    // store's cookie domain with its subdomains are, so an unknown page never gets in before the list arrives.
    static bool checkIsTuloHostWithURL(const std::string& URL);
    // With a user logged in and a URL whose host is absent, empty or in the store's cookie domain, puts the
    // login cookies ("DYN_USER_CONFIRM" URL-encoded, "DNY_USER_ID") and the device fingerprint ("GDF") in the
    // shared cookie store for that domain, path "/"; an empty value is left out. Answers the URL.
    static std::string assemblyRequestWithRequest(const std::string& URL);
    // The URL without the query parameters "cityjson", "DYN_USER_CONFIRM", "DNY_USER_ID" and "SCN", the others
    // joined again in key order; "" for a value that is no text or an empty text.
    static std::string deleteJsonAndUserMessageWithURL(const Json& URL);
    // Yes to let the web view load the URL: the wap jump decides first; when it lets the page through, the
    // "skipType" parameter picks what follows (2 the wap jump again, 1 or none the login jump, 0 the system
    // opens the URL in another app when it can, anything else loads).
    static bool handleWithRequest(const std::string& URL, const Ref<UIViewController>& screen);
    // The text with every percent escape replaced (UTF-8); the text itself when an escape is malformed.
    static std::string UrlDecodeString(const std::string& text);
    // True when a "yyyy-MM-dd HH:mm:ss" time lies at least 300 whole seconds ahead of the clock's now.
    static bool isSetNewsAlert(const std::string& time);
};
