#pragma once

#include "platform/net/HTTPHeaders.h"

#include <string>

// Where a load may take its reply from: the protocol's rules, or a cached reply when the URL cache holds one.
enum class NSURLRequestCachePolicy {
    UseProtocolCachePolicy = 0,
    ReloadIgnoringLocalCacheData = 1,
    ReturnCacheDataElseLoad = 2,
    // Neither a cached reply nor a proxy's: the page comes from its server.
    ReloadIgnoringLocalAndRemoteCacheData = 4,
};

// What a URL load sends, as a plain value: it crosses to the network thread by copy.
struct NSURLRequest {
    std::string URL {};
    std::string HTTPMethod { "GET" };
    HTTPHeaders allHTTPHeaderFields {};
    std::string HTTPBody {};
    double timeoutInterval { 60 }; // Seconds on the platform clock.
    NSURLRequestCachePolicy cachePolicy { NSURLRequestCachePolicy::UseProtocolCachePolicy };
    // Adds the shared cookie storage's cookies for the URL (unless a "Cookie" field is set) and stores the
    // reply's cookies there, as the platform's URL loading does.
    bool HTTPShouldHandleCookies { true };
};
