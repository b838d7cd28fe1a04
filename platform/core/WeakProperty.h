#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <string>

// A registered object property held weakly (a delegate set by name through setValueForKey), for the registration
// list of a class: TULO_WEAK_PROPERTY(delegate) with `WeakRef<NSObject> delegate;`.
namespace RegistrationDetail {

template <class Owner> class WeakObjectAccessor final : public PropertyAccessor {
public:
    explicit WeakObjectAccessor(WeakRef<NSObject> Owner::*member)
        : _member(member)
    {
    }

    bool setObject(NSObject& object, Ref<NSObject> value) const override
    {
        static_cast<Owner&>(object).*_member = value;
        return true;
    }
    Ref<NSObject> getObject(const NSObject& object) const override
    {
        return (static_cast<const Owner&>(object).*_member).lock();
    }

private:
    WeakRef<NSObject> Owner::*_member;
};

template <class Owner> PropertyInfo weakObjectProperty(const char* name, WeakRef<NSObject> Owner::*member)
{
    PropertyInfo info;
    info.name = name;
    info.type = PropertyType::Object;
    info.typeCode = "@";
    info.accessor = std::make_shared<WeakObjectAccessor<Owner>>(member);
    return info;
}

}

#define TULO_WEAK_PROPERTY(field) ::RegistrationDetail::weakObjectProperty<Self>(#field, &Self::field)
