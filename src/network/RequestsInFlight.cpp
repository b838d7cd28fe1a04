/*
 * Keeps strong references to requests in one list under a mutex, so that a request lives from hold
 * to release without any other owner.
 */
#include "src/network/RequestsInFlight.h"

#include "src/network/TLBaseDataRequest.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct HeldRequests {
    std::mutex mutex;
    std::vector<Ref<TLBaseDataRequest>> requests; // Guarded by mutex.
};

HeldRequests& heldRequests()
{
    static auto* held = new HeldRequests;
    return *held;
}

}

namespace RequestsInFlight {

void hold(const Ref<TLBaseDataRequest>& request)
{
    if (!request)
        return;
    auto& held = heldRequests();
    std::lock_guard lock(held.mutex);
    held.requests.push_back(request);
}

void release(const TLBaseDataRequest& request)
{
    // Declared before the lock, so it is destroyed after the unlock: a request's destructor may
    // run here and must not meet a held mutex.
    Ref<TLBaseDataRequest> released; // Dropped outside the lock.
    auto& held = heldRequests();
    std::lock_guard lock(held.mutex);
    auto found
        = std::find_if(held.requests.begin(), held.requests.end(), [&](auto& each) { return each.get() == &request; });
    if (found == held.requests.end())
        return;
    released = std::move(*found);
    // Removes one entry only: a request held twice needs two releases.
    held.requests.erase(found);
}

void resetForTesting()
{
    std::vector<Ref<TLBaseDataRequest>> dropped;
    auto& held = heldRequests();
    std::lock_guard lock(held.mutex);
    dropped.swap(held.requests);
}

}
