#include "src/foundation/TLBCommonTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

TULO_REGISTER_CLASS(TLBPluginArguments)
TULO_REGISTER_CLASS(TLBCommonTool)

namespace {

// One argument per colon of the selector, whatever the caller passed.
Ref<TLBPluginArguments> pluginArguments(const std::string& method, Values arguments)
{
    auto count = ClassRegistry::argumentCount(method);
    arguments.resize(count);
    for (auto& argument : arguments) {
        if (argument.isNothing())
            argument = NullMarker {};
    }
    auto result = std::make_shared<TLBPluginArguments>();
    result->values = std::move(arguments);
    return result;
}

Value sendToDelegate(
    std::string_view delegateSelector, const std::string& manager, const std::string& method, Values arguments)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector(delegateSelector))
        return {};
    return delegate->performSelector(
        delegateSelector, { manager, method, pluginArguments(method, std::move(arguments)) });
}

}

void TLBCommonTool::sendMessageToPodManager(const std::string& manager, const std::string& method, Values arguments)
{
    sendToDelegate("synHandleMethodPluginName:MethodName:paramAray:", manager, method, std::move(arguments));
}

Value TLBCommonTool::sendMessageToPodManagerCanBack(
    const std::string& manager, const std::string& method, Values arguments)
{
    return sendToDelegate("synHandleMethodBackPluginName:MethodName:paramAray:", manager, method, std::move(arguments));
}
