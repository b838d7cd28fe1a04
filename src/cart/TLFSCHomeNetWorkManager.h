#pragma once

#include "src/cart/Forward.h"
#include "src/cart/TLFSCHomeNetWorkOperation.h"

#include "platform/core/NSObject.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class DispatchQueue;
class DispatchSemaphore;
class UIView;

// The process-wide queue of cart changes. Changes run one after another on the serial queue
// "Customer_SC_GCD_Queue", in the order accepted, each followed by a query of its cart when the server took it.
// A change identical to a pending one (same parameters and URL) is dropped, and so is any change while four
// accepted changes still wait for their own reply. Adds come from the main thread and never block it.
class TLFSCHomeNetWorkManager : public NSObject {
    TULO_OBJECT(TLFSCHomeNetWorkManager, NSObject)
public:
    using Block = TLFSCHomeNetWorkOperation::Block;

    static Ref<TLFSCHomeNetWorkManager> scHomeNetWorkManager();
    // A new shared instance, with its own queue and permits; operations in flight finish against the old one.
    static void resetForTesting();

    // Queues a change of the given operation type (0: a plain query of the cart). Null parameters, a duplicate
    // and a missing permit drop it silently; only the last shows, as canAddRequest NO. The blocks run on the main
    // thread: successA after the change's own reply, then successB after the follow-up query, or failedB with
    // the request that failed. The change leaves the tables 0.1 s after its final block.
    void addOperationWithView(const Ref<UIView>& view, const TLFSCHomeParams& params, unsigned long type,
        const std::string& url, Block successA, Block successB, Block failedA, Block failedB);
    void addOperationWithView(const Ref<UIView>& view, const TLFSCHomeParams& params, unsigned long type,
        const std::string& url, Block success, Block failed);
    // Frees the permits that executing operations still hold and marks the others cancelled; every block still
    // arrives.
    void cancel();
    // What the cart screen does a moment after cancel: drops the operations that are not executing and forgets
    // every key, so that the same changes can be made again.
    void removeOperationsNotExecuting();

    // NO when the last add was refused for want of a permit.
    bool canAddRequest() const { return _canAddRequest; }
    // Snapshots of the operations in flight and of the keys of the changes not yet finished.
    std::map<std::string, Ref<TLFSCHomeNetWorkOperation>> dictOpCache() const;
    std::map<std::string, std::string> getOpCacheKey() const;
    const Ref<DispatchQueue>& gcdQueue() const { return _gcdQueue; }

    // The duplicate key of a change: MD5 of the parameters' compact JSON text and the URL.
    static std::string duplicateKey(const Json& params, const std::string& url);

    TLFSCHomeNetWorkManager();

private:
    void forgetKey(const std::string& key);

    const Ref<DispatchQueue> _gcdQueue;
    const std::shared_ptr<DispatchSemaphore> _gcdSemaphore; // One permit per change until its own reply.
    mutable std::mutex _mutex;
    std::map<std::string, Ref<TLFSCHomeNetWorkOperation>> _dictOpCache; // Guarded by _mutex.
    std::map<std::string, std::string> _dictOpKeyCache; // Guarded by _mutex.
    std::atomic<bool> _canAddRequest { true };
};
