#include "platform/net/HTTPRequestOperation.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/JSONResponseSerializer.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/RedirectCookies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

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

namespace {

// The operations started since a test first reset them (the app itself keeps no list). Lives as long as the process.
struct RunningOperations {
    std::atomic<bool> isTracking { false };
    std::mutex mutex;
    std::vector<std::weak_ptr<HTTPRequestOperation>> started; // Guarded by mutex.
};

RunningOperations& runningOperations()
{
    static auto* operations = new RunningOperations;
    return *operations;
}

}

void HTTPRequestOperation::abandonRunningForTesting()
{
    std::vector<std::weak_ptr<HTTPRequestOperation>> started;
    {
        auto& running = runningOperations();
        running.isTracking = true;
        std::lock_guard lock(running.mutex);
        started.swap(running.started);
    }
    for (auto& entry : started) {
        auto operation = entry.lock();
        auto expected = State::Running;
        if (!operation || !operation->_state.compare_exchange_strong(expected, State::Cancelled))
            continue;
        if (auto transferID = operation->_transferID.exchange(0))
            HTTPTransferEngine::shared().cancel(transferID);
        auto completion = std::move(operation->_completion);
        if (completion && completion->didEnd)
            completion->didEnd(*operation);
    }
}

void HTTPRequestOperation::start(Completion completion)
{
    _completion = std::make_shared<Completion>(std::move(completion));
    auto expected = State::Ready;
    if (!_state.compare_exchange_strong(expected, State::Running))
        return;
    if (auto& running = runningOperations(); running.isTracking) {
        std::lock_guard lock(running.mutex);
        std::erase_if(
            running.started, [](const std::weak_ptr<HTTPRequestOperation>& entry) { return entry.expired(); });
        running.started.push_back(weakSelf<HTTPRequestOperation>());
    }

    HTTPTransfer transfer;
    transfer.URL = _request.URL;
    transfer.method = _request.HTTPMethod;
    transfer.headers = _request.allHTTPHeaderFields;
    transfer.body = _request.HTTPBody;
    transfer.timeoutSeconds = _request.timeoutInterval;
    transfer.usesURLCache = _request.HTTPMethod == "GET";
    bool handlesCookies = _request.HTTPShouldHandleCookies;
    if (handlesCookies || _completion->cookiesSource) {
        RedirectCookies cookies;
        cookies.usesSharedStorage = handlesCookies;
        cookies.source = _completion->cookiesSource;
        cookies.sink = _completion->cookiesHandler;
        if (cookies.source || !transfer.headers.contains("Cookie")) {
            if (auto field = cookies.fieldForURL(transfer.URL); !field.empty())
                transfer.headers.setTaking("Cookie", std::move(field));
            else
                transfer.headers.remove("Cookie");
        }
        RedirectCookies::install(transfer, std::move(cookies));
    }

    auto protectedSelf = self<HTTPRequestOperation>();
    auto shared = _completion;
    HTTPTransferHandlers handlers;
    // Runs on a background queue: the reply is read there, and only the outcome goes to the completion queue. The
    // operation and its blocks go along with it, so that their last hold is let go on that queue and never here: its
    // user info and the blocks' captures may hold views, which are torn down on the main thread only.
    handlers.didComplete = [protectedSelf, shared, handlesCookies](HTTPTransferResult result) mutable {
        Result<Json> outcome = result.error
            ? Result<Json>(*result.error)
            : shared->responseSerializer->responseObjectForResponse(result.response, result.body);
        std::optional<NSHTTPURLResponse> response;
        if (result.response.statusCode)
            response = std::move(result.response);
        if (response && !result.error) {
            // The redirects' cookies were taken in as each was followed.
            auto cookies = NSHTTPCookie::cookiesWithResponseHeaderFields(response->allHeaderFields, response->URL);
            if (handlesCookies)
                NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(cookies, response->URL);
            if (outcome.ok() && shared->cookiesHandler)
                shared->cookiesHandler(cookies, response->URL);
        }
        auto queue = shared->queue;
        queue->async(
            [protectedSelf = std::move(protectedSelf), shared = std::move(shared), response = std::move(response),
                data = std::move(result.body), outcome = std::move(outcome)]() mutable {
                protectedSelf->finish(State::Finished, std::move(response), std::move(data), std::move(outcome));
                shared.reset();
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
