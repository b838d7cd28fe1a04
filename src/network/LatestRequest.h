#pragma once

#include "platform/core/NSObject.h"

// A screen that keeps its latest request of one kind in a member (`slot`) lets a newer request replace an older
// one. keepAsLatestRequest cancels the request the slot holds, keeps the new one there, and answers the guard its
// reply and failure blocks call first: the guard answers the owner only while the owner lives and the request is
// still the one kept, emptying the slot; otherwise nullptr, so an older request's late answer counts for nothing.
template <class Owner, class Request>
auto keepAsLatestRequest(const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request)
{
    if (auto& previous = (*owner).*slot)
        previous->cancelRequest();
    (*owner).*slot = request;
    return [weakOwner = WeakRef<Owner>(owner), weakRequest = WeakRef<Request>(request), slot]() -> Ref<Owner> {
        auto strongOwner = weakOwner.lock();
        if (!strongOwner || (*strongOwner).*slot != weakRequest.lock())
            return nullptr;
        (*strongOwner).*slot = nullptr;
        return strongOwner;
    };
}
