#include "platform/net/NSURLConnection.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"

Result<std::string> NSURLConnection::sendSynchronousRequest(const NSURLRequest& request, NSHTTPURLResponse* response)
{
    HTTPTransfer transfer;
    transfer.URL = request.URL;
    transfer.method = request.HTTPMethod;
    transfer.headers = request.allHTTPHeaderFields;
    transfer.body = request.HTTPBody;
    transfer.timeoutSeconds = request.timeoutInterval;
    transfer.usesURLCache = request.HTTPMethod == "GET";
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    if (request.HTTPShouldHandleCookies && !transfer.headers.contains("Cookie")) {
        if (auto header
            = NSHTTPCookie::requestHeaderFieldsWithCookies(storage.cookiesForURL(request.URL)).value("Cookie"))
            transfer.headers.set("Cookie", *header);
    }
    auto result = HTTPTransferEngine::shared().performSynchronously(std::move(transfer));
    if (response)
        *response = result.response;
    if (result.error)
        return *result.error;
    if (request.HTTPShouldHandleCookies) {
        // Each followed redirect's cookies belong to the URL that set them.
        for (const auto& hop : result.redirects)
            storage.setCookies(NSHTTPCookie::cookiesWithResponseHeaderFields(hop.allHeaderFields, hop.URL), hop.URL);
        const auto& head = result.response;
        storage.setCookies(NSHTTPCookie::cookiesWithResponseHeaderFields(head.allHeaderFields, head.URL), head.URL);
    }
    return std::move(result.body);
}
