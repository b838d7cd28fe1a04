#pragma once

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <optional>
#include <string>

// Runs the app as the system would, for tests: the launch through UIApplicationMain on the manual clock, then
// the events of its life delivered to the delegate in the platform's order, with the application's state
// changed as the platform changes it. Main thread only.
namespace TestApp {

// Launches with the delegate made from its class name; the options say what opened the app.
Status launch(const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options = nullptr);
// Options holding a remote notification's payload, a local notification, a URL or a shortcut item.
Ref<UIApplicationLaunchOptions> optionsWithRemoteNotification(const Json& payload);
Ref<UIApplicationLaunchOptions> optionsWithLocalNotification(const Ref<UILocalNotification>& notification);
Ref<UIApplicationLaunchOptions> optionsWithURL(const std::string& url, const std::string& sourceApplication = {});
Ref<UIApplicationLaunchOptions> optionsWithShortcut(const std::string& type);

// willResignActive, then didEnterBackground (the app is in the background).
void enterBackground();
// willEnterForeground (inactive), then didBecomeActive (active).
void enterForeground();
// A stay in the background of that many seconds: enterBackground, the clock jumps (nothing fires on the way,
// Clock::jumpInBackground), enterForeground.
void stayInBackground(double seconds);

// Another app opens a URL; the delegate's answer, nothing when it does not take URLs.
std::optional<bool> openURL(const std::string& url, const std::string& sourceApplication = {});
// The user picks a home-screen shortcut of that type while the app runs or is suspended.
void performShortcut(const std::string& type);
// The push service answers the registration: a token of raw bytes, or a failure.
void registerDeviceToken(const std::string& tokenBytes);
void failToRegisterForRemoteNotifications(const std::string& message);
void receiveRemoteNotification(const Json& payload);
void receiveLocalNotification(const Ref<UILocalNotification>& notification);
// A local notification with an alert text and the app's values.
Ref<UILocalNotification> localNotification(const std::string& alertBody, const Json& userInfo);

}
