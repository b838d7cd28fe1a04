/*
 * Carries one cart change or query through its requests and reports one final outcome to the
 * caller. main picks the path by type: a change is sent synchronously and its success queues the
 * follow-up query on the same serial queue, while a plain query just queues its send. Replies come
 * back as steps on the main thread, and failures, a bad reply and an expired session all end in
 * finish, where the first call wins. The operation must be owned by a shared pointer, because
 * queued blocks keep it alive through self while its requests hold it weakly.
 */
#include "src/cart/TLFSCHomeNetWorkOperation.h"

#include "src/cart/TLFSCHomeNetWorkManager.h"
#include "src/cart/TLFSCHomeRequest.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(TLFSCHomeNetWorkOperation)

namespace {

constexpr unsigned long cartQueryType = 0;

}

Ref<TLFSCHomeNetWorkOperation> TLFSCHomeNetWorkOperation::operationWithView(const Ref<UIView>& view,
    const TLFSCHomeParams& params, unsigned long type, const std::string& url, Block successA, Block successB,
    Block failedA, Block failedB)
{
    auto operation = std::make_shared<TLFSCHomeNetWorkOperation>();
    // An unmarked change addresses the ordinary cart.
    operation->isHaiWaiGou = params.kTLFSCHomeRequestHaiWaiGouIdentifier.value_or(false);
    operation->_type = type;
    operation->viewIndiView = view;
    operation->dicParams = params;
    operation->strUrl = url;
    operation->reqAFinishedBlock = std::move(successA);
    operation->reqBFinishedBlock = std::move(successB);
    operation->reqAFailedBlock = std::move(failedA);
    operation->reqBFailedBlock = std::move(failedB);
    return operation;
}

Ref<TLFSCHomeNetWorkOperation> TLFSCHomeNetWorkOperation::operationWithView(const Ref<UIView>& view,
    const TLFSCHomeParams& params, unsigned long type, const std::string& url, Block success, Block failed)
{
    return operationWithView(view, params, type, url, nullptr, std::move(success), nullptr, std::move(failed));
}

TLFSCHomeParams TLFSCHomeNetWorkOperation::getRequestParams() const { return dicParams; }

Ref<TLFSCHomeRequest> TLFSCHomeNetWorkOperation::requestA()
{
    // Reached from both the serial queue and the main thread; the lock keeps them from making two
    // requests.
    std::lock_guard lock(_requestsMutex);
    if (!_requestA) {
        _requestA = std::make_shared<TLFSCHomeRequest>();
        _requestA->enumReqInfoType = _type;
    }
    _requestA->isHaiWaiGouRequest = isHaiWaiGou;
    return _requestA;
}

Ref<TLFSCHomeRequest> TLFSCHomeNetWorkOperation::requestB()
{
    std::lock_guard lock(_requestsMutex);
    // Keeps the default type 0, so its reply is mapped onto the cart model whatever the type of
    // the change was.
    if (!_requestB)
        _requestB = std::make_shared<TLFSCHomeRequest>();
    _requestB->isHaiWaiGouRequest = isHaiWaiGou;
    return _requestB;
}

const Ref<DispatchQueue>& TLFSCHomeNetWorkOperation::queue()
{
    // Covers an operation that is run without the manager having set its queue.
    if (!_queue)
        _queue = TLFSCHomeNetWorkManager::scHomeNetWorkManager()->gcdQueue();
    return _queue;
}

void TLFSCHomeNetWorkOperation::main()
{
    // Set before any send, so the manager's removal of idle operations passes this one over while
    // its reply is pending.
    _isExecuting = true;
    if (_type == cartQueryType) {
        auto protectedSelf = self<TLFSCHomeNetWorkOperation>();
        // Because main returns without waiting, the manager gets the permit back before the query
        // has been answered.
        queue()->async([protectedSelf] { protectedSelf->sendQuery(); });
        return;
    }
    sendChange();
}

