#pragma once

#include "platform/core/NSObject.h"
#include "platform/web/UIWebView.h"

#include <optional>
#include <string>

class UIViewController;
class WebCommandDelegate;
class WebViewEngine;

// The base of a native plug-in that page script calls. Its actions are instance methods registered by selector
// text ("action:"), each taking the WebPluginCommand; it answers through its command delegate. The screen and
// the command delegate are given before pluginInitialize; the plug-in lives as long as its screen. Main thread.
class WebPlugin : public NSObject {
    TULO_OBJECT(WebPlugin, NSObject)
public:
    Ref<UIViewController> viewController() const { return _viewController.lock(); }
    void setViewController(const WeakRef<UIViewController>& viewController) { _viewController = viewController; }
    Ref<WebCommandDelegate> commandDelegate() const { return _commandDelegate.lock(); }
    void setCommandDelegate(const WeakRef<WebCommandDelegate>& commandDelegate) { _commandDelegate = commandDelegate; }
    Ref<WebViewEngine> webViewEngine() const { return _webViewEngine.lock(); }
    void setWebViewEngine(const WeakRef<WebViewEngine>& engine) { _webViewEngine = engine; }

    virtual void pluginInitialize() { }
    // The screen is going away: stop what runs, answer nothing more.
    virtual void dispose() { }
    // True while the plug-in waits for something that a memory purge must not take away.
    virtual bool hasPendingOperation() const { return false; }
    // The navigation hook: nothing when the plug-in has none, else whether the navigation may load.
    virtual std::optional<bool> shouldAllowNavigation(const NSURLRequest&, UIWebViewNavigationType)
    {
        return std::nullopt;
    }
    // A URL that the page may not load, offered to be opened elsewhere.
    virtual void handleOpenURL(const std::string&) { }

private:
    WeakRef<UIViewController> _viewController;
    WeakRef<WebCommandDelegate> _commandDelegate;
    WeakRef<WebViewEngine> _webViewEngine;
};
