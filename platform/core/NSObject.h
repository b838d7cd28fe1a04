#pragma once

#include "platform/core/CachedCast.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

template<class T> using Ref = std::shared_ptr<T>;
template<class T> using WeakRef = std::weak_ptr<T>;

class ClassInfo;
class Value;
using Values = std::vector<Value>;

// Names a class and its superclass for the class registry. Put it first in the body of every class that
// derives from NSObject; register the class with TULO_REGISTER_CLASS in its .cpp (platform/core/Registration.h).
#define TULO_OBJECT(ClassName, SuperName)                                                                        \
public:                                                                                                          \
    using super = SuperName;                                                                                     \
    static constexpr const char* staticClassName() { return #ClassName; }                                       \
    const char* className() const override { return #ClassName; }                                               \
                                                                                                                 \
private:

// The root of every object with identity. Objects live in Ref<T> (std::make_shared), never on the stack or by
// value, so that weak references work; they cannot be copied.
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    using super = void;
    static constexpr const char* staticClassName() { return "NSObject"; }

    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject();

    virtual const char* className() const { return "NSObject"; }
    // The registry entry of this object's class; nullptr when the class was never registered.
    const ClassInfo* classInfo() const;
    // True when this object's class is `name` or inherits from it, by the registry's superclass chain.
    bool isKindOfClass(std::string_view name) const;
    bool isMemberOfClass(std::string_view name) const;
    virtual std::string description() const;

    // Calls by selector text through the registry's instance methods of this class and its superclasses.
    bool respondsToSelector(std::string_view selector) const;
    Value performSelector(std::string_view selector, Values arguments);

    // Key-value access through the registered properties; set falls back to a registered "setKey:" selector
    // when no property has the key. An unknown key is ignored (set answers false, get answers nothing).
    bool setValueForKey(std::string_view key, const Value& value);
    Value valueForKey(std::string_view key) const;

    template<class T = NSObject> Ref<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
    template<class T = NSObject> Ref<const T> self() const
    {
        return std::static_pointer_cast<const T>(shared_from_this());
    }
    template<class T = NSObject> WeakRef<T> weakSelf() { return self<T>(); }
};

// Cast helper for objects held by a base reference; answers nullptr when the object is of another class. The
// answer is kept per class, as these casts repeat (CachedCast.h).
template<class T, class U> Ref<T> dynamicCast(const Ref<U>& object)
{
    return cachedDynamicPointerCast<T>(object);
}
