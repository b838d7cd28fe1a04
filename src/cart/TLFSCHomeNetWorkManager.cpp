/*
 * Accepts cart changes, runs them one after another on a serial queue and remembers each by a key
 * until shortly after its end. An add claims the key and one of four permits under _mutex, then
 * queues a block that enters the operation in _dictOpCache and runs its main. The permit goes back
 * when main returns or when cancel takes it, whichever comes first. The two tables cover different
 * spans: a key is there from acceptance, an operation from the moment its turn comes.
 */
#include "src/cart/TLFSCHomeNetWorkManager.h"

#include "src/cart/TLFSCHomeRequest.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(TLFSCHomeNetWorkManager)

namespace {

constexpr long permits = 4;
// Seconds a finished change keeps blocking its duplicates.
constexpr double keyLingerSeconds = 0.1;

struct SharedState {
    std::mutex mutex;
    Ref<TLFSCHomeNetWorkManager> instance; // Guarded by mutex.
};

SharedState& sharedState()
{
    // Never destroyed, so a call made while the program exits still finds the mutex and the
    // instance.
    static auto* state = new SharedState;
    return *state;
}

}

Ref<TLFSCHomeNetWorkManager> TLFSCHomeNetWorkManager::scHomeNetWorkManager()
{
    auto& state = sharedState();
    std::lock_guard lock(state.mutex);
    if (!state.instance)
        state.instance = std::make_shared<TLFSCHomeNetWorkManager>();
    return state.instance;
}

void TLFSCHomeNetWorkManager::resetForTesting()
{
    auto& state = sharedState();
    std::lock_guard lock(state.mutex);
    state.instance = nullptr;
}

TLFSCHomeNetWorkManager::TLFSCHomeNetWorkManager()
    : _gcdQueue(DispatchQueue::serial("Customer_SC_GCD_Queue"))
    , _gcdSemaphore(std::make_shared<DispatchSemaphore>(permits))
{
}

std::string TLFSCHomeNetWorkManager::duplicateKey(const Json& params, const std::string& url)
{
    // Parameters without a JSON text are keyed by their description, and a failed digest leaves
    // the plain text as the key.
    auto text = TuloJSON::JSONRepresentation(params).value_or(JsonDescription::describe(params));
    if (!url.empty())
        text += "&" + url;
    return TLBCommonCrypto::md5Encrypt(text).value_or(text);
}

void TLFSCHomeNetWorkManager::addOperationWithView(const Ref<UIView>& view, const TLFSCHomeParams& params,
    unsigned long type, const std::string& url, Block successA, Block successB, Block failedA, Block failedB)
{
    // Reset before the other checks, so a refusal of an earlier add does not outlast this one,
    // even if this one is dropped as null or duplicate.
    _canAddRequest = true;
    if (params.dicParams.is_null())
        return;
    auto key = duplicateKey(params.dicParams, url);
    {
        std::lock_guard lock(_mutex);
        // Tested before the permit is taken, so a duplicate costs no permit.
        if (_dictOpKeyCache.count(key))
            return;
        // Tried, never waited on: the main thread does not block.
        if (!_gcdSemaphore->wait(0)) {
            _canAddRequest = false;
            return;
        }
        _dictOpKeyCache[key] = key;
    }

    // The final blocks free the key a moment after they ran.
    auto weakManager = weakSelf<TLFSCHomeNetWorkManager>();
    auto lingerAfter = [weakManager, key](Block block) -> Block {
        // The wrapper is not empty even around a null block, so finish still calls it and the key
        // is freed.
        return [weakManager, key, block = std::move(block)](TLFSCHomeRequest& request) {
            if (block)
                block(request);
            if (auto manager = weakManager.lock()) {
                manager->_gcdQueue->after(keyLingerSeconds, [weakManager, key] {
                    if (auto manager = weakManager.lock())
                        manager->forgetKey(key);
                });
            }
        };
    };
    auto operation = TLFSCHomeNetWorkOperation::operationWithView(view, params, type, url, std::move(successA),
        lingerAfter(std::move(successB)), std::move(failedA), lingerAfter(std::move(failedB)));
    operation->_queue = _gcdQueue;
    // Set before the operation enters the table, where cancel may look for the permit.
    operation->_holdsPermit = true;
    auto protectedSelf = self<TLFSCHomeNetWorkManager>();
    _gcdQueue->async([protectedSelf, operation, key] {
        {
            // The lock ends before main, which blocks until a change is answered; held longer, it
            // would stall adds and snapshots on the main thread.
            std::lock_guard lock(protectedSelf->_mutex);
            protectedSelf->_dictOpCache[key] = operation;
        }
        operation->main();
        // releasePermit answers true once, so either this or cancel signals, not both.
        if (operation->releasePermit())
            protectedSelf->_gcdSemaphore->signal();
    });
}

void TLFSCHomeNetWorkManager::addOperationWithView(const Ref<UIView>& view, const TLFSCHomeParams& params,
    unsigned long type, const std::string& url, Block success, Block failed)
{
    addOperationWithView(view, params, type, url, nullptr, std::move(success), nullptr, std::move(failed));
}

void TLFSCHomeNetWorkManager::cancel()
{
    std::lock_guard lock(_mutex);
    for (const auto& [key, operation] : _dictOpCache) {
        if (!operation->isExecuting()) {
            operation->cancel();
            continue;
        }
        // Only a permit still held goes back; one given back already must not raise the limit of four.
        if (operation->releasePermit())
            _gcdSemaphore->signal();
    }
}

void TLFSCHomeNetWorkManager::removeOperationsNotExecuting()
{
    std::lock_guard lock(_mutex);
    // The keys are collected first because erasing inside the loop would invalidate its iterator.
    std::vector<std::string> idle;
    for (const auto& [key, operation] : _dictOpCache) {
        if (!operation->isExecuting())
            idle.push_back(key);
    }
    for (const auto& key : idle)
        _dictOpCache.erase(key);
    _dictOpKeyCache.clear();
}

std::map<std::string, Ref<TLFSCHomeNetWorkOperation>> TLFSCHomeNetWorkManager::dictOpCache() const
{
    std::lock_guard lock(_mutex);
    return _dictOpCache;
}

std::map<std::string, std::string> TLFSCHomeNetWorkManager::getOpCacheKey() const
{
    std::lock_guard lock(_mutex);
    return _dictOpKeyCache;
}

void TLFSCHomeNetWorkManager::forgetKey(const std::string& key)
{
    std::lock_guard lock(_mutex);
    _dictOpCache.erase(key);
    _dictOpKeyCache.erase(key);
}
