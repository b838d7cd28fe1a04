#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/web/WebPluginCommand.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class WebPlugin;
class WebViewEngine;

// The screen's link from its plug-ins to the page: sends plug-in results to the page's callbacks, evaluates
// script in the page, resolves resource paths and runs work in the background. No page script runs headless:
// every result is recorded as the page's callback, in order, for tests to read. Results may be sent from any
// thread; they reach the page on the main thread.
class WebCommandDelegate final : public NSObject {
    TULO_OBJECT(WebCommandDelegate, NSObject)
public:
    using ResourceResolver = std::function<std::optional<std::string>(const std::string& resourcepath)>;
    using PluginLookup = std::function<Ref<WebPlugin>(const std::string& pluginName)>;

    static Ref<WebCommandDelegate> delegateWithEngine(
        const WeakRef<WebViewEngine>& engine, ResourceResolver resolver, PluginLookup lookup);

    void sendPluginResult(const WebPluginResult& result, const std::string& callbackId);
    // Evaluates the script in the page: on a later turn of the main run loop when scheduled, else now (main
    // thread only).
    void evalJs(const std::string& script, bool scheduledOnRunLoop = true);
    // The file path of a page resource; nothing when there is none.
    std::optional<std::string> pathForResource(const std::string& resourcepath) const;
    Ref<WebPlugin> getCommandInstance(const std::string& pluginName) const;
    void runInBackground(std::function<void()> block);

    // One answer that reached the page.
    struct PageCallback {
        std::string callbackId;
        WebCommandStatus status { WebCommandStatus::NoResult };
        Json message;
    };
    std::vector<PageCallback> pageCallbacks() const;

private:
    void deliver(const PageCallback& callback);

    WeakRef<WebViewEngine> _engine;
    ResourceResolver _resolver;
    PluginLookup _lookup;
    mutable std::mutex _callbacksMutex;
    std::vector<PageCallback> _pageCallbacks; // Guarded by _callbacksMutex.
};
