#pragma once

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/ui/UIResponder.h"

class NSTimer;

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

enum class UIApplicationState { Active, Inactive, Background };
enum class UIStatusBarStyle { Default, LightContent };

// The address that opens the app's page in the system settings.
inline constexpr const char* UIApplicationOpenSettingsURLString = "app-settings:";

// What the application tells its delegate. Every method is optional. Those that answer a value answer
// nothing (std::nullopt) unless the delegate implements them, so a caller can tell; the others do nothing
// unless implemented, which is all the platform does when a delegate lacks them.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    // The app's main window; nullptr when the delegate keeps none.
    virtual Ref<UIWindow> window() const { return nullptr; }

    // The options say what opened the app; nullptr when the user started it from its icon.
    virtual std::optional<bool> applicationDidFinishLaunchingWithOptions(
        UIApplication&, const Ref<UIApplicationLaunchOptions>& launchOptions)
    {
        return std::nullopt;
    }
    virtual void applicationDidBecomeActive(UIApplication&) { }
    virtual void applicationWillResignActive(UIApplication&) { }
    virtual void applicationDidEnterBackground(UIApplication&) { }
    virtual void applicationWillEnterForeground(UIApplication&) { }
    virtual void applicationWillTerminate(UIApplication&) { }
    // Another app hands this one a URL.
    virtual std::optional<bool> applicationOpenURLSourceApplicationAnnotation(
        UIApplication&, const std::string& url, const std::string& sourceApplication, const Json& annotation)
    {
        return std::nullopt;
    }
    // The device token is raw bytes.
    virtual void applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication&, const std::string& token)
    {
    }
    virtual void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication&, const Error& error) { }
    virtual void applicationDidReceiveRemoteNotification(UIApplication&, const Json& userInfo) { }
    virtual void applicationDidReceiveLocalNotification(UIApplication&, const Ref<UILocalNotification>& notification) {
    }
    // The user chose one of the app's home-screen shortcuts; the handler says whether the app acted on it.
    virtual void applicationPerformActionForShortcutItemCompletionHandler(UIApplication&,
        const Ref<UIApplicationShortcutItem>& shortcutItem, std::function<void(bool succeeded)> completionHandler)
    {
    }
};

// The running app: its delegate, its windows, the status bar and the system services it asks for (opening
// URLs, the network-activity indicator, the badge). Main thread only.
class UIApplication final : public UIResponder {
    TULO_OBJECT(UIApplication, UIResponder)
public:
    static Ref<UIApplication> sharedApplication();

    // The application keeps its delegate for its whole life, as the launch does.
    Ref<UIApplicationDelegate> delegate() const { return _delegate; }
    void setDelegate(Ref<UIApplicationDelegate> delegate) { _delegate = std::move(delegate); }
    // The delegate when it is a responder, else nothing.
    Ref<UIResponder> nextResponder() const override;

    // The window that takes typing and that overlays go to; nullptr when none was made key.
    Ref<UIWindow> keyWindow() const { return _keyWindow.lock(); }
    // The visible windows, back to front: by window level, then in the order they became visible. The
    // application keeps a visible window alive until it is hidden.
    std::vector<Ref<UIWindow>> windows() const;

    bool isStatusBarHidden() const { return _statusBarHidden; }
    void setStatusBarHidden(bool hidden, bool animated = false);
    UIStatusBarStyle statusBarStyle() const { return _statusBarStyle; }
    void setStatusBarStyle(UIStatusBarStyle style, bool animated = false);

    // Hands the URL to the system when an installed app takes its scheme; answers whether it did. The URLs
    // handed over are kept in order in openedURLs. A "tel" or "telprompt" URL is handed over at once, and the
    // system then asks before it dials (CallConfirmation): only "呼叫" adds the URL to placedCalls.
    bool openURL(const std::string& url);
    // True when the URL has a scheme that an installed app takes (case does not matter).
    bool canOpenURL(const std::string& url) const;
    const std::vector<std::string>& openedURLs() const { return _openedURLs; }
    // The telephone URLs whose call the user confirmed, in order.
    const std::vector<std::string>& placedCalls() const { return _placedCalls; }
    // The schemes of the installed apps: by default "http", "https", "tel", "telprompt", "sms", "mailto",
    // "itms", "itms-apps", "itms-services" and "app-settings". Schemes are kept in lower case.
    const std::set<std::string>& installedSchemes() const { return _installedSchemes; }
    void setInstalledSchemes(const std::set<std::string>& schemes);
    void addInstalledScheme(const std::string& scheme);
    void removeInstalledScheme(const std::string& scheme);

