#pragma once

#include "platform/net/HTTPHeaders.h"

#include <string>

// The head of a reply, as a plain value. A statusCode of 0 marks a response that no HTTP server gave (one a URL
// cache built from a file); a load that is served such a response reports it as a success.
struct NSHTTPURLResponse {
    std::string URL {}; // Where the reply came from, after any redirect.
    int statusCode { 0 };
    HTTPHeaders allHeaderFields {};
    std::string MIMEType {}; // The "Content-Type" without its parameters, lower-cased; empty when none.
    long long expectedContentLength { -1 }; // Bytes; -1 when the reply did not say.
    std::string textEncodingName {}; // The "charset" parameter, lower-cased; empty when none.
};
