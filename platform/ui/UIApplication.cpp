/*
 * Holds the app-wide state and drives the delegate through launch, URL opening and local
 * notifications. Scheduled notifications wait in one list behind a single timer set for the
 * earliest; when it fires, the due ones go to the delegate or to the delivered list, depending on
 * applicationState, and the timer is set again. Windows report their own visibility and key status
 * here, and windows() derives the stacking order from that. Callbacks may re-enter the
 * application, so lists are updated before the delegate is called and local references keep
 * objects alive meanwhile.
 */
#include "platform/ui/UIApplication.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/ui/CallConfirmation.h"
#include "platform/ui/UIApplicationLaunchOptions.h"
#include "platform/ui/UIApplicationShortcutItem.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(UIApplication, TULO_SHARED(&UIApplication::sharedApplication))

namespace {

const std::set<std::string>& defaultInstalledSchemes()
{
    static const std::set<std::string> schemes { "http", "https", "tel", "telprompt", "sms", "mailto", "itms",
        "itms-apps", "itms-services", "app-settings" };
    return schemes;
}

std::string lowercased(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

// The URL's scheme in lower case: a letter, then letters, digits, "+", "-" or ".", up to the first ":".
// Nothing for text that has no such scheme.
std::optional<std::string> schemeOf(const std::string& url)
{
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return std::nullopt;
    if (!std::isalpha(static_cast<unsigned char>(url[0])))
        return std::nullopt;
    for (size_t index = 1; index < colon; ++index) {
        auto character = static_cast<unsigned char>(url[index]);
        if (!std::isalnum(character) && character != '+' && character != '-' && character != '.')
            return std::nullopt;
    }
    // "TEL:123" has its colon at 3 and gives "tel"; ":x", "1a:b" and "a b:c" were turned away
    // above.
    return lowercased(url.substr(0, colon));
}

}

Ref<UIApplication> UIApplication::sharedApplication()
{
    // Never destroyed: windows and screens that end while the program exits still tell it of themselves.
    static const auto* application = new Ref<UIApplication>([] {
        auto application = std::make_shared<UIApplication>();
        application->_installedSchemes = defaultInstalledSchemes();
        return application;
    }());
    return *application;
}

Ref<UIResponder> UIApplication::nextResponder() const { return std::dynamic_pointer_cast<UIResponder>(_delegate); }

std::vector<Ref<UIWindow>> UIApplication::windows() const
{
    // Sorting a copy leaves _visibleWindows in the order of becoming visible, which the stable
    // sort uses for ties. Windows A, B and C at levels 0, 5 and 0 come out as A, C, B.
    auto windows = _visibleWindows;
    std::stable_sort(windows.begin(), windows.end(),
        [](const Ref<UIWindow>& a, const Ref<UIWindow>& b) { return a->windowLevel < b->windowLevel; });
    return windows;
}

void UIApplication::setStatusBarHidden(bool hidden, bool) { _statusBarHidden = hidden; }

void UIApplication::setStatusBarStyle(UIStatusBarStyle style, bool) { _statusBarStyle = style; }

bool UIApplication::openURL(const std::string& url)
{
    if (!canOpenURL(url)) {
        Log::info("UIApplication: no installed app opens this URL");
        return false;
    }
    // Recorded before any call confirmation, so a telephone URL is listed here and answered with
    // true even if the user then declines the call.
    _openedURLs.push_back(url);
    if (auto scheme = schemeOf(url); scheme == "tel" || scheme == "telprompt") {
        // The confirmation may stay on screen for long; a weak reference keeps it from holding the
        // application, and a confirmation that comes too late records nothing.
        WeakRef<UIApplication> weakSelf = self<UIApplication>();
        AlertPresenter::shared().show(std::make_shared<CallConfirmation>(CallConfirmation::numberOfURL(url),
            [weakSelf, url] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->_placedCalls.push_back(url);
            }));
    }
    return true;
}

