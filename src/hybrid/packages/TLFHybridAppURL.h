#pragma once

#include <string>

// The cookie domain and the promotion-service base of the chosen environment (user default "environment"), both
// settings per environment, and the percent-encoding of cookie values. Any thread.
class TLFHybridAppURL {
public:
    // Percent-encoded UTF-8; "!*'();:@&=+$,/?%#[]" are escaped too.
    static std::string UrlValueEncode(const std::string& text);
    // A domain suffix starting with "."; empty for "SIT".
    static std::string getDomainOfEnvironment();
    // The promotion service's mobile base ("<scheme>://<host>/mobile").
    static std::string getHybridAppOfEnvironment();
    // The production base, where the plug-in list is always asked for.
    static std::string getProductionHybridApp();
    // True when the host lies in the environment's cookie domain or the store's own cookie domain: only such
    // hosts get the login cookies and the device fingerprint.
    static bool isStoreHost(const std::string& host);
};
