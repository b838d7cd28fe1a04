/*
 * Runs one request as an engine transfer and waits for it to end. The cookie rule installed before
 * the send covers the first request and the redirects, so once the transfer succeeds only the
 * final reply's cookies are left to store here.
 */
#include "platform/net/NSURLConnection.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/RedirectCookies.h"

Result<std::string> NSURLConnection::sendSynchronousRequest(const NSURLRequest& request, NSHTTPURLResponse* response)
{
    HTTPTransfer transfer;
    transfer.URL = request.URL;
    transfer.method = request.HTTPMethod;
    transfer.headers = request.allHTTPHeaderFields;
    transfer.body = request.HTTPBody;
    transfer.timeoutSeconds = request.timeoutInterval;
    transfer.usesURLCache = request.HTTPMethod == "GET";
    if (request.HTTPShouldHandleCookies)
        RedirectCookies::installSharedStorage(transfer);
    auto result = HTTPTransferEngine::shared().performSynchronously(std::move(transfer));
    // Copied before the error check, so a failed load also overwrites the caller's response.
    if (response)
        *response = result.response;
    if (result.error)
        return *result.error;
    // The redirects' cookies were stored as each was followed.
    if (request.HTTPShouldHandleCookies) {
        const auto& head = result.response;
        NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(
            NSHTTPCookie::cookiesWithResponseHeaderFields(head.allHeaderFields, head.URL), head.URL);
    }
    return std::move(result.body);
}