bool UIApplication::canOpenURL(const std::string& url) const
{
    auto scheme = schemeOf(url);
    return scheme && _installedSchemes.contains(*scheme);
}

void UIApplication::setInstalledSchemes(const std::set<std::string>& schemes)
{
    _installedSchemes.clear();
    // Each scheme goes through addInstalledScheme to be lowercased, as canOpenURL looks up
    // lowercase names; "HTTP" and "http" end up as one entry.
    for (auto& scheme : schemes)
        addInstalledScheme(scheme);
}

void UIApplication::addInstalledScheme(const std::string& scheme) { _installedSchemes.insert(lowercased(scheme)); }

void UIApplication::removeInstalledScheme(const std::string& scheme) { _installedSchemes.erase(lowercased(scheme)); }

Status UIApplication::launch(const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options)
{
    // Made and checked before any state changes, so a failed launch leaves the previous delegate
    // and applicationState as they were.
    auto delegate = std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::shared().create(delegateClassName));
    if (!delegate) {
        Log::error("UIApplication: the delegate class " + delegateClassName + " cannot be made");
        return Error { ErrorKind::NotFound, "no application delegate class " + delegateClassName };
    }
    auto protectedSelf = self<UIApplication>();
    // Writes killed before their rename left temporaries beside the kept files; they may hold secrets.
    FileIO::removeLeftoverTemporaries(Sandbox::root());
    // Stored before the first callback so that delegate() already answers during
    // didFinishLaunching. The local reference keeps this delegate alive to the end even if a
    // callback sets another one.
    _delegate = delegate;
    applicationState = UIApplicationState::Inactive;
    auto launched = delegate->applicationDidFinishLaunchingWithOptions(*this, options);
    auto urlValue = options ? options->objectForKey(UIApplicationLaunchOptionsURLKey) : Value();
    // A null here means the options hold no JSON value under the URL key. An unanswered launch
    // counts as accepted through value_or(true); only an explicit false holds back the URL.
    auto* url = urlValue.json();
    // The system hands a launch URL over only when the launch accepted it.
    if (url && url->is_string() && launched.value_or(true)) {
        // A missing or non-text source reaches the delegate as an empty string, and the URL is
        // still delivered.
        auto source = options->objectForKey(UIApplicationLaunchOptionsSourceApplicationKey).jsonOr("");
        delegate->applicationOpenURLSourceApplicationAnnotation(
            *this, url->get<std::string>(), source.is_string() ? source.get<std::string>() : std::string(), Json());
    }
    applicationState = UIApplicationState::Active;
    delegate->applicationDidBecomeActive(*this);
    // Comes after didBecomeActive, so the delegate handles the shortcut in an active app. A launch
    // that answered false skips the shortcut but still turns active.
    if (auto item = options
            ? options->objectForKey(UIApplicationLaunchOptionsShortcutItemKey).objectAs<UIApplicationShortcutItem>()
            : nullptr;
        item && launched.value_or(true))
        delegate->applicationPerformActionForShortcutItemCompletionHandler(*this, item, [](bool) {});
    return Status::success();
}

void UIApplication::terminate(int exitCode)
{
    // The hook replaces the default entirely: with one set, the main loop is not asked to stop
    // unless the hook does so itself.
    if (_terminateHook) {
        _terminateHook(exitCode);
        return;
    }
    stopRunning();
}

void UIApplication::setApplicationIconBadgeNumber(long number)
{
    _applicationIconBadgeNumber = number;
    if (number == 0)
        _deliveredNotifications.clear();
}

