/*
 * Brings up the EaseMob kit from bundle settings and then relays the application's lifecycle
 * notifications to it. easemobApplication drives the sequence: the hub, the private-server
 * options, the SDK registration, and last the observers. One shared instance owns the observers,
 * and its _isObserving flag keeps a second launch call from adding them again.
 */
#include "src/chat/core/TLFZXKFAPPDelegate.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

Ref<TLFZXKFAPPDelegate> chatDelegateInstance;

// Reads "TLFZXKFAPPDelegate." plus the name from the main bundle, so "apiHost" looks up
// "TLFZXKFAPPDelegate.apiHost". A setting that is missing or not a string gives "".
std::string chatStartSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(std::string("TLFZXKFAPPDelegate.") + name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The lifecycle notifications and the kit's handler each is passed on to.
constexpr std::pair<const char*, const char*> chatLifecycleHandlers[] = {
    { "UIApplicationDidEnterBackgroundNotification", "applicationDidEnterBackground:" },
    { "UIApplicationWillEnterForegroundNotification", "applicationWillEnterForeground:" },
    { "UIApplicationDidFinishLaunchingNotification", "applicationDidFinishLaunching:" },
    { "UIApplicationDidBecomeActiveNotification", "applicationDidBecomeActive:" },
    { "UIApplicationWillResignActiveNotification", "applicationWillResignActive:" },
    { "UIApplicationDidReceiveMemoryWarningNotification", "applicationDidReceiveMemoryWarning:" },
    { "UIApplicationWillTerminateNotification", "applicationWillTerminate:" },
    { "UIApplicationProtectedDataWillBecomeUnavailable", "applicationProtectedDataWillBecomeUnavailable:" },
    { "UIApplicationProtectedDataDidBecomeAvailable", "applicationProtectedDataDidBecomeAvailable:" },
};

}

TULO_REGISTER_CLASS(TLFZXKFAPPDelegate, TULO_SHARED(&TLFZXKFAPPDelegate::shareDelegate))

Ref<TLFZXKFAPPDelegate> TLFZXKFAPPDelegate::shareDelegate()
{
    // Created on first use without a lock, which relies on the class being used from the main
    // thread.
    if (!chatDelegateInstance)
        chatDelegateInstance = std::make_shared<TLFZXKFAPPDelegate>();
    return chatDelegateInstance;
}

void TLFZXKFAPPDelegate::resetForTesting()
{
    // The observers are found by the instance's pointer, so they are removed while it still
    // exists. The next instance starts with _isObserving false and subscribes afresh.
    if (chatDelegateInstance)
        NSNotificationCenter::defaultCenter().removeObserver(chatDelegateInstance.get());
    chatDelegateInstance.reset();
}

Json TLFZXKFAPPDelegate::startOptions()
{
    return Json {
        { "appKey", TLFZXKFDefaultUrl::productionLoginSDK() },
        { "apnsCertName", chatStartSetting("certificateName") },
        { "restServer", chatStartSetting("apiHost") },
        { "chatServer", chatStartSetting("serverHost") },
        { "groupDomain", chatStartSetting("groupDomain") },
        { "chatDomain", chatStartSetting("chatDomain") },
        { "chatPort", "5222" },
    };
}

void TLFZXKFAPPDelegate::easemobApplication(const Ref<UIApplication>&, const Ref<UIApplicationLaunchOptions>&)
{
    TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    // The server options go in before registEMWithApplication, so they are in place when the SDK
    // registers.
    EaseMob::sharedInstance()->registerPrivateServerWithOptions(startOptions());
    registEMWithApplication();
    setupNotifiers();
}

void TLFZXKFAPPDelegate::registEMWithApplication() { EaseMob::sharedInstance()->registerSDKWithApplication(); }

void TLFZXKFAPPDelegate::setupNotifiers()
{
    // exchange returns the old value while setting the new one: the first call sees false and goes
    // on, later calls see true and leave. Without it each event would reach the kit more than
    // once.
    if (std::exchange(_isObserving, true))
        return;
    auto& centre = NSNotificationCenter::defaultCenter();
    for (auto [name, handler] : chatLifecycleHandlers) {
        // A named copy, because a structured binding cannot be captured by a lambda before C++20;
        // the block then owns its text.
        std::string kitHandler = handler;
        centre.addObserver(self<TLFZXKFAPPDelegate>(), name, nullptr,
            [kitHandler](const NSNotification&) { EaseMob::sharedInstance()->applicationEvent(kitHandler); });
    }
}
