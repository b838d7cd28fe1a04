#pragma once

#include "platform/core/NSObject.h"
#include "platform/net/NSHTTPURLResponse.h"
#include "platform/net/NSURLRequest.h"

#include <list>
#include <mutex>
#include <optional>
#include <string>

struct NSCachedURLResponse {
    NSHTTPURLResponse response {};
    std::string data {};
};

// The URL cache that URL loads consult before a GET goes to the network and feed with the reply after it.
// None is installed until the app installs one; an app subclass may override the lookup and the store. The
// base class keeps successful GET replies in memory, oldest dropped first. Loads call the lookup and the store
// on the network thread, so overrides must be thread-safe.
class NSURLCache : public NSObject {
    TULO_OBJECT(NSURLCache, NSObject)
public:
    static constexpr size_t defaultMemoryCapacity = 512 * 1024; // Bytes.

    // The installed cache; nullptr when none is.
    static Ref<NSURLCache> sharedURLCache();
    static void setSharedURLCache(Ref<NSURLCache> cache);
    // Uninstalls the shared cache.
    static void resetForTesting();

    explicit NSURLCache(size_t memoryCapacityBytes = defaultMemoryCapacity);

    virtual std::optional<NSCachedURLResponse> cachedResponseForRequest(const NSURLRequest& request);
    virtual void storeCachedResponse(const NSCachedURLResponse& cachedResponse, const NSURLRequest& request);
    virtual void removeAllCachedResponses();

    size_t memoryCapacity() const { return _memoryCapacity; }
    size_t currentMemoryUsage() const;

private:
    const size_t _memoryCapacity;
    mutable std::mutex _mutex;
    std::list<std::pair<std::string, NSCachedURLResponse>> _entries; // guarded by _mutex; oldest first
    size_t _memoryUsage { 0 }; // guarded by _mutex; bytes of the cached bodies
};
