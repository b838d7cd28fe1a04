/*
 * Turns a page command into a selector call on the plug-in that the lookup returns, until dispose
 * shuts the queue for good.
 */
#include "platform/web/WebCommandQueue.h"

#include "platform/core/Registration.h"
#include "platform/web/WebPlugin.h"
#include "platform/web/WebPluginCommand.h"

TULO_REGISTER_CLASS(WebCommandQueue)

Ref<WebCommandQueue> WebCommandQueue::queueWithLookup(PluginLookup lookup)
{
    auto queue = std::make_shared<WebCommandQueue>();
    queue->_lookup = std::move(lookup);
    return queue;
}

bool WebCommandQueue::execute(const Ref<WebPluginCommand>& command)
{
    if (_isDisposed || !command || !_lookup || command->methodName.empty())
        return false;
    auto plugin = _lookup(command->pluginName);
    // The action takes one argument, hence the colon: a methodName of "open" becomes "open:",
    // called with the command itself.
    auto selector = command->methodName + ":";
    if (!plugin || !plugin->respondsToSelector(selector))
        return false;
    plugin->performSelector(selector, { Value(command) });
    return true;
}

void WebCommandQueue::dispose()
{
    _isDisposed = true;
    // Also releases whatever the lookup function captured.
    _lookup = nullptr;
}
