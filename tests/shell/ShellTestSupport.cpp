#include "ShellTestSupport.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLComUtil.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/TLFPhoneInfo.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/UIApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ShellTestSupport {

FakeBackEnd& backEnd()
{
    // One server for the whole program, never destroyed, but stopped before the program ends: its threads, left
    // running at exit, would keep the thread-local storage of the server module (loaded after the program's other
    // threads began), which the leak checker then reads as garbage and dies on.
    static FakeBackEnd* server = [] {
        auto* started = new FakeBackEnd();
        EXPECT_TRUE(started->start());
        std::atexit([] { backEnd().stop(); });
        return started;
    }();
    return *server;
}

void resetShell()
{
    // The launch's own requests stay on loopback.
    auto& server = backEnd();
    server.clearRequests();
    setenv("TULO_MOBILE_HOST", server.baseURL().c_str(), 1);
    for (auto* setting : { "TLRGetAddressIP.host", "TLFSystemServices.host", "TLFPhoneInfoRequest.host" })
        NSBundle::mainBundle()->setSettingForTesting(setting, server.baseURL());
    TLFPhoneInfo::resetForTesting();
    UIApplication::sharedApplication()->resetForTesting();
    TPTabBarManager::resetForTesting();
    TLFUserInfo::resetForTesting();
    TLBAppInfo::resetForTesting();
    TLBaseAppInfo::resetForTesting();
    TLComUtil::resetForTesting();
    TLCNetworkManager::resetForTesting();
    TLFNetCookie::resetForTesting();
    // The launch starts the package manager's configuration check; it must not outlive the transfer engine at exit.
    TLFHybridFileManager::resetForTesting();
}

Ref<TLAppDelegate> launch(const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options)
{
    auto status = TestApp::launch(delegateClassName, options);
    EXPECT_TRUE(status) << (status ? "" : status.error().message);
    return std::dynamic_pointer_cast<TLAppDelegate>(UIApplication::sharedApplication()->delegate());
}

void markVersionAsStarted()
{
    NSUserDefaults::standardUserDefaults()->setObject(Json(std::string(TLBAppInfo::appVersion)), "CurAppVersion");
}

std::string describe(const Value& value)
{
    if (value.isNothing())
        return "nil";
    if (value.isCallback())
        return "<block>";
    if (auto object = value.object())
        return std::string("<") + object->className() + ">";
    return value.description();
}

std::string describe(const Values& values)
{
    std::string text;
    for (auto& value : values)
        text += " " + describe(value);
    return text;
}

}
