#pragma once

// Included only by the .cpp files that register classes: it needs the full JSON header.

#include "platform/core/ClassRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace RegistrationDetail {

template<class T> struct IsRef : std::false_type { };
template<class T> struct IsRef<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template<class T> struct IsRefVector : std::false_type { };
template<class T> struct IsRefVector<std::vector<std::shared_ptr<T>>> : std::true_type {
    using Element = T;
};

template<class Field> constexpr PropertyType propertyTypeOf()
{
    if constexpr (std::is_same_v<Field, std::string> || std::is_same_v<Field, std::optional<std::string>>)
        return PropertyType::String;
    else if constexpr (std::is_same_v<Field, bool>)
        return PropertyType::Bool;
    else if constexpr (std::is_same_v<Field, char> || std::is_same_v<Field, signed char>)
        return PropertyType::Char;
    else if constexpr (std::is_same_v<Field, unsigned char>)
        return PropertyType::UnsignedChar;
    else if constexpr (std::is_same_v<Field, short>)
        return PropertyType::Short;
    else if constexpr (std::is_same_v<Field, unsigned short>)
        return PropertyType::UnsignedShort;
    else if constexpr (std::is_same_v<Field, int>)
        return PropertyType::Int;
    else if constexpr (std::is_same_v<Field, unsigned>)
        return PropertyType::UnsignedInt;
    else if constexpr (std::is_same_v<Field, long> || std::is_same_v<Field, long long>)
        return PropertyType::LongLong;
    else if constexpr (std::is_same_v<Field, unsigned long> || std::is_same_v<Field, unsigned long long>)
        return PropertyType::UnsignedLongLong;
    else if constexpr (std::is_same_v<Field, float>)
        return PropertyType::Float;
    else if constexpr (std::is_same_v<Field, double>)
        return PropertyType::Double;
    else if constexpr (std::is_same_v<Field, Json>)
        return PropertyType::Json;
    else if constexpr (IsRefVector<Field>::value)
        return PropertyType::ModelArray;
    else if constexpr (IsRef<Field>::value)
        return std::is_same_v<typename IsRef<Field>::Element, NSObject> ? PropertyType::Object : PropertyType::Model;
    else
        static_assert(sizeof(Field) == 0, "unsupported property type");
}

inline const char* scalarTypeCode(PropertyType type)
{
    switch (type) {
    case PropertyType::Char: return "c";
    case PropertyType::UnsignedChar: return "C";
    case PropertyType::Short: return "s";
    case PropertyType::UnsignedShort: return "S";
    case PropertyType::Int: return "i";
    case PropertyType::UnsignedInt: return "I";
    case PropertyType::LongLong: return "q";
    case PropertyType::UnsignedLongLong: return "Q";
    case PropertyType::Float: return "f";
    case PropertyType::Double: return "d";
    case PropertyType::Bool: return "B";
    default: return "@";
    }
}

// The owner and field type of a pointer to a data member.
template<class T> struct MemberPointer;
template<class O, class F> struct MemberPointer<F O::*> {
    using Owner = O;
    using Field = F;
};

// Finds one registered field in its object. This small function is all the code a property adds for its
// class; the accessors below are shared by every property of one field type.
template<auto Member> typename MemberPointer<decltype(Member)>::Field& locateField(NSObject& object)
{
    return static_cast<typename MemberPointer<decltype(Member)>::Owner&>(object).*Member;
}

// The accessor of a field: each kind answers only its own getters and setters (the others keep the refusals of
// PropertyAccessor), so a model class's property adds no code beyond its locator.
template<class Field> class FieldAccessorBase : public PropertyAccessor {
public:
    using Locator = Field& (*)(NSObject&);

    explicit FieldAccessorBase(Locator locate)
        : _locate(locate)
    {
    }

protected:
    Field& field(NSObject& object) const { return _locate(object); }
    // The getters read only; the locator is shared with the setters.
    const Field& field(const NSObject& object) const { return _locate(const_cast<NSObject&>(object)); }

private:
    Locator _locate;
};

