#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <map>
#include <string>

// One registered plug-in of the bus.
class TLFPlugitem final : public NSObject {
    TULO_OBJECT(TLFPlugitem, NSObject)
public:
    std::string pluginName; // The manager's class name.
    int pluginType { 0 }; // The plug-in family; recorded, not consulted by the dispatch.
    // The manager's shared instance; nothing when its class is not in the program, whose messages then do nothing.
    Ref<NSObject> podManager;
};

// The receiving half of the plug-in bus: every module manager by name. Empty until the launch registers the
// plug-ins; the app delegate passes bus messages on to it by name. Process-wide, main thread.
class TLPluginManager final : public NSObject {
    TULO_OBJECT(TLPluginManager, NSObject)
public:
    static Ref<TLPluginManager> singleManager();
    // Forgets the registered plug-ins.
    static void resetForTesting();

    // The table of every plug-in, each manager made (or its shared instance taken) and sent registerSchemes.
    std::map<std::string, Ref<TLFPlugitem>> getPlugins() const;
    // Puts every plug-in of the table in place, replacing entries of the same name.
    void registerPlugins();

    // `paramAray` is the message's argument array: a TLBPluginArguments, a JSON array, or nothing.
    void synHandleMethodPluginName(const Value& pluginName, const Value& methodName, const Value& paramAray);
    // The method's object answer; nothing when the message reaches no method or the method answers nothing.
    Value synHandleMethodBackPluginName(const Value& pluginName, const Value& methodName, const Value& paramAray);

    const std::map<std::string, Ref<TLFPlugitem>>& plugins() const { return plugins_; }

private:
    Ref<TLFPlugitem> itemFor(const Value& pluginName) const;

    std::map<std::string, Ref<TLFPlugitem>> plugins_;
};
