/*
 * Turns a selector text and an argument array into a callable bound to its method. Both sending
 * methods prepare the message through getNSInvocationWithClassMethodName and run it at once; they
 * differ only in whether the answer is passed back. The text reader at the end spares registered
 * methods their own checks of index and kind.
 */
#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFBasePodManager, TULO_SHARED([] { return TLFBasePodManager::singleManager(); }),
    TULO_METHOD("registerSchemes", [](TLFBasePodManager& self, const Values&) {
        self.registerSchemes();
        return Value();
    }))

Ref<TLFBasePodManager> TLFBasePodManager::singleManager() { return std::make_shared<TLFBasePodManager>(); }

void TLFBasePodManager::synMakeInvocationWithClassMethodName(const std::string& selector, const Values& paramArray)
{
    // An unanswered selector is dropped silently here.
    if (auto message = getNSInvocationWithClassMethodName(selector, paramArray))
        (*message)();
}

Value TLFBasePodManager::synMakeInvocationBackWithClassMethodName(const std::string& selector, const Values& paramArray)
{
    auto message = getNSInvocationWithClassMethodName(selector, paramArray);
    return message ? (*message)() : Value();
}

std::optional<TLFBasePodManager::PreparedMessage> TLFBasePodManager::getNSInvocationWithClassMethodName(
    const std::string& selector, const Values& paramArray)
{
    return prepareMessage(*this, selector, paramArray);
}

std::optional<TLFBasePodManager::PreparedMessage> TLFBasePodManager::prepareMessage(
    NSObject& manager, const std::string& selector, const Values& paramArray)
{
    if (selector.empty())
        return std::nullopt;
    // One argument per colon, in order; the null marker leaves its argument empty, as a missing one is.
    Values arguments(ClassRegistry::argumentCount(selector));
    // For a selector with two colons, a third value is ignored, and a single value leaves the
    // second argument empty.
    for (size_t index = 0; index < arguments.size() && index < paramArray.size(); ++index) {
        if (!paramArray[index].isNullMarker())
            arguments[index] = paramArray[index];
    }
    auto& registry = ClassRegistry::shared();
    // The search climbs from the manager's own class, so a subclass entry hides an inherited one.
    // It finishes before instance methods are tried, so even an inherited class method wins over
    // the subclass's own instance method.
    for (auto* info = registry.find(manager.className()); info; info = registry.superclassOf(*info)) {
        auto found = info->classMethods.find(selector);
        if (found != info->classMethods.end()) {
            // Method and arguments are held by the closure, so the message can be sent after
            // paramArray is gone.
            return [method = found->second, arguments = std::move(arguments)] { return method(arguments); };
        }
    }
    auto* method = registry.findInstanceMethod(manager.className(), selector);
    if (!method)
        return std::nullopt;
    Ref<NSObject> target;
    // The shared instance, when the class has one registered, receives the message in place of the
    // manager passed in.
    if (auto* info = registry.find(manager.className()); info && info->sharedInstance)
        target = info->sharedInstance();
    if (!target)
        target = manager.self();
    return [method = *method, target = std::move(target), arguments = std::move(arguments)] {
        return method(*target, arguments);
    };
}

namespace TLFBusArgument {

std::string text(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return {};
    auto* json = arguments[index].json();
    if (!json)
        return {};
    // The JSON library counts a boolean as neither text nor number, so true gives "".
    if (json->is_string())
        return json->get<std::string>();
    if (json->is_number())
        return arguments[index].description();
    return {};
}

}
