#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The tracking gateway: every page-state and action record of the app passes through it to the analytics
// kit. Calls may come from any thread; each is handed to the kit synchronously on the caller's thread.
class TLAppCount final : public NSObject {
    TULO_OBJECT(TLAppCount, NSObject)
public:
    // The record's dictionary is copied (null, or anything but a dictionary, gives an empty one) and never
    // kept; its values reach the kit as texts.
    static void sendState(const std::string& name, const Json& data);
    static void sendAction(const std::string& name, const Json& data);
};