// Numbers and truth values.
template<class Field> class FieldAccessor final : public FieldAccessorBase<Field> {
    static_assert(std::is_arithmetic_v<Field>);
    using FieldAccessorBase<Field>::field;

public:
    using FieldAccessorBase<Field>::FieldAccessorBase;

    // A value beyond a narrower field's range (3000000000 into an int, -1 into an unsigned one) is held at the
    // field's nearest limit rather than keeping its low bits; a truth value is whether the value is not 0.
    bool setInteger(NSObject& object, long long value) const override
    {
        if constexpr (std::is_same_v<Field, bool>) {
            field(object) = value != 0;
            return true;
        } else if constexpr (std::is_integral_v<Field>) {
            if constexpr (std::is_signed_v<Field>)
                field(object) = static_cast<Field>(
                    std::clamp<long long>(value, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
            else
                field(object) = value < 0
                    ? Field(0)
                    : static_cast<Field>(std::min<unsigned long long>(
                        static_cast<unsigned long long>(value), std::numeric_limits<Field>::max()));
            return true;
        }
        return false;
    }
    bool setUnsigned(NSObject& object, unsigned long long value) const override
    {
        if constexpr (std::is_same_v<Field, bool>) {
            field(object) = value != 0;
            return true;
        } else if constexpr (std::is_integral_v<Field>) {
            field(object) = static_cast<Field>(std::min<unsigned long long>(
                value, static_cast<unsigned long long>(std::numeric_limits<Field>::max())));
            return true;
        }
        return false;
    }
    bool setDouble(NSObject& object, double value) const override
    {
        if constexpr (std::is_floating_point_v<Field>) {
            field(object) = static_cast<Field>(value);
            return true;
        }
        return false;
    }
    std::optional<long long> getInteger(const NSObject& object) const override
    {
        if constexpr (std::is_integral_v<Field>)
            return static_cast<long long>(field(object));
        return std::nullopt;
    }
    std::optional<unsigned long long> getUnsigned(const NSObject& object) const override
    {
        if constexpr (std::is_integral_v<Field>)
            return static_cast<unsigned long long>(field(object));
        return std::nullopt;
    }
    std::optional<double> getDouble(const NSObject& object) const override
    {
        return static_cast<double>(field(object));
    }
};

template<> class FieldAccessor<std::string> final : public FieldAccessorBase<std::string> {
public:
    using FieldAccessorBase::FieldAccessorBase;

    bool setString(NSObject& object, std::string&& value) const override
    {
        field(object) = std::move(value);
        return true;
    }
    std::optional<std::string> getString(const NSObject& object) const override { return field(object); }
};

// A text that may be nil, as a copied text property is before it is set: nil reads as nothing, and the null value
// sets it back to nil.
template<> class FieldAccessor<std::optional<std::string>> final : public FieldAccessorBase<std::optional<std::string>> {
public:
    using FieldAccessorBase::FieldAccessorBase;

    bool setString(NSObject& object, std::string&& value) const override
    {
        field(object) = std::move(value);
        return true;
    }
    bool setObject(NSObject& object, Ref<NSObject> value) const override
    {
        if (value)
            return false;
        field(object).reset();
        return true;
    }
    std::optional<std::string> getString(const NSObject& object) const override { return field(object); }
};

template<> class FieldAccessor<Json> final : public FieldAccessorBase<Json> {
public:
    using FieldAccessorBase::FieldAccessorBase;

    bool setJson(NSObject& object, const Json& value) const override
    {
        field(object) = value;
        return true;
    }
    const Json* getJson(const NSObject& object) const override { return &field(object); }
};

// An object for a field of class Element, or nullptr when it is of another class. Nearly every object is of
// the field's class exactly (the mapper makes them from it), which a type check answers without a dynamic cast.
template<class Element> std::shared_ptr<Element> castToField(Ref<NSObject>&& value)
{
    if (!value)
        return nullptr;
    const NSObject& object = *value;
    if (typeid(object) == typeid(Element))
        return std::static_pointer_cast<Element>(std::move(value));
    return std::dynamic_pointer_cast<Element>(std::move(value));
}

template<class Element> class FieldAccessor<std::shared_ptr<Element>> final
    : public FieldAccessorBase<std::shared_ptr<Element>> {
    using FieldAccessorBase<std::shared_ptr<Element>>::field;

public:
    using FieldAccessorBase<std::shared_ptr<Element>>::FieldAccessorBase;

    bool setObject(NSObject& object, Ref<NSObject> value) const override
    {
        if (!value) {
            field(object) = nullptr;
            return true;
        }
        auto typed = castToField<Element>(std::move(value));
        if (!typed)
            return false;
        field(object) = std::move(typed);
        return true;
    }
    Ref<NSObject> getObject(const NSObject& object) const override
    {
        return std::static_pointer_cast<NSObject>(field(object));
    }
};

template<class Element> class FieldAccessor<std::vector<std::shared_ptr<Element>>> final
    : public FieldAccessorBase<std::vector<std::shared_ptr<Element>>> {
    using FieldAccessorBase<std::vector<std::shared_ptr<Element>>>::field;

public:
    using FieldAccessorBase<std::vector<std::shared_ptr<Element>>>::FieldAccessorBase;

    bool setObjects(NSObject& object, std::vector<Ref<NSObject>>&& values) const override
    {
        std::vector<std::shared_ptr<Element>> result;
        result.reserve(values.size());
        for (auto& value : values) {
            if (auto typed = castToField<Element>(std::move(value)))
                result.push_back(std::move(typed));
        }
        field(object) = std::move(result);
        return true;
    }
    std::optional<std::vector<Ref<NSObject>>> getObjects(const NSObject& object) const override
    {
        std::vector<Ref<NSObject>> result;
        result.reserve(field(object).size());
        for (auto& element : field(object))
            result.push_back(std::static_pointer_cast<NSObject>(element));
        return result;
    }
};

struct ClassMethodItem {
    std::string selector;
    ClassMethod method;
};
struct InstanceMethodItem {
    std::string selector;
    InstanceMethod method;
};
struct SharedInstanceItem {
    std::function<Ref<NSObject>()> accessor;
};

template<class Field>
PropertyInfo fieldProperty(const char* name, typename FieldAccessor<Field>::Locator locate, std::string declaredClass)
{
    PropertyInfo info;
    info.name = name;
    info.type = propertyTypeOf<Field>();
    // A registered accessor lives as long as the process, as the registry does: it is held without a control
    // block, which saves an allocation for each of the thousands of properties registered at start and the
    // counting of references when a property is copied.
    info.accessor = std::shared_ptr<const PropertyAccessor>(
        std::shared_ptr<const PropertyAccessor>(), new FieldAccessor<Field>(locate));
    switch (info.type) {
    case PropertyType::String:
        info.typeCode = "@\"NSString\"";
        break;
    case PropertyType::Model:
        if constexpr (IsRef<Field>::value)
            info.className = IsRef<Field>::Element::staticClassName();
        info.typeCode = "@\"" + info.className + "\"";
        break;
    case PropertyType::ModelArray:
        if constexpr (IsRefVector<Field>::value)
            info.className = IsRefVector<Field>::Element::staticClassName();
        info.typeCode = "@\"NSArray\"";
        break;
    case PropertyType::Object:
    case PropertyType::Json:
        info.className = std::move(declaredClass);
        info.typeCode = info.className.empty() ? "@" : "@\"" + info.className + "\"";
        break;
    default:
        info.typeCode = scalarTypeCode(info.type);
    }
    return info;
}

template<auto Member> PropertyInfo property(const char* name, std::string declaredClass = {})
{
    using Field = typename MemberPointer<decltype(Member)>::Field;
    return fieldProperty<Field>(name, &locateField<Member>, std::move(declaredClass));
}

template<class Owner, class Method> InstanceMethodItem instanceMethod(const char* selector, Method method)
{
    return { selector, [method](NSObject& target, const Values& arguments) -> Value {
                return method(static_cast<Owner&>(target), arguments);
            } };
}

template<class Owner, class Accessor> SharedInstanceItem sharedInstance(Accessor accessor)
{
    return { [accessor]() -> Ref<NSObject> { return std::static_pointer_cast<NSObject>(accessor()); } };
}

// File one item of a registration list into its class, moved: the items are built for this alone.
void fileItem(ClassInfo& info, PropertyInfo property);
void fileItem(ClassInfo& info, ClassMethodItem method);
void fileItem(ClassInfo& info, InstanceMethodItem method);
void fileItem(ClassInfo& info, SharedInstanceItem shared);

// The class's entry with its items, in the order written, made when the class is first looked up. The items are
// taken one by one rather than as a list, which would hold them constant and so be copied into the class.
template<class Owner, class... Items> ClassInfo describeClass(Items&&... items)
{
    ClassInfo info;
    info.name = Owner::staticClassName();
    if constexpr (!std::is_void_v<typename Owner::super>)
        info.superclassName = Owner::super::staticClassName();
    if constexpr (std::is_default_constructible_v<Owner> && !std::is_abstract_v<Owner>)
        info.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<Owner>()); };
    info.properties.reserve((0 + ... + std::is_convertible_v<Items, PropertyInfo>));
    (fileItem(info, std::forward<Items>(items)), ...);
    return info;
}

}

