#include "platform/ui/UIApplication.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/CallConfirmation.h"
#include "platform/ui/UIApplicationLaunchOptions.h"
#include "platform/ui/UIApplicationShortcutItem.h"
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
    return lowercased(url.substr(0, colon));
}

}

Ref<UIApplication> UIApplication::sharedApplication()
{
    static const Ref<UIApplication> application = [] {
        auto application = std::make_shared<UIApplication>();
        application->_installedSchemes = defaultInstalledSchemes();
        return application;
    }();
    return application;
}

Ref<UIResponder> UIApplication::nextResponder() const { return std::dynamic_pointer_cast<UIResponder>(_delegate); }

std::vector<Ref<UIWindow>> UIApplication::windows() const
{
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
    _openedURLs.push_back(url);
    if (auto scheme = schemeOf(url); scheme == "tel" || scheme == "telprompt") {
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
    for (auto& scheme : schemes)
        addInstalledScheme(scheme);
}

void UIApplication::addInstalledScheme(const std::string& scheme) { _installedSchemes.insert(lowercased(scheme)); }

void UIApplication::removeInstalledScheme(const std::string& scheme) { _installedSchemes.erase(lowercased(scheme)); }

Status UIApplication::launch(const std::string& delegateClassName, const Ref<UIApplicationLaunchOptions>& options)
{
    auto delegate = std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::shared().create(delegateClassName));
    if (!delegate) {
        Log::error("UIApplication: the delegate class " + delegateClassName + " cannot be made");
        return Error { ErrorKind::NotFound, "no application delegate class " + delegateClassName };
    }
    auto protectedSelf = self<UIApplication>();
    _delegate = delegate;
    applicationState = UIApplicationState::Inactive;
    auto launched = delegate->applicationDidFinishLaunchingWithOptions(*this, options);
    auto url = options ? options->objectForKey(UIApplicationLaunchOptionsURLKey).json() : nullptr;
    // The system hands a launch URL over only when the launch accepted it.
    if (url && url->is_string() && launched.value_or(true)) {
        auto source = options->objectForKey(UIApplicationLaunchOptionsSourceApplicationKey).jsonOr("");
        delegate->applicationOpenURLSourceApplicationAnnotation(
            *this, url->get<std::string>(), source.is_string() ? source.get<std::string>() : std::string(), Json());
    }
    applicationState = UIApplicationState::Active;
    delegate->applicationDidBecomeActive(*this);
    if (auto item = options
            ? options->objectForKey(UIApplicationLaunchOptionsShortcutItemKey).objectAs<UIApplicationShortcutItem>()
            : nullptr;
        item && launched.value_or(true))
        delegate->applicationPerformActionForShortcutItemCompletionHandler(*this, item, [](bool) {});
    return Status::success();
}

void UIApplication::terminate(int exitCode)
{
    if (_terminateHook) {
        _terminateHook(exitCode);
        return;
    }
    stopRunning();
}

void UIApplication::resetForTesting()
{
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
    applicationIconBadgeNumber = 0;
    applicationState = UIApplicationState::Active;
    applicationSupportsShakeToEdit = true;
    _nextLaunchOptions.reset();
    _isStopRequested = false;
}

void UIApplication::windowDidBecomeVisible(const Ref<UIWindow>& window)
{
    if (std::find(_visibleWindows.begin(), _visibleWindows.end(), window) == _visibleWindows.end())
        _visibleWindows.push_back(window);
}

void UIApplication::windowDidBecomeHidden(const UIWindow& window)
{
    std::erase_if(_visibleWindows, [&](const Ref<UIWindow>& visible) { return visible.get() == &window; });
    if (auto key = _keyWindow.lock(); key.get() == &window)
        _keyWindow.reset();
}

void UIApplication::windowDidBecomeKey(const Ref<UIWindow>& window) { _keyWindow = window; }