    // The launch as the system makes it. The delegate is made from its registered class name and kept; it hears
    // didFinishLaunching with the options while the app is inactive, then openURL for a URL the options hold
    // (when the launch answered YES), then didBecomeActive as the app turns active, then the shortcut item the
    // options hold. Fails, and launches nothing, when the class is unknown or is no application delegate.
    Status launch(const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options);
    // What opened the app, for the next UIApplicationMain; it takes them.
    void setLaunchOptionsForNextLaunch(Ref<UIApplicationLaunchOptions> options)
    {
        _nextLaunchOptions = std::move(options);
    }
    Ref<UIApplicationLaunchOptions> takeLaunchOptionsForNextLaunch() { return std::move(_nextLaunchOptions); }
    // Ends the main loop of UIApplicationMain (the headless app's way to quit).
    void stopRunning() { _isStopRequested = true; }
    bool isStopRequested() const { return _isStopRequested; }
    // Ends the app the way the process exit does on a device (a forced upgrade leaves no way on). The hook
    // decides what that means: by default the main loop stops; tests set a hook that records the call.
    void terminate(int exitCode);
    void setTerminateHook(std::function<void(int exitCode)> hook) { _terminateHook = std::move(hook); }

    // Push facts, from the device profile's notification permission: while it is authorised the app is registered
    // for remote notifications and shows badges, sounds and alerts (bits 1, 2 and 4); otherwise neither.
    bool isRegisteredForRemoteNotifications() const;
    unsigned enabledRemoteNotificationTypes() const;

    bool networkActivityIndicatorVisible { false };
    // Shaking the device offers to undo typing.
    bool applicationSupportsShakeToEdit { true };
    long applicationIconBadgeNumber() const { return _applicationIconBadgeNumber; }
    // Setting 0 also clears the app's delivered notifications from the notification centre, as the system
    // does; scheduled notifications stay.
    void setApplicationIconBadgeNumber(long number);
    UIApplicationState applicationState { UIApplicationState::Active };

    // Local notifications, on the platform clock. A scheduled notification fires at its fire date (at once
    // when it has none or it is past): while the app is active it goes to the delegate, otherwise it is kept
    // in the notification centre (deliveredLocalNotifications) until the user opens it, the app cancels it or
    // the badge is cleared. Firing takes it off the scheduled list.
    void scheduleLocalNotification(const Ref<UILocalNotification>& notification);
    // In the order they were scheduled.
    std::vector<Ref<UILocalNotification>> scheduledLocalNotifications() const { return _scheduledNotifications; }
    // Takes the notification off the scheduled list and out of the notification centre.
    void cancelLocalNotification(const Ref<UILocalNotification>& notification);
    void cancelAllLocalNotifications();
    // What the notification centre shows of the app, oldest first.
    std::vector<Ref<UILocalNotification>> deliveredLocalNotifications() const { return _deliveredNotifications; }
    // The user opens a delivered notification: it leaves the notification centre, the app comes to the
    // foreground (inactive) and the delegate receives it, then the app turns active. False when the
    // notification centre does not hold it.
    bool openDeliveredLocalNotification(const Ref<UILocalNotification>& notification);

    // Lets go of the windows and the delegate at the end of a run, so the app's screens go while the shared
    // objects their teardown reads still live (after main returns, statics go in an order nobody chose). The main
    // run loop is marked ended first, so those screens' teardown does no UI work, and then each tear-down handler
    // runs, in the order added.
    void tearDown();
    // A shared object that holds screens for the whole run lets them go here. Kept across resets: each shared
    // object adds one as it is made.
    void addTearDownHandler(std::function<void()> handler);

    // Forgets the delegate, the windows, the screen transitions in flight and every recorded or set value.
    void resetForTesting();

    // For UIWindow.
    void windowDidBecomeVisible(const Ref<UIWindow>& window);
    void windowDidBecomeHidden(const UIWindow& window);
    void windowDidBecomeKey(const Ref<UIWindow>& window);

private:
    Ref<UIApplicationDelegate> _delegate;
    WeakRef<UIWindow> _keyWindow;
    std::vector<Ref<UIWindow>> _visibleWindows;
    bool _statusBarHidden { false };
    UIStatusBarStyle _statusBarStyle { UIStatusBarStyle::Default };
    std::vector<std::string> _openedURLs;
    std::vector<std::string> _placedCalls;
    std::set<std::string> _installedSchemes;
    Ref<UIApplicationLaunchOptions> _nextLaunchOptions;
    bool _isStopRequested { false };
    std::function<void(int)> _terminateHook;
    long _applicationIconBadgeNumber { 0 };
    std::vector<Ref<UILocalNotification>> _scheduledNotifications;
    std::vector<Ref<UILocalNotification>> _deliveredNotifications;
    Ref<NSTimer> _notificationTimer;
    std::vector<std::function<void()>> _tearDownHandlers;

    // Delivers the notifications that are due and sets the timer for the next one.
    void fireDueLocalNotifications();
    void scheduleNotificationTimer();
};
