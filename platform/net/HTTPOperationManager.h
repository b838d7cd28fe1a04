#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/net/HTTPRequestOperation.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class DispatchQueue;
class HTTPRequestSerializer;
class JSONResponseSerializer;
class MultipartFormData;

// The operation-style client: makes requests with its request serializer, sends them, reads the replies with
// its response serializer on a background queue and calls back on the completion queue (main by default). It
// keeps its operations until they end. A send may name another serializer (a JSON one) for that send alone;
// the manager's own serializer stays as it was.
class HTTPOperationManager final : public NSObject {
    TULO_OBJECT(HTTPOperationManager, NSObject)
public:
    using Success = HTTPRequestOperation::Success;
    using Failure = HTTPRequestOperation::Failure;

    static Ref<HTTPOperationManager> manager();
    HTTPOperationManager();

    Ref<HTTPRequestSerializer> requestSerializer; // The form serializer unless replaced.
    Ref<JSONResponseSerializer> responseSerializer;
    Ref<DispatchQueue> completionQueue;
    // Hands the cookies of each followed redirect and of each reply that was read without error to the caller, on a
    // background queue.
    HTTPRequestOperation::CookiesHandler responseCookiesHandler;
    // Where each request's cookies come from, in place of the shared storage (see HTTPRequestOperation).
    HTTPRequestOperation::CookiesSource requestCookiesSource;

    Ref<HTTPRequestOperation> GET(const std::string& URL, const Json& parameters, Success success, Failure failure,
        const Ref<HTTPRequestSerializer>& serializer = nullptr);
    Ref<HTTPRequestOperation> POST(const std::string& URL, const Json& parameters, Success success, Failure failure,
        const Ref<HTTPRequestSerializer>& serializer = nullptr);
    // A multipart POST: one text part per parameter, then what the block appends.
    Ref<HTTPRequestOperation> POST(const std::string& URL, const Json& parameters,
        const std::function<void(MultipartFormData&)>& constructingBody, Success success, Failure failure,
        const Ref<HTTPRequestSerializer>& serializer = nullptr);
    // Sends a request made elsewhere.
    Ref<HTTPRequestOperation> HTTPRequestOperationWithRequest(NSURLRequest request, Success success, Failure failure);

    // The operations started and not yet ended, oldest first.
    std::vector<Ref<HTTPRequestOperation>> operations() const;
    size_t operationCount() const;
    // Cancels every operation; each reports a Cancelled failure.
    void cancelAllOperations();

private:
    Ref<HTTPRequestOperation> send(Result<NSURLRequest> request, Success success, Failure failure);

    mutable std::mutex _mutex;
    // Weak: a running operation keeps itself alive until it ends, and an operation often holds (through its
    // callbacks or user info) the object that owns this manager, so a strong list would make a cycle that an
    // operation which never ends (its reply dropped with its queue) leaves behind.
    std::vector<WeakRef<HTTPRequestOperation>> _operations; // guarded by _mutex
};
