#include "platform/net/HTTPOperationManager.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPRequestSerializer.h"
#include "platform/net/JSONResponseSerializer.h"
#include "platform/net/MultipartFormData.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(HTTPOperationManager)

Ref<HTTPOperationManager> HTTPOperationManager::manager() { return std::make_shared<HTTPOperationManager>(); }

HTTPOperationManager::HTTPOperationManager()
    : requestSerializer(HTTPRequestSerializer::serializer())
    , responseSerializer(JSONResponseSerializer::serializer())
    , completionQueue(DispatchQueue::main())
{
}

Ref<HTTPRequestOperation> HTTPOperationManager::GET(const std::string& URL, const Json& parameters, Success success,
    Failure failure, const Ref<HTTPRequestSerializer>& serializer)
{
    const auto& chosen = serializer ? serializer : requestSerializer;
    return send(chosen->requestWithMethod("GET", URL, parameters), std::move(success), std::move(failure));
}

Ref<HTTPRequestOperation> HTTPOperationManager::POST(const std::string& URL, const Json& parameters, Success success,
    Failure failure, const Ref<HTTPRequestSerializer>& serializer)
{
    const auto& chosen = serializer ? serializer : requestSerializer;
    return send(chosen->requestWithMethod("POST", URL, parameters), std::move(success), std::move(failure));
}

Ref<HTTPRequestOperation> HTTPOperationManager::POST(const std::string& URL, const Json& parameters,
    const std::function<void(MultipartFormData&)>& constructingBody, Success success, Failure failure,
    const Ref<HTTPRequestSerializer>& serializer)
{
    const auto& chosen = serializer ? serializer : requestSerializer;
    return send(chosen->multipartFormRequestWithMethod("POST", URL, parameters, constructingBody), std::move(success),
        std::move(failure));
}

Ref<HTTPRequestOperation> HTTPOperationManager::HTTPRequestOperationWithRequest(
    NSURLRequest request, Success success, Failure failure)
{
    return send(std::move(request), std::move(success), std::move(failure));
}

Ref<HTTPRequestOperation> HTTPOperationManager::send(Result<NSURLRequest> request, Success success, Failure failure)
{
    auto operation = std::make_shared<HTTPRequestOperation>(request ? *request : NSURLRequest {});
    HTTPRequestOperation::Completion completion;
    completion.queue = completionQueue ? completionQueue : DispatchQueue::main();
    completion.responseSerializer = responseSerializer ? responseSerializer : JSONResponseSerializer::serializer();
    completion.cookiesHandler = responseCookiesHandler;
    completion.cookiesSource = requestCookiesSource;
    completion.success = std::move(success);
    completion.failure = std::move(failure);
    WeakRef<HTTPOperationManager> weakSelf = self<HTTPOperationManager>();
    completion.didEnd = [weakSelf](HTTPRequestOperation& ended) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        std::lock_guard lock(strongSelf->_mutex);
        std::erase_if(strongSelf->_operations, [&](const WeakRef<HTTPRequestOperation>& entry) {
            auto operation = entry.lock();
            return !operation || operation.get() == &ended;
        });
    };
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_operations, [](const WeakRef<HTTPRequestOperation>& entry) { return entry.expired(); });
        _operations.push_back(operation);
    }
    if (request)
        operation->start(std::move(completion));
    else
        operation->fail(std::move(completion), request.error());
    return operation;
}

std::vector<Ref<HTTPRequestOperation>> HTTPOperationManager::operations() const
{
    std::lock_guard lock(_mutex);
    std::vector<Ref<HTTPRequestOperation>> live;
    live.reserve(_operations.size());
    for (const auto& entry : _operations)
        if (auto operation = entry.lock())
            live.push_back(std::move(operation));
    return live;
}

size_t HTTPOperationManager::operationCount() const { return operations().size(); }

void HTTPOperationManager::cancelAllOperations()
{
    for (const auto& operation : operations())
        operation->cancel();
}