// The requests keep their blocks for life, so the blocks hold the operation weakly; the manager's table holds it
// until its final block has run.
void TLFSCHomeNetWorkOperation::sendSynchronously(
    const Ref<TLFSCHomeRequest>& request, const Json& params, const std::string& url, Step onSuccess, Step onFailure)
{
    auto weakOperation = weakSelf<TLFSCHomeNetWorkOperation>();
    // The block below is stored in the request itself; a strong capture would make the request
    // keep itself alive.
    WeakRef<TLFSCHomeRequest> weakRequest = request;
    request->blockHuiHuaGuoQi = [weakOperation, weakRequest] {
        auto operation = weakOperation.lock();
        auto expired = weakRequest.lock();
        if (operation && expired)
            operation->endOnSessionExpiry(*expired);
    };
    // The request stack's default time-out (10 seconds on the platform clock).
    request->reqSyncWithView(
        viewIndiView.lock(), params, url,
        [weakOperation, onSuccess = std::move(onSuccess)](TLBaseDataRequest&) {
            if (auto operation = weakOperation.lock())
                onSuccess(*operation);
        },
        [weakOperation, onFailure = std::move(onFailure)](TLBaseDataRequest&) {
            if (auto operation = weakOperation.lock())
                onFailure(*operation);
        });
}

void TLFSCHomeNetWorkOperation::sendChange()
{
    // Blocks the serial queue until the reply, so that the next change starts only after it.
    sendSynchronously(
        requestA(), dicParams.dicParams, strUrl,
        [](TLFSCHomeNetWorkOperation& operation) {
            auto protectedOperation = operation.self<TLFSCHomeNetWorkOperation>();
            // Queued before successA runs, so a change that successA adds comes after this query.
            // With change B already waiting behind A, the order is A, B, query of A.
            operation.queue()->async([protectedOperation] { protectedOperation->sendFollowUpQuery(); });
            if (operation.reqAFinishedBlock)
                operation.reqAFinishedBlock(*operation.requestA());
        },
        [](TLFSCHomeNetWorkOperation& operation) {
            // A refused change ends here with its own request; no follow-up query is sent.
            operation.finish(operation.reqBFailedBlock, *operation.requestA());
        });
}

void TLFSCHomeNetWorkOperation::sendFollowUpQuery()
{
    auto change = requestA();
    const auto& reply = change->idHandleredResult;
    // Just the presence of "isSuccess" counts: a reply that carries it with "N" still leads to the
    // follow-up query.
    if (!reply.is_object() || !reply.contains("isSuccess")) {
        // The stack took the reply for a success, but no cart change answers that way.
        auto protectedSelf = self<TLFSCHomeNetWorkOperation>();
        // This runs on the serial queue, while finish and the caller's block belong on the main
        // thread.
        DispatchQueue::main()->async([protectedSelf, change] {
            protectedSelf->finish(protectedSelf->reqBFailedBlock, *change, ErrorKind::BadReply);
        });
        return;
    }
    // No parameters and no URL: the query of the same cart with the preferred area, from its own hooks.
    sendSynchronously(
        requestB(), nullptr, {},
        [](TLFSCHomeNetWorkOperation& operation) {
            operation.finish(operation.reqBFinishedBlock, *operation.requestB());
        },
        [](TLFSCHomeNetWorkOperation& operation) {
            operation.finish(operation.reqBFailedBlock, *operation.requestB());
        });
}

void TLFSCHomeNetWorkOperation::sendQuery()
{
    sendSynchronously(
        requestA(), nullptr, {},
        [](TLFSCHomeNetWorkOperation& operation) {
            operation.finish(operation.reqBFinishedBlock, *operation.requestA());
        },
        [](TLFSCHomeNetWorkOperation& operation) {
            operation.finish(operation.reqBFailedBlock, *operation.requestA());
        });
}

void TLFSCHomeNetWorkOperation::endOnSessionExpiry(TLFSCHomeRequest& request)
{
    // After the stack's own logout, from the main queue rather than inside its reply check.
    auto protectedSelf = self<TLFSCHomeNetWorkOperation>();
    // Keeps the request alive until the queued block has handed it to the caller.
    auto protectedRequest = request.self<TLFSCHomeRequest>();
    DispatchQueue::main()->async([protectedSelf, protectedRequest] {
        protectedSelf->finish(protectedSelf->reqBFailedBlock, *protectedRequest, ErrorKind::SessionExpired);
    });
}

void TLFSCHomeNetWorkOperation::finish(
    const Block& block, TLFSCHomeRequest& request, std::optional<ErrorKind> failureKind)
{
    // An expiry and a failure step may both arrive; the exchange lets the first through and drops
    // the other.
    if (_hasFinished.exchange(true))
        return;
    // The caller's block may release the other references, and _isExecuting is still written after
    // it.
    auto protectedSelf = self<TLFSCHomeNetWorkOperation>();
    if (failureKind)
        request.failureKind = failureKind;
    if (block)
        block(request);
    // Cleared after the block, so while the block runs the operation counts as executing and is
    // not removed as idle.
    _isExecuting = false;
}