namespace {

bool isSameNotification(const UILocalNotification& one, const UILocalNotification& other)
{
    if (&one == &other)
        return true;
    // Keeps "no fire date" apart from a date at second 0: two undated notifications can match, but
    // an undated one never matches a dated one. A separately built notification with equal body,
    // user info and date therefore cancels the scheduled one.
    auto seconds = [](const UILocalNotification& notification) {
        return notification.fireDate ? std::optional<double>(notification.fireDate->timeIntervalSince1970())
                                     : std::nullopt;
    };
    return one.alertBody == other.alertBody && one.userInfo == other.userInfo && seconds(one) == seconds(other);
}

double fireSecondsOf(const UILocalNotification& notification)
{
    // With 0 for a missing date, an undated notification counts as overdue and sorts ahead of
    // those dated after 1970.
    return notification.fireDate ? notification.fireDate->timeIntervalSince1970() : 0;
}

}

void UIApplication::scheduleLocalNotification(const Ref<UILocalNotification>& notification)
{
    if (!notification)
        return;
    // Duplicates are not filtered: the same notification scheduled twice is delivered twice.
    _scheduledNotifications.push_back(notification);
    scheduleNotificationTimer();
}

void UIApplication::cancelLocalNotification(const Ref<UILocalNotification>& notification)
{
    if (!notification)
        return;
    auto matches = [&](const Ref<UILocalNotification>& other) { return isSameNotification(*notification, *other); };
    std::erase_if(_scheduledNotifications, matches);
    std::erase_if(_deliveredNotifications, matches);
    // The timer may have been set for a notification just removed, so it is worked out again from
    // what remains.
    scheduleNotificationTimer();
}

void UIApplication::cancelAllLocalNotifications()
{
    // Delivered notifications stay in the notification centre; only the pending ones go.
    _scheduledNotifications.clear();
    scheduleNotificationTimer();
}

bool UIApplication::openDeliveredLocalNotification(const Ref<UILocalNotification>& notification)
{
    // Compares references, not contents as cancelling does, so the caller must pass an object
    // obtained from the delivered list.
    auto found = std::find(_deliveredNotifications.begin(), _deliveredNotifications.end(), notification);
    if (found == _deliveredNotifications.end())
        return false;
    _deliveredNotifications.erase(found);
    auto protectedSelf = self<UIApplication>();
    // One delegate hears the whole sequence, even if a callback replaces _delegate midway.
    auto delegate = _delegate;
    // willEnterForeground is sent only from the background; an app that was merely inactive goes
    // straight to receiving the notification.
    if (applicationState == UIApplicationState::Background && delegate)
        delegate->applicationWillEnterForeground(*this);
    applicationState = UIApplicationState::Inactive;
    if (delegate)
        delegate->applicationDidReceiveLocalNotification(*this, notification);
    applicationState = UIApplicationState::Active;
    if (delegate)
        delegate->applicationDidBecomeActive(*this);
    return true;
}

void UIApplication::fireDueLocalNotifications()
{
    auto protectedSelf = self<UIApplication>();
    auto now = Clock::now();
    std::vector<Ref<UILocalNotification>> due;
    // Due notifications leave the scheduled list before any is delivered, so a delegate may
    // schedule or cancel while the loop below runs over its own list. At time 25, dates 30, 10 and
    // 20 leave 30 scheduled and make 10 and 20 due.
    std::erase_if(_scheduledNotifications, [&](const Ref<UILocalNotification>& notification) {
        if (fireSecondsOf(*notification) > now)
            return false;
        due.push_back(notification);
        return true;
    });
    // The scheduled list is in scheduling order, so it is sorted here by fire time; equal times
    // keep the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
        [](const auto& one, const auto& other) { return fireSecondsOf(*one) < fireSecondsOf(*other); });
    for (auto& notification : due) {
        // Checked for each notification, because a delegate callback may change applicationState
        // between two deliveries.
        if (applicationState == UIApplicationState::Active) {
            if (_delegate)
                _delegate->applicationDidReceiveLocalNotification(*this, notification);
        } else {
            _deliveredNotifications.push_back(notification);
        }
    }
    scheduleNotificationTimer();
}

