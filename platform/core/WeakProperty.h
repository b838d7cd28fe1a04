#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <string>

// A registered object property held weakly (a delegate set by name through setValueForKey), for the registration
// list of a class: TULO_WEAK_PROPERTY(delegate) with `WeakRef<NSObject> delegate;`.
namespace RegistrationDetail {

class WeakObjectAccessor final : public PropertyAccessor {
public:
    using Locator = WeakRef<NSObject>& (*)(NSObject&);

    explicit WeakObjectAccessor(Locator locate)
        : _locate(locate)
    {
    }

    bool setObject(NSObject& object, Ref<NSObject> value) const override
    {
        _locate(object) = value;
        return true;
    }
    Ref<NSObject> getObject(const NSObject& object) const override
    {
        return _locate(const_cast<NSObject&>(object)).lock();
    }

private:
    Locator _locate;
};

template <class T> struct WeakFieldOwner;
template <class O> struct WeakFieldOwner<WeakRef<NSObject> O::*> {
    using Owner = O;
};

// Finds one weak field in its object: the only code a weak property adds for its class.
template <auto Member> WeakRef<NSObject>& locateWeakField(NSObject& object)
{
    return static_cast<typename WeakFieldOwner<decltype(Member)>::Owner&>(object).*Member;
}

inline PropertyInfo weakObjectProperty(const char* name, WeakObjectAccessor::Locator locate)
{
    PropertyInfo info;
    info.name = name;
    info.type = PropertyType::Object;
    info.typeCode = "@";
    info.accessor = std::make_shared<WeakObjectAccessor>(locate);
    return info;
}

}

#define TULO_WEAK_PROPERTY(field)                                                                                \
    ::RegistrationDetail::weakObjectProperty(#field, &::RegistrationDetail::locateWeakField<&Self::field>)
