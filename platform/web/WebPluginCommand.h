#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// One call of page script to a native plug-in: the service it names, the action, the arguments and the id of
// the page's callbacks that the answer goes to.
class WebPluginCommand final : public NSObject {
    TULO_OBJECT(WebPluginCommand, NSObject)
public:
    static Ref<WebPluginCommand> command(const std::string& pluginName, const std::string& methodName,
        const Json& arguments, const std::string& callbackId);

    std::string pluginName; // The service name page script used.
    std::string methodName; // The action, without its ":".
    Json arguments = Json::array(); // Always an array.
    std::string callbackId;

    // The argument at the index; JSON null when the list is shorter.
    Json argumentAtIndex(size_t index) const;
};

// How a plug-in answers: status 1 reaches the page's success callback and 9 its failure callback.
enum class WebCommandStatus { NoResult = 0, OK = 1, Error = 9 };

struct WebPluginResult {
    WebCommandStatus status { WebCommandStatus::NoResult };
    Json message;

    static WebPluginResult resultWithStatus(WebCommandStatus status, const Json& message)
    {
        return WebPluginResult { status, message };
    }
};
