#pragma once

#include "platform/net/HTTPHeaders.h"

#include <string>

// Where a load may take its reply from: the protocol's rules, or a cached reply when the URL cache holds one.
enum class NSURLRequestCachePolicy { UseProtocolCachePolicy = 0, ReturnCacheDataElseLoad = 2 };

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
