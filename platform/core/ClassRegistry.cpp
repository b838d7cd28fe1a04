#include "platform/core/ClassRegistry.h"

#include "platform/core/ThreadCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

bool PropertyInfo::isScalar() const
{
    switch (type) {
    case PropertyType::Object:
    case PropertyType::String:
    case PropertyType::Model:
    case PropertyType::ModelArray:
    case PropertyType::Json:
        return false;
    default:
        return true;
    }
}

const PropertyInfo* ClassInfo::ownProperty(std::string_view propertyName) const
{
    for (auto& property : properties) {
        if (property.name == propertyName)
            return &property;
    }
    return nullptr;
}

namespace {

// The registrations not yet filed, newest first. Set before any static of the program is made, so that classes
// registered at load may come before the registry exists.
constinit std::atomic<ClassRegistry::Registration*> pendingRegistrations { nullptr };
// Moves on whenever a class is filed, added or replaced (under the exclusive lock), so that the superclass chains a
// thread keeps for isSubclass are made again.
constinit std::atomic<std::uint64_t> registryGeneration { 0 };
}

ClassRegistry::Registration::Registration(const char* name, ClassDescriber describe)
    : _name(name)
    , _describe(describe)
    , _next(pendingRegistrations.load(std::memory_order_relaxed))
{
    while (!pendingRegistrations.compare_exchange_weak(
        _next, this, std::memory_order_release, std::memory_order_relaxed)) { }
}

ClassRegistry& ClassRegistry::shared()
{
    static ClassRegistry* registry = new ClassRegistry;
    return *registry;
}

ClassRegistry::ClassRegistry()
{
    // Room for every class the program registers at load, so that filing them never rehashes.
    _classes.reserve(4096);
}

