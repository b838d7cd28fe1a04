#pragma once

#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <utility>
#include <vector>

// What the finance hub, its plug-in manager and its menu codes share.

// A screen of a later part of the module, made by class name and filled by key; nothing while it is not there.
Ref<UIViewController> financeScreen(const char* className, std::vector<std::pair<const char*, Value>> keys);
// True while a member is logged in.
bool financeUserLoggedIn();
// The finance centre (the module's tab bar) the screen is shown in; nothing outside it.
Ref<UITabBarController> financeCentreOf(const Ref<UIViewController>& screen);

// For the blocks of a request an owner keeps in `slot`: the owner while that request is still the one it waits for,
// nothing once the owner has gone or replaced the request, so that a superseded request's reply does nothing.
template <class Owner, class Request>
std::function<Ref<Owner>()> financeWhileCurrent(
    const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request)
{
    WeakRef<Owner> weakOwner = owner;
    WeakRef<Request> weakRequest = request;
    return [weakOwner, weakRequest, slot]() -> Ref<Owner> {
        auto strongOwner = weakOwner.lock();
        auto strongRequest = weakRequest.lock();
        return strongOwner && strongRequest && (*strongOwner).*slot == strongRequest ? strongOwner : nullptr;
    };
}
