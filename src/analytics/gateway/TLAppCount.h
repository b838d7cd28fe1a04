#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The tracking gateway: every page-state and action record of the app passes through it to the analytics
// kit. Each record gets the common data (device and install facts, built once at launch) and the per-call
// data (network type, login name) over the caller's values. Calls may come from any thread; each is handed
// to the kit synchronously on the caller's thread.
class TLAppCount final : public NSObject {
    TULO_OBJECT(TLAppCount, NSObject)
public:
    // Builds the common data on the first call; later calls, from any thread, keep it.
    static void initComData();
    // A fresh dictionary of the values that may change between records.
    static Json dynamicData();
    // The record's dictionary is copied (null, or anything but a dictionary, gives an empty one) and never
    // kept; its values reach the kit as texts.
    static void sendState(const std::string& name, const Json& data);
    static void sendAction(const std::string& name, const Json& data);
    // Builds the common data and starts the kit's life-cycle collection with it. Called once at launch.
    static void appdelegateShengMingZhouQiMaima();

    // The common data so far: null before initComData.
    static Json commonDataForTesting();
    // Forgets the common data, as a new process would start.
    static void resetForTesting();
};