namespace RegistrationDetail {

// True when the class named in TULO_REGISTER_CLASS answers that name itself: a subclass without its own
// TULO_OBJECT answers its parent's, and would register over it.
constexpr bool namesItself(std::string_view written, std::string_view declared)
{
    auto qualifier = written.rfind("::");
    if (qualifier != std::string_view::npos)
        written.remove_prefix(qualifier + 2);
    return written == declared;
}

}

#define TULO_REGISTRATION_CONCAT_INNER(a, b) a##b
#define TULO_REGISTRATION_CONCAT(a, b) TULO_REGISTRATION_CONCAT_INNER(a, b)

// Registers a class with the items that follow: TULO_PROPERTY, TULO_PROPERTY_CLASS, TULO_CLASS_METHOD,
// TULO_METHOD, TULO_SHARED. Use once per class, in its .cpp, at namespace scope.
#define TULO_REGISTER_CLASS(Class, ...)                                                                          \
    static_assert(::RegistrationDetail::namesItself(#Class, Class::staticClassName()),                          \
        "TULO_REGISTER_CLASS(" #Class "): the class lacks its own TULO_OBJECT");                                 \
    namespace {                                                                                                  \
    ::ClassRegistry::Registration TULO_REGISTRATION_CONCAT(tuloRegistered, __COUNTER__) {                        \
        Class::staticClassName(), [] {                                                                           \
            using Self = Class;                                                                                  \
            return ::RegistrationDetail::describeClass<Self>(__VA_ARGS__);                                      \
        }                                                                                                        \
    };                                                                                                           \
    }

// A property in declaration order: the field's C++ type gives its type code.
#define TULO_PROPERTY(field) ::RegistrationDetail::property<&Self::field>(#field)
// A Json or object property whose declared class matters to readers ("NSDictionary", "NSArray", ...).
#define TULO_PROPERTY_CLASS(field, declaredClass) ::RegistrationDetail::property<&Self::field>(#field, declaredClass)
// A class method callable by selector text: `Value(const Values&)`.
#define TULO_CLASS_METHOD(selector, function) ::RegistrationDetail::ClassMethodItem { selector, function }
// An instance method callable by selector text: `Value(Self&, const Values&)`.
#define TULO_METHOD(selector, function) ::RegistrationDetail::instanceMethod<Self>(selector, function)
// The shared instance that class-level calls by name fall back to: a callable answering Ref<Self>.
#define TULO_SHARED(accessor) ::RegistrationDetail::sharedInstance<Self>(accessor)
