#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/web/UIWebView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The native half of a web page's script bridge: named messages with JSON data and an optional answer, in both
// directions. It takes the web view's delegate place and passes every web-view call on to the owner's delegate.
// No page script runs here, so the page half is a test's: it injects page messages (receivePageMessage) and reads
// the calls the app made to page handlers (pageCalls), answering them when they wait for one. Main thread.
class WebViewScriptBridge final : public NSObject, public UIWebViewDelegate {
    TULO_OBJECT(WebViewScriptBridge, NSObject)
public:
    using ResponseCallback = std::function<void(const Json& responseData)>;
    // `responseCallback` is empty when the sender waits for no answer.
    using Handler = std::function<void(const Json& data, const ResponseCallback& responseCallback)>;

    // Makes the bridge the web view's delegate. The bridge holds the web view and the delegate weakly.
    static Ref<WebViewScriptBridge> bridgeForWebView(
        const Ref<UIWebView>& webView, const WeakRef<UIWebViewDelegate>& webViewDelegate, Handler defaultHandler = {});

    void registerHandler(const std::string& handlerName, Handler handler);
    void removeHandler(const std::string& handlerName);
    // A message to the page's handler of that name; empty names the page's default handler.
    void callHandler(const std::string& handlerName, const Json& data = Json(), ResponseCallback responseCallback = {});
    void send(const Json& data, ResponseCallback responseCallback = {})
    {
        callHandler({}, data, std::move(responseCallback));
    }

    // Decides which pages may reach the handlers, by the URL of the page shown; unset, every page may.
    std::function<bool(const std::string& pageURL)> acceptsMessagesFromPage;

    // One call of the app to a page handler.
    struct PageCall {
        std::string handlerName;
        Json data;
        ResponseCallback responseCallback;
    };
    // A message from the page: to the named handler, or the default handler when the name is empty or unknown.
    // Dropped without an answer when the page shown may not reach the handlers. True when a handler took it.
    bool receivePageMessage(const std::string& handlerName, const Json& data, ResponseCallback pageCallback = {});
    const std::vector<PageCall>& pageCalls() const { return _pageCalls; }

    // The messages a page sends as soon as it has loaded, declared in the page because no script runs here: the
    // JSON array of a <script type="application/x-bridge-messages"> block, each element {"handler": name,
    // "data": value}, in page order. Elements of another shape are skipped; a block that is no JSON array gives
    // none.
    static std::vector<std::pair<std::string, Json>> declaredMessagesOf(const std::string& html);

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    // Tells the delegate, then delivers the messages the page declares (when the page may reach the handlers).
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

private:
    WeakRef<UIWebView> _webView;
    WeakRef<UIWebViewDelegate> _webViewDelegate;
    Handler _defaultHandler;
    std::map<std::string, Handler> _handlers;
    std::vector<PageCall> _pageCalls;
};
