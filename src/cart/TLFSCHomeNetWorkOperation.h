#pragma once

#include "src/cart/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Result.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

class DispatchQueue;
class UIView;

// The parameters of a cart change with the cart it addresses beside them. The mark is no entry of the
// dictionary: it takes no part in the JSON text sent or in the duplicate key.
struct TLFSCHomeParams {
    TLFSCHomeParams() = default;
    TLFSCHomeParams(Json dictionary)
        : dicParams(std::move(dictionary))
    {
    }
    TLFSCHomeParams(Json dictionary, bool isHaiWaiGou)
        : dicParams(std::move(dictionary))
        , kTLFSCHomeRequestHaiWaiGouIdentifier(isHaiWaiGou)
    {
    }

    Json dicParams; // Null: none.
    std::optional<bool> kTLFSCHomeRequestHaiWaiGouIdentifier; // The overseas cart; nothing: not marked.
};

// One cart change run by the cart request queue on its serial queue: the change's own request (requestA) sent
// synchronously there, then, when the server accepted it, the query of the same cart (requestB) queued behind
// the changes accepted meanwhile. Type 0 is a plain query. Its caller's blocks run on the main thread, the
// final one (successB or failedB) exactly once.
class TLFSCHomeNetWorkOperation : public NSObject {
    TULO_OBJECT(TLFSCHomeNetWorkOperation, NSObject)
public:
    using Block = std::function<void(TLFSCHomeRequest& request)>;

    static Ref<TLFSCHomeNetWorkOperation> operationWithView(const Ref<UIView>& view, const TLFSCHomeParams& params,
        unsigned long type, const std::string& url, Block successA, Block successB, Block failedA, Block failedB);
    static Ref<TLFSCHomeNetWorkOperation> operationWithView(const Ref<UIView>& view, const TLFSCHomeParams& params,
        unsigned long type, const std::string& url, Block success, Block failed);

    // On the serial queue. A change returns when its own request has been answered (or has failed or timed
    // out); a plain query returns at once, its send queued.
    void main();
    TLFSCHomeParams getRequestParams() const;

    // Made on first use; each carries the operation's cart.
    Ref<TLFSCHomeRequest> requestA();
    Ref<TLFSCHomeRequest> requestB();

    // From the start of main until the final block has run.
    bool isExecuting() const { return _isExecuting; }
    bool isCancelled() const { return _isCancelled; }
    // Only marks the operation: it still runs to its end.
    void cancel() { _isCancelled = true; }

    bool isHaiWaiGou { false };
    WeakRef<UIView> viewIndiView;
    TLFSCHomeParams dicParams;
    std::string strUrl;
    Block reqAFinishedBlock;
    Block reqAFailedBlock; // Kept but never called: every failure ends through reqBFailedBlock.
    Block reqBFinishedBlock;
    Block reqBFailedBlock;

private:
    friend class TLFSCHomeNetWorkManager;

    using Step = std::function<void(TLFSCHomeNetWorkOperation&)>;

    const Ref<DispatchQueue>& queue();
    // Sends on the calling queue and returns with the reply; the steps run on the main thread while the
    // operation lives. An expired session, after which the request stack calls neither block, ends the
    // operation through failedB.
    void sendSynchronously(const Ref<TLFSCHomeRequest>& request, const Json& params, const std::string& url,
        Step onSuccess, Step onFailure);
    void sendChange();
    void sendFollowUpQuery();
    void sendQuery();
    // The request stack calls no block after an expired session: the operation ends through failedB itself.
    void endOnSessionExpiry(TLFSCHomeRequest& request);
    // Main thread: the final block, once, then the operation stops executing.
    void finish(const Block& block, TLFSCHomeRequest& request, std::optional<ErrorKind> failureKind = std::nullopt);
    // Answers whether the operation still held its permit of the queue, and gives it up.
    bool releasePermit() { return _holdsPermit.exchange(false); }

    unsigned long _type { 0 };
    std::atomic<bool> _isExecuting { false };
    std::atomic<bool> _isCancelled { false };
    std::atomic<bool> _hasFinished { false };
    std::atomic<bool> _holdsPermit { false };
    Ref<DispatchQueue> _queue; // Set by the manager before the start.
    std::mutex _requestsMutex;
    Ref<TLFSCHomeRequest> _requestA; // Guarded by _requestsMutex.
    Ref<TLFSCHomeRequest> _requestB; // Guarded by _requestsMutex.
};
