/*
 * Routes messages addressed by plug-in name and method name to the module managers.
 * registerPlugins must run first: it turns the fixed rows into items holding live managers, and
 * until then the lookup finds nothing and messages are dropped. A dispatch finds the item, unpacks
 * the argument array and lets the manager, or the base class's static helper, build and run the
 * call. The lock covers the shared instance, not the table inside it.
 */
#include "src/hybrid/bus/TLPluginManager.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

#include <mutex>

namespace {

struct PluginRow {
    const char* name;
    int type;
};

// The modules the bus reaches, in the order the table is built.
constexpr PluginRow pluginRows[] = {
    { "TLFWDTLCommonManager", 0 },
    { "TLFLoginRegisterManager", 0 },
    { "TLFHybridAppPodManager", 1 },
    { "TLMMovieManager", 3 },
    { "TLMAirTicketManager", 2 },
    { "TLMMCManager", 4 },
    { "TLFJRPodManager", 5 },
    { "TLFZXKFPodManager", 6 },
};

std::mutex pluginManagerLock;
Ref<TLPluginManager> pluginManagerInstance; // Guarded by pluginManagerLock.

// A missing argument reads as an empty Value. The empty one is static because a reference is
// returned, which must outlive this call.
const Value& pluginArgumentAt(const Values& arguments, size_t index)
{
    static const Value nothing;
    return index < arguments.size() ? arguments[index] : nothing;
}

// The elements of a message's argument array; a plain JSON array's elements become JSON values.
Values pluginArrayElements(const Value& array)
{
    if (auto arguments = array.objectAs<TLBPluginArguments>())
        return arguments->values;
    Values result;
    if (auto* json = array.json(); json && json->is_array()) {
        // A JSON null becomes a NullMarker rather than being skipped, so later arguments keep
        // their positions: [1, null, "a"] gives three values.
        for (auto& element : *json)
            result.emplace_back(element.is_null() ? Value(NullMarker {}) : Value(element));
    }
    return result;
}

// The manager's shared instance by name, as `[Class singleManager]` gives it.
Ref<NSObject> pluginManagerNamed(const char* name)
{
    auto& registry = ClassRegistry::shared();
    auto* info = registry.find(name);
    if (!info)
        return nullptr;
    // Without a registered shared instance each call creates a new object, so the caller has to
    // keep the one it got.
    if (info->sharedInstance)
        return info->sharedInstance();
    return registry.create(name);
}

}

TULO_REGISTER_CLASS(TLFPlugitem)
TULO_REGISTER_CLASS(TLPluginManager, TULO_SHARED([] { return TLPluginManager::singleManager(); }),
    TULO_METHOD("registerPlugins",
        [](TLPluginManager& self, const Values&) {
            self.registerPlugins();
            return Value();
        }),
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](TLPluginManager& self, const Values& arguments) {
            self.synHandleMethodPluginName(
                pluginArgumentAt(arguments, 0), pluginArgumentAt(arguments, 1), pluginArgumentAt(arguments, 2));
            return Value();
        }),
    TULO_METHOD(
        "synHandleMethodBackPluginName:MethodName:paramAray:", [](TLPluginManager& self, const Values& arguments) {
            return self.synHandleMethodBackPluginName(
                pluginArgumentAt(arguments, 0), pluginArgumentAt(arguments, 1), pluginArgumentAt(arguments, 2));
        }))

Ref<TLPluginManager> TLPluginManager::singleManager()
{
    // The check and the creation share one lock, so two first callers cannot end up with different
    // managers.
    std::lock_guard lock(pluginManagerLock);
    if (!pluginManagerInstance)
        pluginManagerInstance = std::make_shared<TLPluginManager>();
    return pluginManagerInstance;
}

void TLPluginManager::resetForTesting()
{
    // Whoever still holds the old manager keeps its filled table; the next singleManager() gives a
    // new one that needs registerPlugins again.
    std::lock_guard lock(pluginManagerLock);
    pluginManagerInstance = nullptr;
}

// Const, yet not free of effects: each call sends registerSchemes to the managers again, in row
// order, while the returned map is sorted by name. A row whose class is not found still gets an
// item, with a null podManager.
std::map<std::string, Ref<TLFPlugitem>> TLPluginManager::getPlugins() const
{
    std::map<std::string, Ref<TLFPlugitem>> result;
    for (auto& row : pluginRows) {
        auto item = std::make_shared<TLFPlugitem>();
        item->pluginName = row.name;
        item->pluginType = row.type;
        item->podManager = pluginManagerNamed(row.name);
        if (item->podManager)
            item->podManager->performSelector("registerSchemes", {});
        // Reading the key from item here is fine: std::move is a mere cast, and item is emptied
        // only by the assignment itself.
        result[item->pluginName] = std::move(item);
    }
    return result;
}

void TLPluginManager::registerPlugins()
{
    for (auto& [name, item] : getPlugins())
        plugins_[name] = item;
}

Ref<TLFPlugitem> TLPluginManager::itemFor(const Value& pluginName) const
{
    auto* name = pluginName.json();
    if (!name || !name->is_string())
        return nullptr;
    auto found = plugins_.find(name->get<std::string>());
    return found == plugins_.end() ? nullptr : found->second;
}

void TLPluginManager::synHandleMethodPluginName(
    const Value& pluginName, const Value& methodName, const Value& paramAray)
{
    synHandleMethodBackPluginName(pluginName, methodName, paramAray);
}

// Each missing link (unknown plug-in, method name that is not a string, absent manager) ends in an
// empty Value, the same answer as a method that returns nothing, so callers cannot tell these
// apart.
Value TLPluginManager::synHandleMethodBackPluginName(
    const Value& pluginName, const Value& methodName, const Value& paramAray)
{
    auto item = itemFor(pluginName);
    if (!item)
        return {};
    auto* selector = methodName.json();
    if (!selector || !selector->is_string())
        return {};
    if (!item->podManager)
        return {};
    if (auto manager = std::dynamic_pointer_cast<TLFBasePodManager>(item->podManager))
        return manager->synMakeInvocationBackWithClassMethodName(
            selector->get<std::string>(), pluginArrayElements(paramAray));
    // A manager outside the base class is prepared the same way, under its own class name.
    auto message = TLFBasePodManager::prepareMessage(
        *item->podManager, selector->get<std::string>(), pluginArrayElements(paramAray));
    return message ? (*message)() : Value();
}
