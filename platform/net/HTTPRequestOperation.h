#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/core/Value.h"
#include "platform/net/NSHTTPURLResponse.h"
#include "platform/net/NSURLRequest.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DispatchQueue;
class JSONResponseSerializer;
class NSHTTPCookie;

// One request of the operation style, made and started by HTTPOperationManager. Exactly one of its callbacks
// runs, on the completion queue: success with the reply object, or failure (transport, time-out, HTTP status,
// bad reply, or Cancelled after cancel). An operation in flight keeps itself alive until then.
class HTTPRequestOperation final : public NSObject {
    TULO_OBJECT(HTTPRequestOperation, NSObject)
public:
    using Success = std::function<void(const Ref<HTTPRequestOperation>& operation, const Json& responseObject)>;
    using Failure = std::function<void(const Ref<HTTPRequestOperation>& operation, const Error& error)>;
    // Runs on a background queue with the cookies a reply's head set: a followed redirect's as it is followed (before
    // the next request goes), the final reply's once it has been read without error.
    using CookiesHandler = std::function<void(const std::vector<Ref<NSHTTPCookie>>& cookies, const std::string& URL)>;
    // The caller's own jar: the cookies for a URL, asked for each request an operation sends (the first and every
    // redirect's) on any thread. Set, it takes the place of the shared storage's cookies and of a "Cookie" field of
    // the request.
    using CookiesSource = std::function<std::vector<Ref<NSHTTPCookie>>(const std::string& URL)>;

    // Use HTTPOperationManager; public only so that std::make_shared can construct it.
    explicit HTTPRequestOperation(NSURLRequest request);
    ~HTTPRequestOperation() override;

    const NSURLRequest& request() const { return _request; }

    // The reply, read on the completion queue once the operation has ended.
    const std::optional<NSHTTPURLResponse>& response() const { return _response; }
    // The JSON reply of a success; null otherwise.
    const Json& responseObject() const;
    // The same reply for a holder that keeps it past the operation, shared rather than copied; empty when there is
    // none.
    std::shared_ptr<const Json> sharedResponseObject() const { return _responseObject; }
    const std::string& responseData() const { return _responseData; }
    const std::optional<Error>& error() const { return _error; }

    bool isExecuting() const { return _state == State::Running; }
    bool isFinished() const { return _state == State::Finished; }
    bool isCancelled() const { return _state == State::Cancelled; }

    // Ends the operation: the failure callback runs with a Cancelled error; a reply arriving later is dropped.
    void cancel();

    // Values callers attach to the operation (it holds them until it is released); completion queue only.
    std::map<std::string, Value> userInfo;

    // For tests, whose reset drops transfers without a word to their operations: ends every running operation as
    // cancelled without running its callbacks, so that neither the operation nor what its callbacks and its owners
    // hold stays behind. Main thread.
    static void abandonRunningForTesting();

private:
    friend class HTTPOperationManager;

    enum class State { Ready, Running, Finished, Cancelled };
    struct Completion {
        Ref<DispatchQueue> queue;
        Ref<JSONResponseSerializer> responseSerializer;
        CookiesHandler cookiesHandler;
        CookiesSource cookiesSource;
        Success success;
        Failure failure;
        std::function<void(HTTPRequestOperation&)> didEnd; // The manager's bookkeeping, before the callbacks.
    };

    void start(Completion completion);
    // Ends a Ready operation with an error, as a start would have.
    void fail(Completion completion, Error error);
    void finish(State state, std::optional<NSHTTPURLResponse> response, std::string data, Result<Json> outcome);

    const NSURLRequest _request;
    std::atomic<State> _state { State::Ready };
    std::atomic<std::uint64_t> _transferID { 0 };
    std::shared_ptr<Completion> _completion; // Set before the start; used on the completion queue.

    std::optional<NSHTTPURLResponse> _response;
    std::shared_ptr<const Json> _responseObject;
    std::string _responseData;
    std::optional<Error> _error;
};
