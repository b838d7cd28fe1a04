#pragma once

#include "src/shell/TLAppDelegate.h"

#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <string>

// What the shell's tests share: starting from clean singletons and launching the app on the manual clock.
namespace ShellTestSupport {

// Forgets every singleton the launch touches.
void resetShell();
// Launches through UIApplicationMain with the delegate class; fails the test when the launch fails.
Ref<TLAppDelegate> launch(
    const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options = nullptr);
// Makes the next launch a later start of the same version: no guide.
void markVersionAsStarted();
// An argument as a stand-in records it: texts and numbers as written, objects by class, "nil" for nothing.
std::string describe(const Value& value);
std::string describe(const Values& values);

}
