/*
 * Caches successful GET replies in memory, keyed by the exact URL string, within a byte budget.
 * Entries stand in the order they were stored, and room is made from the front; a lookup does not
 * move an entry. _memoryUsage must change with every insertion and removal, as it is the running
 * total of the body sizes.
 */
#include "platform/net/NSURLCache.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(NSURLCache)

namespace {

struct SharedCache {
    std::mutex mutex;
    Ref<NSURLCache> cache; // guarded by mutex
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
SharedCache& sharedCache()
{
    static SharedCache instance;
    return instance;
}

}

// Answers a counted reference, so a caller's cache outlives a later replacement; null when none is
// set.
Ref<NSURLCache> NSURLCache::sharedURLCache()
{
    std::lock_guard lock(sharedCache().mutex);
    return sharedCache().cache;
}

void NSURLCache::setSharedURLCache(Ref<NSURLCache> cache)
{
    std::lock_guard lock(sharedCache().mutex);
    sharedCache().cache = std::move(cache);
}

void NSURLCache::resetForTesting() { setSharedURLCache(nullptr); }

NSURLCache::NSURLCache(size_t memoryCapacityBytes)
    : _memoryCapacity(memoryCapacityBytes)
{
}

std::optional<NSCachedURLResponse> NSURLCache::cachedResponseForRequest(const NSURLRequest& request)
{
    if (request.HTTPMethod != "GET")
        return std::nullopt;
    std::lock_guard lock(_mutex);
    for (const auto& [url, cached] : _entries) {
        if (url == request.URL)
            return cached;
    }
    return std::nullopt;
}

void NSURLCache::storeCachedResponse(const NSCachedURLResponse& cachedResponse, const NSURLRequest& request)
{
    int status = cachedResponse.response.statusCode;
    if (request.HTTPMethod != "GET" || status < 200 || status > 299)
        return;
    std::lock_guard lock(_mutex);
    // The older copy goes first, even if the new body then proves too large to keep.
    std::erase_if(_entries, [&](const auto& entry) {
        if (entry.first != request.URL)
            return false;
        _memoryUsage -= entry.second.data.size();
        return true;
    });
    if (cachedResponse.data.size() > _memoryCapacity)
        return;
    // With a capacity of 100 and bodies of 50 and 30 stored, a new one of 40 evicts the 50,
    // leaving 70 in use.
    while (_memoryUsage + cachedResponse.data.size() > _memoryCapacity && !_entries.empty()) {
        _memoryUsage -= _entries.front().second.data.size();
        _entries.pop_front();
    }
    _entries.emplace_back(request.URL, cachedResponse);
    _memoryUsage += cachedResponse.data.size();
}

void NSURLCache::removeAllCachedResponses()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
    _memoryUsage = 0;
}

size_t NSURLCache::currentMemoryUsage() const
{
    std::lock_guard lock(_mutex);
    return _memoryUsage;
}
