#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

// The base of every module manager that the plug-in bus reaches. It turns a selector text and an argument array
// into a call: a class method of the manager's class first, else an instance method of the class's shared
// instance. Bus arguments are read through `argument`, which leaves the null marker and a value of the wrong kind
// empty. Main thread.
class TLFBasePodManager : public NSObject {
    TULO_OBJECT(TLFBasePodManager, NSObject)
public:
    // A prepared bus message: target, selector and arguments bound, sent when called.
    using PreparedMessage = std::function<Value()>;

    // A fresh instance: the base keeps no shared one.
    static Ref<TLFBasePodManager> singleManager();

    // Hook for registering URL schemes when the registry builds the manager's item.
    virtual void registerSchemes() { }

    void synMakeInvocationWithClassMethodName(const std::string& selector, const Values& paramArray);
    // The method's answer; nothing for a method without one or when no message could be prepared.
    Value synMakeInvocationBackWithClassMethodName(const std::string& selector, const Values& paramArray);
    // Nothing when neither the class nor its shared instance answers the selector.
    std::optional<PreparedMessage> getNSInvocationWithClassMethodName(
        const std::string& selector, const Values& paramArray);
    // The same preparation for any manager object, by its class name (the registry's stand-ins included).
    static std::optional<PreparedMessage> prepareMessage(
        NSObject& manager, const std::string& selector, const Values& paramArray);

protected:
    // The per-class shared instance of a manager that keeps one, made on first use under a lock.
    template <class Manager> static Ref<Manager> sharedManagerOf()
    {
        static std::mutex creationLock;
        static Ref<Manager> instance; // Guarded by creationLock.
        std::lock_guard lock(creationLock);
        if (!instance)
            instance = std::make_shared<Manager>();
        return instance;
    }
};

namespace TLFBusArgument {

// A bus argument as text: a text as it is, a number as its description; "" for nothing, the null marker and any
// other kind.
std::string text(const Values& arguments, size_t index);
// A bus argument as an object of the class; nothing for any other kind.
template <class T> Ref<T> object(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].objectAs<T>() : nullptr;
}

}
