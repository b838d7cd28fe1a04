/*
 * Carries plug-in results to the web view as script text. sendPluginResult filters a result and
 * brings it to the main thread, deliver records it and builds the callback script, and evalJs
 * hands that script to the engine's web view. The engine is held weakly, so a script for an engine
 * already gone is dropped.
 */
#include "platform/web/WebCommandDelegate.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/web/WebPlugin.h"
#include "platform/web/WebViewEngine.h"

TULO_REGISTER_CLASS(WebCommandDelegate)

Ref<WebCommandDelegate> WebCommandDelegate::delegateWithEngine(
    const WeakRef<WebViewEngine>& engine, ResourceResolver resolver, PluginLookup lookup)
{
    auto delegate = std::make_shared<WebCommandDelegate>();
    delegate->_engine = engine;
    delegate->_resolver = std::move(resolver);
    delegate->_lookup = std::move(lookup);
    return delegate;
}

void WebCommandDelegate::sendPluginResult(const WebPluginResult& result, const std::string& callbackId)
{
    // Results stopped here leave no trace: they are not recorded for pageCallbacks and no script
    // is built.
    if (callbackId.empty() || callbackId == "INVALID" || result.status == WebCommandStatus::NoResult)
        return;
    PageCallback callback { callbackId, result.status, result.message };
    if (NSRunLoop::isMainThread()) {
        deliver(callback);
        return;
    }
    // The queued block holds the delegate weakly, so a waiting result does not keep it alive; if
    // the delegate goes first, the result is neither recorded nor evaluated.
    WeakRef<WebCommandDelegate> weakSelf = self<WebCommandDelegate>();
    DispatchQueue::main()->async([weakSelf, callback] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->deliver(callback);
    });
}

void WebCommandDelegate::deliver(const PageCallback& callback)
{
    {
        // The lock covers the append alone. The mutex is not recursive, so holding it through
        // evalJs would deadlock if code reached from there called pageCallbacks.
        std::lock_guard lock(_callbacksMutex);
        _pageCallbacks.push_back(callback);
    }
    Json message = callback.message;
    evalJs("nativeBridge.callbackFromNative(" + JsonDescription::jsonText(Json(callback.callbackId)) + ","
            + std::to_string(static_cast<int>(callback.status)) + "," + JsonDescription::jsonText(message) + ");",
        false);
}

void WebCommandDelegate::evalJs(const std::string& script, bool scheduledOnRunLoop)
{
    // Captures the script and the weak engine by value instead of this, so a scheduled evaluation
    // can outlive the delegate.
    auto evaluate = [weakEngine = _engine, script] {
        auto engine = weakEngine.lock();
        if (auto webView = engine ? engine->engineWebView() : nullptr)
            webView->stringByEvaluatingJavaScriptFromString(script);
    };
    if (scheduledOnRunLoop)
        DispatchQueue::main()->async(evaluate);
    else
        evaluate();
}

std::optional<std::string> WebCommandDelegate::pathForResource(const std::string& resourcepath) const
{
    return _resolver ? _resolver(resourcepath) : std::nullopt;
}

Ref<WebPlugin> WebCommandDelegate::getCommandInstance(const std::string& pluginName) const
{
    return _lookup ? _lookup(pluginName) : nullptr;
}

void WebCommandDelegate::runInBackground(std::function<void()> block)
{
    DispatchQueue::global()->async(std::move(block));
}

std::vector<WebCommandDelegate::PageCallback> WebCommandDelegate::pageCallbacks() const
{
    std::lock_guard lock(_callbacksMutex);
    return _pageCallbacks;
}
