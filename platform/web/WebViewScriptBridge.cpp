/*
 * Routes named messages from a page to native handlers and relays the web view's delegate calls to
 * the owner's delegate. The factory fills the bridge in and puts it in the web view's delegate
 * place. When a load finishes, the owner's delegate hears first, then the messages declared in the
 * page's HTML go one by one through receivePageMessage, the same gate and handler lookup that an
 * injected message meets. Calls the other way are only recorded, in order, with their callbacks.
 */
#include "platform/web/WebViewScriptBridge.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(WebViewScriptBridge)

Ref<WebViewScriptBridge> WebViewScriptBridge::bridgeForWebView(
    const Ref<UIWebView>& webView, const WeakRef<UIWebViewDelegate>& webViewDelegate, Handler defaultHandler)
{
    auto bridge = std::make_shared<WebViewScriptBridge>();
    bridge->_webView = webView;
    bridge->_webViewDelegate = webViewDelegate;
    bridge->_defaultHandler = std::move(defaultHandler);
    // Set last, so the bridge is complete before the web view can call it.
    if (webView)
        webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(bridge));
    return bridge;
}

void WebViewScriptBridge::registerHandler(const std::string& handlerName, Handler handler)
{
    _handlers[handlerName] = std::move(handler);
}

void WebViewScriptBridge::removeHandler(const std::string& handlerName) { _handlers.erase(handlerName); }

void WebViewScriptBridge::callHandler(
    const std::string& handlerName, const Json& data, ResponseCallback responseCallback)
{
    _pageCalls.push_back({ handlerName, data, std::move(responseCallback) });
}

bool WebViewScriptBridge::receivePageMessage(
    const std::string& handlerName, const Json& data, ResponseCallback pageCallback)
{
    // A handler may drop the last outside reference to the bridge; this one keeps it alive until
    // the call returns.
    auto protectedSelf = self<WebViewScriptBridge>();
    if (acceptsMessagesFromPage) {
        // With a gate set, a web view that is gone counts as a refusal, since there is no page URL
        // to judge.
        auto webView = _webView.lock();
        if (!webView || !acceptsMessagesFromPage(webView->request().URL))
            return false;
    }
    auto found = _handlers.find(handlerName);
    // A copy, so a handler may remove or replace its own registration while it runs.
    auto handler = found != _handlers.end() ? found->second : _defaultHandler;
    if (!handler)
        return false;
    handler(data, pageCallback);
    return true;
}

bool WebViewScriptBridge::webViewShouldStartLoadWithRequest(
    UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType type)
{
    auto delegate = _webViewDelegate.lock();
    // With the owner's delegate gone, every load is allowed.
    return !delegate || delegate->webViewShouldStartLoadWithRequest(webView, request, type);
}

void WebViewScriptBridge::webViewDidStartLoad(UIWebView& webView)
{
    if (auto delegate = _webViewDelegate.lock())
        delegate->webViewDidStartLoad(webView);
}

void WebViewScriptBridge::webViewDidFinishLoad(UIWebView& webView)
{
    auto protectedSelf = self<WebViewScriptBridge>();
    if (auto delegate = _webViewDelegate.lock())
        delegate->webViewDidFinishLoad(webView);
    // The delegate may have started another load; the page that finished speaks only while it is shown.
    if (webView.isLoading())
        return;
    for (auto& [handlerName, data] : declaredMessagesOf(webView.pageHTML()))
        receivePageMessage(handlerName, data);
}

std::vector<std::pair<std::string, Json>> WebViewScriptBridge::declaredMessagesOf(const std::string& html)
{
    std::vector<std::pair<std::string, Json>> messages;
    // Lowering works byte by byte and keeps the length, so positions found here also fit html,
    // from which the JSON is cut with its case intact.
    std::string lowered = html;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::string_view marker = "application/x-bridge-messages";
    for (auto found = lowered.find(marker); found != std::string::npos; found = lowered.find(marker, found + 1)) {
        auto tagStart = lowered.rfind("<script", found);
        auto tagEnd = lowered.find('>', found);
        if (tagStart == std::string::npos || tagEnd == std::string::npos)
            continue;
        auto close = lowered.find("</script", tagEnd);
        // No closing tag follows this point, so a later marker could not have one either.
        if (close == std::string::npos)
            break;
        auto parsed = JsonDescription::parse(html.substr(tagEnd + 1, close - tagEnd - 1));
        if (!parsed || !parsed->is_array())
            continue;
        for (const auto& element : *parsed) {
            if (!element.is_object())
                continue;
            auto handler = element.find("handler");
            auto data = element.find("data");
            // A missing or non-string name becomes empty, which leads to the default handler.
            std::string name = handler != element.end() && handler->is_string() ? handler->get<std::string>() : "";
            messages.emplace_back(name, data != element.end() ? *data : Json());
        }
    }
    return messages;
}

void WebViewScriptBridge::webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error)
{
    if (auto delegate = _webViewDelegate.lock())
        delegate->webViewDidFailLoadWithError(webView, error);
}
