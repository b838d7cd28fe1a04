#pragma once

#include "platform/core/NSObject.h"

#include <type_traits>
#include <utility>

// A screen that keeps its latest request of one kind in a member (`slot`) lets a newer request replace an older
// one. keepAsLatestRequest cancels the request the slot holds, keeps the new one there, and answers the guard its
// reply and failure blocks call first: the guard answers the owner only while the owner lives and the request is
// still the one kept, emptying the slot; otherwise nullptr, so an older request's late answer counts for nothing.
//
// The slot is also what blocks a second tap while the request is on its way, so it is emptied however the send
// ends: a send that answered neither block (an expired session) empties it when it ends, and then `unanswered`, when
// given, runs with the owner, to put back what the screen set up for the answer that never came.
template <class Owner, class Request, class Unanswered = std::nullptr_t>
auto keepAsLatestRequest(
    const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request, Unanswered unanswered = nullptr)
{
    if (auto& previous = (*owner).*slot)
        previous->cancelRequest();
    (*owner).*slot = request;
    auto current = [weakOwner = WeakRef<Owner>(owner), weakRequest = WeakRef<Request>(request), slot]() -> Ref<Owner> {
        auto strongOwner = weakOwner.lock();
        if (!strongOwner || (*strongOwner).*slot != weakRequest.lock())
            return nullptr;
        (*strongOwner).*slot = nullptr;
        return strongOwner;
    };
    request->addBlockRequestEnded([current, unanswered = std::move(unanswered)] {
        auto strongOwner = current();
        if constexpr (!std::is_same_v<Unanswered, std::nullptr_t>) {
            if (strongOwner)
                unanswered(*strongOwner);
        }
    });
    return current;
}

// The two requests of one toggle (a favourite added and deleted, a follow and its end) are opposite intentions
// kept in their own slots, of which only the newest counts, whichever kind it is: keepAsLatestOfOpposites cancels
// and empties the opposite slot, then keeps the request as the latest of its own, so that an older request of
// either kind answers nothing late and cannot draw the toggle back.
template <class Owner, class Request, class Opposite>
auto keepAsLatestOfOpposites(
    const Ref<Owner>& owner, Ref<Request> Owner::*slot, Ref<Opposite> Owner::*opposite, const Ref<Request>& request)
{
    if (auto previous = std::exchange((*owner).*opposite, nullptr))
        previous->cancelRequest();
    return keepAsLatestRequest(owner, slot, request);
}
