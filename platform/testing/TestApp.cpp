/*
 * Plays the system's part towards the app under test: launches it, moves it between background and
 * foreground, and hands its delegate the events a device would send. The event calls find the
 * delegate through the shared application and skip it when there is none. The optionsWith
 * functions build what launch() takes, for an app started by a notification, a URL or a shortcut;
 * the receive, openURL and performShortcut calls bring the same things to an app already running.
 */
#include "platform/testing/TestApp.h"

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationLaunchOptions.h"
#include "platform/ui/UIApplicationMain.h"
#include "platform/ui/UIApplicationShortcutItem.h"
#include "platform/ui/UILocalNotification.h"

namespace TestApp {

namespace {

    Ref<UIApplication> application() { return UIApplication::sharedApplication(); }

    Ref<UIApplicationLaunchOptions> optionsWith(const Value& value, const std::string& key)
    {
        auto options = std::make_shared<UIApplicationLaunchOptions>();
        options->setObject(value, key);
        return options;
    }

}

Status launch(const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options)
{
    // Checked before anything is touched, so a refused launch leaves no options waiting for a
    // later one.
    if (!Clock::isManual())
        return Error { ErrorKind::InvalidInput, "the test app launches on the manual clock only" };
    // Has to precede UIApplicationMain, which takes no options itself.
    application()->setLaunchOptionsForNextLaunch(options);
    // A writable array, because the argument list holds char* and a string literal is const. The
    // list ends in a null pointer, as main's does, which the count of 1 leaves out.
    char name[] = "tulo";
    char* arguments[] = { name, nullptr };
    if (UIApplicationMain(1, arguments, "", delegateClassName) != 0)
        return Error { ErrorKind::NotFound, "the app could not be launched with " + delegateClassName };
    return Status::success();
}

Ref<UIApplicationLaunchOptions> optionsWithRemoteNotification(const Json& payload)
{
    return optionsWith(Value(payload), UIApplicationLaunchOptionsRemoteNotificationKey);
}

Ref<UIApplicationLaunchOptions> optionsWithLocalNotification(const Ref<UILocalNotification>& notification)
{
    return optionsWith(Value(notification), UIApplicationLaunchOptionsLocalNotificationKey);
}

Ref<UIApplicationLaunchOptions> optionsWithURL(const std::string& url, const std::string& sourceApplication)
{
    auto options = optionsWith(Value(url), UIApplicationLaunchOptionsURLKey);
    // With no source application the key is left out altogether, so the app finds no entry rather
    // than an empty text.
    if (!sourceApplication.empty())
        options->setObject(Value(sourceApplication), UIApplicationLaunchOptionsSourceApplicationKey);
    return options;
}

Ref<UIApplicationLaunchOptions> optionsWithShortcut(const std::string& type)
{
    return optionsWith(
        Value(UIApplicationShortcutItem::itemWithType(type, type)), UIApplicationLaunchOptionsShortcutItemKey);
}

void enterBackground()
{
    auto app = application();
    auto delegate = app->delegate();
    if (delegate)
        delegate->applicationWillResignActive(*app);
    // Changed between the two calls: the delegate still reads the earlier state while resigning
    // active, and Background once it has entered the background.
    app->applicationState = UIApplicationState::Background;
    if (delegate)
        delegate->applicationDidEnterBackground(*app);
}

void enterForeground()
{
    auto app = application();
    auto delegate = app->delegate();
    // The state takes two steps, each set before its call: Inactive during
    // applicationWillEnterForeground, Active by applicationDidBecomeActive.
    app->applicationState = UIApplicationState::Inactive;
    if (delegate)
        delegate->applicationWillEnterForeground(*app);
    app->applicationState = UIApplicationState::Active;
    if (delegate)
        delegate->applicationDidBecomeActive(*app);
}

void stayInBackground(double seconds)
{
    enterBackground();
    // The jump sits between the two transitions, so the delegate notes its leaving at the old time
    // and its return at the new one: with 60, a minute apart.
    Clock::jumpInBackground(seconds);
    enterForeground();
}

std::optional<bool> openURL(const std::string& url, const std::string& sourceApplication)
{
    auto app = application();
    auto delegate = app->delegate();
    // An empty answer means nobody was asked, which a test can tell from false, the delegate's own
    // refusal.
    if (!delegate)
        return std::nullopt;
    return delegate->applicationOpenURLSourceApplicationAnnotation(*app, url, sourceApplication, Json());
}

void performShortcut(const std::string& type)
{
    auto app = application();
    // The type serves as both arguments of the item, as in optionsWithShortcut, and what the
    // delegate reports to the completion handler is dropped.
    if (auto delegate = app->delegate())
        delegate->applicationPerformActionForShortcutItemCompletionHandler(
            *app, UIApplicationShortcutItem::itemWithType(type, type), [](bool) {});
}

void registerDeviceToken(const std::string& tokenBytes)
{
    auto app = application();
    if (auto delegate = app->delegate())
        delegate->applicationDidRegisterForRemoteNotificationsWithDeviceToken(*app, tokenBytes);
}

void failToRegisterForRemoteNotifications(const std::string& message)
{
    auto app = application();
    if (auto delegate = app->delegate())
        delegate->applicationDidFailToRegisterForRemoteNotificationsWithError(
            *app, Error { ErrorKind::Transport, message });
}

void receiveRemoteNotification(const Json& payload)
{
    auto app = application();
    if (auto delegate = app->delegate())
        delegate->applicationDidReceiveRemoteNotification(*app, payload);
}

void receiveLocalNotification(const Ref<UILocalNotification>& notification)
{
    auto app = application();
    if (auto delegate = app->delegate())
        delegate->applicationDidReceiveLocalNotification(*app, notification);
}

Ref<UILocalNotification> localNotification(const std::string& alertBody, const Json& userInfo)
{
    auto notification = std::make_shared<UILocalNotification>();
    notification->alertBody = alertBody;
    notification->userInfo = userInfo;
    return notification;
}

}
