#include "platform/net/HTTPRequestOperation.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/JSONResponseSerializer.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(HTTPRequestOperation)

HTTPRequestOperation::HTTPRequestOperation(NSURLRequest request)
    : _request(std::move(request))
{
}

HTTPRequestOperation::~HTTPRequestOperation() = default;

const Json& HTTPRequestOperation::responseObject() const
{
    static const Json none;
    return _responseObject ? *_responseObject : none;
}

void HTTPRequestOperation::start(Completion completion)
{
    _completion = std::make_shared<Completion>(std::move(completion));
    auto expected = State::Ready;
    if (!_state.compare_exchange_strong(expected, State::Running))
        return;

    HTTPTransfer transfer;
    transfer.URL = _request.URL;
    transfer.method = _request.HTTPMethod;
    transfer.headers = _request.allHTTPHeaderFields;
    transfer.body = _request.HTTPBody;
    transfer.timeoutSeconds = _request.timeoutInterval;
    transfer.usesURLCache = _request.HTTPMethod == "GET";
    bool handlesCookies = _request.HTTPShouldHandleCookies;
    if (handlesCookies && !transfer.headers.contains("Cookie")) {
        auto cookies = NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(transfer.URL);
        if (auto header = NSHTTPCookie::requestHeaderFieldsWithCookies(cookies).value("Cookie"))
            transfer.headers.set("Cookie", *header);
    }

    auto protectedSelf = self<HTTPRequestOperation>();
    auto shared = _completion;
    HTTPTransferHandlers handlers;
    // Runs on a background queue: the reply is read there, and only the outcome goes to the completion queue.
    handlers.didComplete = [protectedSelf, shared, handlesCookies](HTTPTransferResult result) {
        std::optional<NSHTTPURLResponse> response;
        if (result.response.statusCode)
            response = result.response;
        Result<Json> outcome = result.error
            ? Result<Json>(*result.error)
            : shared->responseSerializer->responseObjectForResponse(result.response, result.body);
        if (response && !result.error) {
            // Each followed redirect's cookies belong to the URL that set them, and come before the final reply's.
            auto hand = [&](const NSHTTPURLResponse& head) {
                auto cookies = NSHTTPCookie::cookiesWithResponseHeaderFields(head.allHeaderFields, head.URL);
                if (handlesCookies)
                    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(cookies, head.URL);
                if (outcome.ok() && shared->cookiesHandler)
                    shared->cookiesHandler(cookies, head.URL);
            };
            for (const auto& hop : result.redirects)
                hand(hop);
            hand(*response);
        }
        shared->queue->async([protectedSelf, response = std::move(response), data = std::move(result.body),
                                 outcome = std::move(outcome)]() mutable {
            protectedSelf->finish(State::Finished, std::move(response), std::move(data), std::move(outcome));
        });
    };
    _transferID = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers), DispatchQueue::global());
}

void HTTPRequestOperation::fail(Completion completion, Error error)
{
    _completion = std::make_shared<Completion>(std::move(completion));
    auto expected = State::Ready;
    if (!_state.compare_exchange_strong(expected, State::Running))
        return;
    auto protectedSelf = self<HTTPRequestOperation>();
    _completion->queue->async(
        [protectedSelf, error = std::move(error)] { protectedSelf->finish(State::Finished, std::nullopt, {}, error); });
}

void HTTPRequestOperation::cancel()
{
    auto expected = State::Running;
    if (!_state.compare_exchange_strong(expected, State::Cancelled))
        return;
    if (auto transferID = _transferID.exchange(0))
        HTTPTransferEngine::shared().cancel(transferID);
    auto protectedSelf = self<HTTPRequestOperation>();
    _completion->queue->async([protectedSelf] {
        auto completion = std::move(protectedSelf->_completion);
        protectedSelf->_error = Error { ErrorKind::Cancelled, "The request was cancelled.", 0 };
        if (completion->didEnd)
            completion->didEnd(*protectedSelf);
        if (completion->failure)
            completion->failure(protectedSelf, *protectedSelf->_error);
    });
}

void HTTPRequestOperation::finish(
    State state, std::optional<NSHTTPURLResponse> response, std::string data, Result<Json> outcome)
{
    auto expected = State::Running;
    if (!_state.compare_exchange_strong(expected, state))
        return;
    _transferID = 0;
    auto protectedSelf = self<HTTPRequestOperation>();
    auto completion = std::move(_completion);
    _response = std::move(response);
    _responseData = std::move(data);
    if (outcome)
        _responseObject = std::make_shared<const Json>(std::move(*outcome));
    else
        _error = outcome.error();
    if (completion->didEnd)
        completion->didEnd(*this);
    if (_responseObject) {
        if (completion->success)
            completion->success(protectedSelf, *_responseObject);
    } else if (completion->failure) {
        completion->failure(protectedSelf, *_error);
    }
}
