#pragma once

#include "src/shell/TLAppDelegate.h"

#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <string>

class FakeBackEnd;

// What the shell's tests share: starting from clean singletons and launching the app on the manual clock.
namespace ShellTestSupport {

// Forgets every singleton the launch touches, and points the store's hosts at the loopback back end.
void resetShell();
// The loopback back end every store host of the shell's tests points at; started on first use, it answers
// 404 to everything a test has not routed.
FakeBackEnd& backEnd();
// Launches through UIApplicationMain with the delegate class; fails the test when the launch fails.
Ref<TLAppDelegate> launch(
    const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options = nullptr);
// Makes the next launch a later start of the same version: no guide.
void markVersionAsStarted();
// An argument as a stand-in records it: texts and numbers as written, objects by class, "nil" for nothing.
std::string describe(const Value& value);
std::string describe(const Values& values);

}
