/*
 * Builds the commands that carry page calls and reads their arguments.
 */
#include "platform/web/WebPluginCommand.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(WebPluginCommand)

Ref<WebPluginCommand> WebPluginCommand::command(
    const std::string& pluginName, const std::string& methodName, const Json& arguments, const std::string& callbackId)
{
    auto command = std::make_shared<WebPluginCommand>();
    command->pluginName = pluginName;
    command->methodName = methodName;
    // Anything but an array, such as null or an object, becomes an empty list, so argumentAtIndex
    // can count and index it as one.
    command->arguments = arguments.is_array() ? arguments : Json::array();
    command->callbackId = callbackId;
    return command;
}

Json WebPluginCommand::argumentAtIndex(size_t index) const
{
    return index < arguments.size() ? arguments[index] : Json();
}