ClassRegistry::Entry& ClassRegistry::addEntry(std::string_view name) const
{
    // One search of the map for each class: thousands register at start.
    auto [slot, added] = _classes.try_emplace(name);
    if (!added) {
        // Replacing the entry would silently drop the first class, while other threads may hold pointers into it.
        std::fprintf(stderr, "tulo: the class name %.*s is registered twice; each class needs its own TULO_OBJECT\n",
            static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return slot->second;
}

void ClassRegistry::fileRegistrationsLocked() const
{
    auto* registration = pendingRegistrations.exchange(nullptr, std::memory_order_acquire);
    if (registration)
        registryGeneration.fetch_add(1, std::memory_order_release);
    for (; registration; registration = registration->_next)
        addEntry(registration->_name).describe = registration->_describe;
}

std::shared_lock<std::shared_mutex> ClassRegistry::lookupLock() const
{
    if (pendingRegistrations.load(std::memory_order_acquire)) {
        std::unique_lock lock(_mutex);
        fileRegistrationsLocked();
    }
    return std::shared_lock(_mutex);
}

void ClassRegistry::add(ClassInfo info)
{
    auto whole = std::make_unique<ClassInfo>(std::move(info));
    std::unique_lock lock(_mutex);
    fileRegistrationsLocked();
    addEntry(whole->name).info = std::move(whole);
    registryGeneration.fetch_add(1, std::memory_order_release);
}

void ClassRegistry::replaceForTesting(ClassInfo info)
{
    auto whole = std::make_unique<ClassInfo>(std::move(info));
    std::unique_lock lock(_mutex);
    fileRegistrationsLocked();
    registryGeneration.fetch_add(1, std::memory_order_release);
    auto found = _classes.find(std::string_view(whole->name));
    if (found == _classes.end()) {
        addEntry(whole->name).info = std::move(whole);
        return;
    }
    // The key may be the replaced entry's own name: it stays valid in _replaced.
    auto& entry = found->second;
    std::call_once(entry.described, [&] {});
    if (entry.info)
        _replaced.push_back(std::move(entry.info));
    entry.info = std::move(whole);
}

const ClassInfo* ClassRegistry::findLocked(std::string_view name) const
{
    auto found = _classes.find(name);
    if (found == _classes.end())
        return nullptr;
    auto& entry = found->second;
    std::call_once(entry.described, [&] {
        if (!entry.info && entry.describe)
            entry.info = std::make_unique<ClassInfo>(entry.describe());
    });
    return entry.info.get();
}

const ClassInfo* ClassRegistry::find(std::string_view name) const
{
    auto lock = lookupLock();
    return findLocked(name);
}

const ClassInfo* ClassRegistry::superclassOf(const ClassInfo& info) const
{
    if (info.superclassName.empty())
        return nullptr;
    return find(info.superclassName);
}

Ref<NSObject> ClassRegistry::create(std::string_view name) const
{
    std::function<Ref<NSObject>()> factory;
    {
        auto lock = lookupLock();
        auto* info = findLocked(name);
        if (!info || !info->factory)
            return nullptr;
        factory = info->factory;
    }
    return factory();
}

std::vector<std::string> ClassRegistry::classNames() const
{
    auto lock = lookupLock();
    std::vector<std::string> names;
    names.reserve(_classes.size());
    for (auto& [name, entry] : _classes)
        names.emplace_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

bool ClassRegistry::isSubclass(std::string_view name, std::string_view ancestor) const
{
    // Asked for every view a screen's walk looks at (isKindOfClass): each thread keeps the chain of each class it
    // asked about, so that a question is one look-up and a few comparisons, without the lock or a look-up per step.
    // The names in a chain live as long as the registry: entries are never removed and replaced ones are kept.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    struct Chains {
        std::uint64_t generation { ~std::uint64_t { 0 } };
        std::unordered_map<std::string, std::vector<std::string_view>, NameHash, std::equal_to<>> byName;
    };
    auto* cache = threadCache<Chains>();
    if (!cache) {
        // The thread's cache has ended (statics ending after it still ask): walk the chain as it stands.
        auto lock = lookupLock();
        std::string_view current = name;
        for (int depth = 0; depth < 64 && !current.empty(); ++depth) {
            if (current == ancestor)
                return true;
            auto* info = findLocked(current);
            if (!info)
                break;
            current = info->superclassName;
        }
        return false;
    }
    auto& chains = *cache;
    if (pendingRegistrations.load(std::memory_order_acquire))
        (void)lookupLock();
    auto generation = registryGeneration.load(std::memory_order_acquire);
    if (chains.generation != generation) {
        chains.byName.clear();
        chains.generation = generation;
    }
    auto found = chains.byName.find(name);
    if (found == chains.byName.end()) {
        auto lock = lookupLock();
        // The chain is made under the lock of the generation read above or a later one: a change after the read
        // moves the generation on again, and the next question makes the chain anew.
        found = chains.byName.emplace(std::string(name), std::vector<std::string_view>()).first;
        // The chain's first name is the kept key, not the caller's text. The depth bound guards against a cycle
        // made by a mistaken registration.
        auto& chain = found->second;
        std::string_view current = found->first;
        for (int depth = 0; depth < 64 && !current.empty(); ++depth) {
            chain.push_back(current);
            auto* info = findLocked(current);
            if (!info)
                break;
            current = info->superclassName;
        }
    }
    const auto& chain = found->second;
    return std::find(chain.begin(), chain.end(), ancestor) != chain.end();
}

const PropertyInfo* ClassRegistry::findProperty(std::string_view className, std::string_view propertyName) const
{
    auto lock = lookupLock();
    auto* info = findLocked(className);
    for (int depth = 0; info && depth < 64; ++depth) {
        if (auto* property = info->ownProperty(propertyName))
            return property;
        info = findLocked(info->superclassName);
    }
    return nullptr;
}

std::vector<const PropertyInfo*> ClassRegistry::allProperties(std::string_view className) const
{
    auto lock = lookupLock();
    std::vector<const ClassInfo*> chain;
    auto* info = findLocked(className);
    for (int depth = 0; info && depth < 64; ++depth) {
        chain.push_back(info);
        info = findLocked(info->superclassName);
    }
    std::vector<const PropertyInfo*> result;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        for (auto& property : (*level)->properties)
            result.push_back(&property);
    }
    return result;
}

size_t ClassRegistry::argumentCount(std::string_view selector)
{
    return static_cast<size_t>(std::count(selector.begin(), selector.end(), ':'));
}

namespace {

void padArguments(std::string_view selector, Values& arguments)
{
    auto count = ClassRegistry::argumentCount(selector);
    while (arguments.size() < count)
        arguments.emplace_back(NullMarker {});
}

}

bool ClassRegistry::respondsToClassCall(std::string_view className, std::string_view selector) const
{
    auto lock = lookupLock();
    for (auto* info = findLocked(className); info; info = findLocked(info->superclassName)) {
        if (info->classMethods.count(selector))
            return true;
    }
    auto* info = findLocked(className);
    if (!info || !info->sharedInstance)
        return false;
    for (; info; info = findLocked(info->superclassName)) {
        if (info->instanceMethods.count(selector))
            return true;
    }
    return false;
}

Value ClassRegistry::perform(std::string_view className, std::string_view selector, Values arguments) const
{
    padArguments(selector, arguments);
    ClassMethod classMethod;
    std::function<Ref<NSObject>()> sharedInstance;
    {
        auto lock = lookupLock();
        for (auto* info = findLocked(className); info && !classMethod; info = findLocked(info->superclassName)) {
            auto found = info->classMethods.find(selector);
            if (found != info->classMethods.end())
                classMethod = found->second;
        }
        if (!classMethod) {
            if (auto* info = findLocked(className))
                sharedInstance = info->sharedInstance;
        }
    }
    if (classMethod)
        return classMethod(arguments);
    if (!sharedInstance)
        return {};
    auto instance = sharedInstance();
    if (!instance)
        return {};
    return performOn(*instance, selector, std::move(arguments));
}

const InstanceMethod* ClassRegistry::findInstanceMethod(std::string_view className, std::string_view selector) const
{
    auto lock = lookupLock();
    for (auto* info = findLocked(className); info; info = findLocked(info->superclassName)) {
        auto found = info->instanceMethods.find(selector);
        if (found != info->instanceMethods.end())
            return &found->second;
    }
    return nullptr;
}

Value ClassRegistry::performOn(NSObject& target, std::string_view selector, Values arguments) const
{
    auto* method = findInstanceMethod(target.className(), selector);
    if (!method)
        return {};
    padArguments(selector, arguments);
    // Keep the target alive for the call: the method may drop its last other owner.
    auto protectedTarget = target.weak_from_this().lock();
    return (*method)(target, arguments);
}
