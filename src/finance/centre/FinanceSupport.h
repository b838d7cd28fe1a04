#pragma once

#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <utility>
#include <vector>

// What the finance hub, its plug-in manager and its menu codes share.

// A screen of a later part of the module, made by class name and filled by key; nothing while it is not there.
Ref<UIViewController> financeScreen(const char* className, std::vector<std::pair<const char*, Value>> keys);
// True while a member is logged in.
bool financeUserLoggedIn();
// The finance centre (the module's tab bar) the screen is shown in; nothing outside it.
Ref<UITabBarController> financeCentreOf(const Ref<UIViewController>& screen);
