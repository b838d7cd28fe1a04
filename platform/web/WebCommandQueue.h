#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class WebPlugin;
class WebPluginCommand;

// The screen's queue of page calls: finds each call's plug-in by service name and calls its action, in the
// order the page made them. A call to an unknown service or action runs nothing and is not answered. Main thread.
class WebCommandQueue final : public NSObject {
    TULO_OBJECT(WebCommandQueue, NSObject)
public:
    using PluginLookup = std::function<Ref<WebPlugin>(const std::string& pluginName)>;

    static Ref<WebCommandQueue> queueWithLookup(PluginLookup lookup);

    // True when a plug-in action ran.
    bool execute(const Ref<WebPluginCommand>& command);
    // After this nothing more runs.
    void dispose();
    bool isDisposed() const { return _isDisposed; }

private:
    PluginLookup _lookup;
    bool _isDisposed { false };
};
