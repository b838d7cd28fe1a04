#pragma once

#include "platform/ui/Geometry.h"
#include "platform/web/UIWebView.h"
#include "platform/web/WebOriginWhitelist.h"
#include "platform/web/WebPlugin.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class WebCommandQueue;

// The engine of a hybrid page: owns its web view, loads requests and decides every navigation. It is also a
// plug-in whose navigation hook allows what its whitelist allows. Page script reaches the plug-ins only from a
// page the whitelist allows (files only under the web view's file root); calls from any other page run nothing
// and get no answer. Main thread.
class WebViewEngine : public WebPlugin, public UIWebViewDelegate {
    TULO_OBJECT(WebViewEngine, WebPlugin)
public:
    // The page-script URLs of the bridge itself: executed, never loaded.
    static constexpr const char* commandScheme = "nativebridge";

    // Makes the web view with the frame; file loads are allowed under fileRoot only (none when empty).
    virtual void initWithFrame(const CGRect& frame, const std::string& fileRoot);
    Ref<UIWebView> engineWebView() const { return _webView; }
    virtual void loadRequest(const NSURLRequest& request);
    // Whether this engine can show the request's URL at all (http, https and file).
    virtual bool canLoadRequest(const NSURLRequest& request) const;

    void setNavigationWhitelist(const std::vector<std::string>& entries) { _whitelist = WebOriginWhitelist(entries); }
    const WebOriginWhitelist& navigationWhitelist() const { return _whitelist; }

    // Offered every navigation first; true when the app opened it natively, and then nothing loads.
    std::function<bool(const std::string& URL)> nativeRoutingHook;
    // The screen's plug-ins, asked in turn for the navigation hook.
    std::function<std::vector<Ref<WebPlugin>>()> pluginsProvider;
    // The error page of a failed load; nothing when there is none.
    std::function<std::optional<std::string>()> errorURLProvider;
    void setCommandQueue(const WeakRef<WebCommandQueue>& queue) { _commandQueue = queue; }

    // A call of page script, as the page's bridge library makes it. True when a plug-in action ran.
    bool receivePageCall(
        const std::string& service, const std::string& action, const Json& arguments, const std::string& callbackId);
    // Whether the page shown may reach the plug-ins.
    bool pageMayCallPlugins() const;

    bool hasScriptMessageHandler() const { return _hasScriptMessageHandler; }
    void removeScriptMessageHandler() { _hasScriptMessageHandler = false; }

    std::optional<bool> shouldAllowNavigation(const NSURLRequest& request, UIWebViewNavigationType type) override;

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

private:
    bool URLIsAllowed(const std::string& URL) const;

    Ref<UIWebView> _webView;
    WebOriginWhitelist _whitelist;
    WeakRef<WebCommandQueue> _commandQueue;
    bool _hasScriptMessageHandler { true };
};
