/*
 * Stands between a web view and the native plug-ins: as the view's delegate it decides which
 * navigations load and turns a failed load into a visit to an error page, and it passes page calls
 * on to the command queue. The whitelist and the file root are checked together in URLIsAllowed,
 * which serves both navigation and page calls. Until initWithFrame has made the web view, load
 * requests are ignored and page calls refused.
 */
#include "platform/web/WebViewEngine.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/web/WebCommandQueue.h"
#include "platform/web/WebPluginCommand.h"

TULO_REGISTER_CLASS(WebViewEngine)

namespace {

std::string engineSchemeOf(const std::string& URL)
{
    auto colon = URL.find(':');
    return colon == std::string::npos ? std::string() : Text::lowercase(URL.substr(0, colon));
}

}

void WebViewEngine::initWithFrame(const CGRect& frame, const std::string& fileRoot)
{
    _webView = std::make_shared<UIWebView>();
    _webView->initWithFrame(frame);
    _webView->fileAccessRoot = fileRoot;
    // The delegate is handed over as a weak reference, so the engine and the web view it holds do
    // not keep each other alive.
    _webView->setDelegate(weakSelf<WebViewEngine>());
}

void WebViewEngine::loadRequest(const NSURLRequest& request)
{
    if (_webView)
        _webView->loadRequest(request);
}

bool WebViewEngine::canLoadRequest(const NSURLRequest& request) const
{
    auto scheme = engineSchemeOf(request.URL);
    return scheme == "http" || scheme == "https" || scheme == "file";
}

bool WebViewEngine::URLIsAllowed(const std::string& URL) const
{
    // A file is allowed only where the web view may read files at all; the whitelist's "file://" says the rest.
    if (engineSchemeOf(URL) == "file" && (!_webView || _webView->fileAccessRoot.empty()))
        return false;
    return _whitelist.URLIsAllowed(URL);
}

std::optional<bool> WebViewEngine::shouldAllowNavigation(const NSURLRequest& request, UIWebViewNavigationType)
{
    return URLIsAllowed(request.URL);
}

bool WebViewEngine::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType type)
{
    // The hook and the plug-ins may drop the last outside reference to the engine; this one keeps
    // it alive until the method returns.
    auto protectedSelf = self<WebViewEngine>();
    if (engineSchemeOf(request.URL) == commandScheme)
        return false;
    if (nativeRoutingHook && nativeRoutingHook(request.URL))
        return false;
    std::vector<Ref<WebPlugin>> plugins = pluginsProvider ? pluginsProvider() : std::vector<Ref<WebPlugin>> {};
    // Without a provider the engine is the only plug-in asked, and as its own
    // shouldAllowNavigation gives a definite answer, the whitelist decides.
    if (!pluginsProvider)
        plugins.push_back(protectedSelf);
    bool anyAsked = false;
    for (auto& plugin : plugins) {
        auto answer = plugin->shouldAllowNavigation(request, type);
        if (!answer)
            continue;
        // One refusal ends the matter at once, while a yes still lets the later plug-ins refuse.
        anyAsked = true;
        if (!*answer)
            return false;
    }
    if (anyAsked)
        return true;
    // Reached only when no plug-in gave an answer: the scheme decides, and a URL of another scheme
    // is offered to each plug-in but not loaded.
    auto scheme = engineSchemeOf(request.URL);
    if (scheme == "http" || scheme == "https" || scheme == "file" || scheme == "about")
        return true;
    for (auto& plugin : plugins)
        plugin->handleOpenURL(request.URL);
    return false;
}

void WebViewEngine::webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error)
{
    if (error.code == UIWebViewError::cancelled || !errorURLProvider)
        return;
    auto errorURL = errorURLProvider();
    if (!errorURL)
        return;
    auto message = "Failed to load webpage with error: " + std::to_string(error.code) + " " + error.failingURL;
    NSURLRequest request;
    // Escaping all but letters and digits keeps a "&" or "#" of the failing URL inside the one
    // query value.
    request.URL = UIWebViewPage::resolve(
        "?error=" + Text::percentEscape(message, Text::AllowedCharacters::alphanumerics()), *errorURL);
    webView.loadRequest(request);
}

bool WebViewEngine::pageMayCallPlugins() const
{
    if (!_webView)
        return false;
    return URLIsAllowed(_webView->request().URL) && !_webView->request().URL.empty();
}

bool WebViewEngine::receivePageCall(
    const std::string& service, const std::string& action, const Json& arguments, const std::string& callbackId)
{
    auto queue = _commandQueue.lock();
    if (!queue || !pageMayCallPlugins())
        return false;
    return queue->execute(WebPluginCommand::command(service, action, arguments, callbackId));
}
