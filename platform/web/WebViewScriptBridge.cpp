#include "platform/web/WebViewScriptBridge.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(WebViewScriptBridge)

Ref<WebViewScriptBridge> WebViewScriptBridge::bridgeForWebView(
    const Ref<UIWebView>& webView, const WeakRef<UIWebViewDelegate>& webViewDelegate, Handler defaultHandler)
{
    auto bridge = std::make_shared<WebViewScriptBridge>();
    bridge->_webView = webView;
    bridge->_webViewDelegate = webViewDelegate;
    bridge->_defaultHandler = std::move(defaultHandler);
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
    auto protectedSelf = self<WebViewScriptBridge>();
    if (acceptsMessagesFromPage) {
        auto webView = _webView.lock();
        if (!webView || !acceptsMessagesFromPage(webView->request().URL))
            return false;
    }
    auto found = _handlers.find(handlerName);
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
    return !delegate || delegate->webViewShouldStartLoadWithRequest(webView, request, type);
}

void WebViewScriptBridge::webViewDidStartLoad(UIWebView& webView)
{
    if (auto delegate = _webViewDelegate.lock())
        delegate->webViewDidStartLoad(webView);
}

void WebViewScriptBridge::webViewDidFinishLoad(UIWebView& webView)
{
    if (auto delegate = _webViewDelegate.lock())
        delegate->webViewDidFinishLoad(webView);
}

void WebViewScriptBridge::webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error)
{
    if (auto delegate = _webViewDelegate.lock())
        delegate->webViewDidFailLoadWithError(webView, error);
}
