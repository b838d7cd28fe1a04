#pragma once

#include "platform/net/HTTPHeaders.h"

#include <string>

// What a URL load sends, as a plain value: it crosses to the network thread by copy.
struct NSURLRequest {
    std::string URL {};
    std::string HTTPMethod { "GET" };
    HTTPHeaders allHTTPHeaderFields {};
    std::string HTTPBody {};
    double timeoutInterval { 60 }; // Seconds on the platform clock.
    // Adds the shared cookie storage's cookies for the URL (unless a "Cookie" field is set) and stores the
    // reply's cookies there, as the platform's URL loading does.
    bool HTTPShouldHandleCookies { true };
};
