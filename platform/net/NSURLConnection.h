#pragma once

#include "platform/core/Result.h"
#include "platform/net/NSHTTPURLResponse.h"
#include "platform/net/NSURLRequest.h"

#include <string>

// The platform's one-call synchronous URL load.
class NSURLConnection {
public:
    // Sends the request and answers the reply's bytes once it has ended, whatever its HTTP status; a transport
    // failure or time-out answers the error. The reply's head goes to `response` when given. From the main
    // thread the main run loop keeps turning meanwhile; the wait ends a few real seconds after the time-out at
    // the latest. Cookies are handled as the request says (HTTPShouldHandleCookies).
    static Result<std::string> sendSynchronousRequest(
        const NSURLRequest& request, NSHTTPURLResponse* response = nullptr);
};