void UIApplication::scheduleNotificationTimer()
{
    // The old timer is invalidated first, so at most one is pending however often this is called.
    if (_notificationTimer) {
        _notificationTimer->invalidate();
        _notificationTimer.reset();
    }
    if (_scheduledNotifications.empty())
        return;
    double next = fireSecondsOf(*_scheduledNotifications.front());
    for (auto& notification : _scheduledNotifications)
        next = std::min(next, fireSecondsOf(*notification));
    // The application owns the timer and the timer owns this closure; a strong capture would tie
    // them in a cycle.
    WeakRef<UIApplication> weakSelf = self<UIApplication>();
    // With fire times 130 and 100 and the clock at 90, the interval is 10. An overdue time would
    // give a negative interval, so it is raised to 0 and delivery waits for the run loop instead
    // of happening inside the scheduling call.
    _notificationTimer
        = NSTimer::timerWithTimeInterval(std::max(next - Clock::now(), 0.0), false, [weakSelf](NSTimer&) {
              if (auto strongSelf = weakSelf.lock())
                  strongSelf->fireDueLocalNotifications();
          });
    NSRunLoop::mainRunLoop().addTimer(_notificationTimer, RunLoopMode::Common);
}

void UIApplication::tearDown()
{
    NSRunLoop::mainRunLoop().markEnded();
    UIViewController::dropTransitionsInFlight();
    // Moved into locals so the members are already empty when the windows go: a window reporting
    // itself hidden during its teardown then finds an empty list, not one being destroyed. The
    // windows are let go before the delegate.
    auto windows = std::move(_visibleWindows);
    _visibleWindows.clear();
    _keyWindow.reset();
    auto delegate = std::move(_delegate);
    windows.clear();
    delegate.reset();
    // A copy: a handler's teardown may make another shared object, which adds its own.
    auto handlers = _tearDownHandlers;
    for (auto& handler : handlers)
        handler();
}

void UIApplication::addTearDownHandler(std::function<void()> handler)
{
    if (handler)
        _tearDownHandlers.push_back(std::move(handler));
}

void UIApplication::resetForTesting()
{
    // Dropping the reference alone would not be enough, since the timer was also added to the main
    // run loop.
    if (_notificationTimer)
        _notificationTimer->invalidate();
    _notificationTimer.reset();
    _scheduledNotifications.clear();
    _deliveredNotifications.clear();
    _terminateHook = nullptr;
    UIViewController::dropTransitionsInFlight();
    _delegate.reset();
    _keyWindow.reset();
    _visibleWindows.clear();
    _statusBarHidden = false;
    _statusBarStyle = UIStatusBarStyle::Default;
    _openedURLs.clear();
    _placedCalls.clear();
    _installedSchemes = defaultInstalledSchemes();
    networkActivityIndicatorVisible = false;
    _applicationIconBadgeNumber = 0;
    applicationState = UIApplicationState::Active;
    applicationSupportsShakeToEdit = true;
    _nextLaunchOptions.reset();
    _isStopRequested = false;
}

void UIApplication::windowDidBecomeVisible(const Ref<UIWindow>& window)
{
    // A window shown twice keeps its place; only hiding it and showing it again moves it behind
    // later ones in this list.
    if (std::find(_visibleWindows.begin(), _visibleWindows.end(), window) == _visibleWindows.end())
        _visibleWindows.push_back(window);
}

void UIApplication::windowDidBecomeHidden(const UIWindow& window)
{
    // Matched by address, so a plain reference is enough and the caller needs no Ref to the
    // window. Hiding the key window leaves no key window; no other is chosen in its place.
    std::erase_if(_visibleWindows, [&](const Ref<UIWindow>& visible) { return visible.get() == &window; });
    if (auto key = _keyWindow.lock(); key.get() == &window)
        _keyWindow.reset();
}

void UIApplication::windowDidBecomeKey(const Ref<UIWindow>& window) { _keyWindow = window; }
