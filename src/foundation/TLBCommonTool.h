#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <string>

// The argument array of a plug-in message, as the application delegate receives it: exactly one element per
// colon of the selector, the null marker standing for an argument the caller left out.
class TLBPluginArguments final : public NSObject {
    TULO_OBJECT(TLBPluginArguments, NSObject)
public:
    Values values;
};

// The plug-in bus entry: calls a method of another module's manager by class name and selector text, without
// linking to that module. The message goes to the application delegate's
// "synHandleMethodPluginName:MethodName:paramAray:" (or "synHandleMethodBackPluginName:MethodName:paramAray:"),
// called with the manager name, the selector and a TLBPluginArguments; a delegate that does not answer it drops
// the message. Runs synchronously on the caller's thread.
class TLBCommonTool : public NSObject {
    TULO_OBJECT(TLBCommonTool, NSObject)
public:
    // `arguments` are the selector's arguments in order: missing ones and nothing become null markers, and
    // any beyond the selector's colons are not sent.
    static void sendMessageToPodManager(const std::string& manager, const std::string& method, Values arguments);
    // The called method's answer; nothing when the delegate does not take the message.
    static Value sendMessageToPodManagerCanBack(
        const std::string& manager, const std::string& method, Values arguments);
};
