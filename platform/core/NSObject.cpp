/*
 * Answers questions about an object and reaches its methods and properties by name, looking up the
 * text of className() in the shared ClassRegistry. As className() is virtual, these base-class
 * methods work on the object's own class and not on NSObject. setValueForKey turns a loosely typed
 * Value into the property's registered type and passes it to the property's accessor; valueForKey
 * takes the same way back. Nothing is cached here, so each call does its own lookup.
 */
#include "platform/core/NSObject.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSArray.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"

#include <cctype>
#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(NSObject)

NSObject::~NSObject() = default;

const ClassInfo* NSObject::classInfo() const
{
    return ClassRegistry::shared().find(className());
}

bool NSObject::isKindOfClass(std::string_view name) const
{
    return ClassRegistry::shared().isSubclass(className(), name);
}

bool NSObject::isMemberOfClass(std::string_view name) const
{
    // Compares the object's own class name alone, so an instance of a subclass answers false here
    // even where isKindOfClass answers true.
    return name == className();
}

std::string NSObject::description() const
{
    char address[32];
    // snprintf cuts the text at the buffer's size, terminator included, so an address can't
    // overrun it.
    std::snprintf(address, sizeof(address), "%p", static_cast<const void*>(this));
    return std::string("<") + className() + ": " + address + ">";
}

bool NSObject::respondsToSelector(std::string_view selector) const
{
    return ClassRegistry::shared().findInstanceMethod(className(), selector);
}

Value NSObject::performSelector(std::string_view selector, Values arguments)
{
    return ClassRegistry::shared().performOn(*this, selector, std::move(arguments));
}

bool NSObject::setValueForKey(std::string_view key, const Value& value)
{
    auto* property = ClassRegistry::shared().findProperty(className(), key);
    if (!property) {
        // As key-value coding does, a registered setter stands for the property (a block, which no property holds).
        if (key.empty())
            return false;
        // "title" becomes "setTitle:". Index 3 is the key's first letter, which exists because an
        // empty key has already returned. The cast to unsigned char is needed as toupper is
        // undefined for negative char values.
        std::string setter = "set" + std::string(key) + ":";
        setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
        if (!respondsToSelector(setter))
            return false;
        // The setter's own result is dropped: true says only that a setter was registered and
        // called.
        performSelector(setter, { value });
        return true;
    }
    auto& accessor = *property->accessor;
    // An array is unpacked into its elements only for a ModelArray property; for another type it
    // goes on to setObject as one object.
    if (auto list = value.objectAs<NSArray>(); list && property->type == PropertyType::ModelArray) {
        auto objects = list->objects();
        return accessor.setObjects(*this, std::move(objects));
    }
    if (value.isObject())
        return accessor.setObject(*this, value.object());
    // Nothing and the null marker both clear the property: a Json property gets a null Json, the
    // others are handed a null object.
    if (value.isNothing() || value.isNullMarker()) {
        if (property->type == PropertyType::Json)
            return accessor.setJson(*this, Json());
        return accessor.setObject(*this, nullptr);
    }
    auto* json = value.json();
    if (!json)
        return false;
    switch (property->type) {
    case PropertyType::String:
        if (json->is_string())
            return accessor.setString(*this, json->get<std::string>());
        // A number, boolean or other non-string given to a String property is stored as its text
        // and not refused.
        return accessor.setString(*this, JsonDescription::describe(*json));
    case PropertyType::Json:
        return accessor.setJson(*this, *json);
    case PropertyType::Float:
    case PropertyType::Double:
        if (json->is_number() || json->is_boolean())
            return accessor.setDouble(*this, json->is_boolean() ? double(json->get<bool>()) : json->get<double>());
        return false;
    case PropertyType::UnsignedChar:
    case PropertyType::UnsignedShort:
    case PropertyType::UnsignedInt:
    case PropertyType::UnsignedLongLong:
        // A non-negative integer is set unsigned, so 18446744073709551615 keeps its value.
        // Booleans, negative integers and fractions fall through to the shared integer handling
        // below.
        if (json->is_number_unsigned())
            return accessor.setUnsigned(*this, json->get<unsigned long long>());
        [[fallthrough]];
    case PropertyType::Char:
    case PropertyType::Short:
    case PropertyType::Int:
    case PropertyType::LongLong:
    case PropertyType::Bool:
        if (json->is_boolean())
            return accessor.setInteger(*this, json->get<bool>() ? 1 : 0);
        if (json->is_number_float()) {
            // A fraction is cut toward zero; a value no 64-bit integer holds (infinite, not a number, out of
            // range, as 1e30 from a reply) leaves the property as it was.
            double truncated = std::trunc(json->get<double>());
            // The bounds are -2^63 and 2^63, both exact as doubles. The upper one is excluded
            // because 2^63 itself doesn't fit a signed 64-bit integer. Not-a-number fails both
            // comparisons.
            if (truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0)
                return accessor.setInteger(*this, static_cast<long long>(truncated));
            bool isUnsigned = property->type == PropertyType::UnsignedChar
                || property->type == PropertyType::UnsignedShort || property->type == PropertyType::UnsignedInt
                || property->type == PropertyType::UnsignedLongLong;
            // Extends the range for unsigned properties up to 2^64: 1e19 is too large for the
            // signed branch but is stored here.
            if (isUnsigned && truncated >= 0 && truncated < 18446744073709551616.0)
                return accessor.setUnsigned(*this, static_cast<unsigned long long>(truncated));
            return false;
        }
        if (json->is_number())
            return accessor.setInteger(*this, JsonNumber::integerOr<long long>(*json, 0LL));
        return false;
    // Plain JSON can't stand for an object, so these properties stay as they were.
    case PropertyType::Object:
    case PropertyType::Model:
    case PropertyType::ModelArray:
        return false;
    }
    return false;
}

Value NSObject::valueForKey(std::string_view key) const
{
    auto* property = ClassRegistry::shared().findProperty(className(), key);
    if (!property)
        return {};
    auto& accessor = *property->accessor;
    // An accessor that only takes values (a recording one) reads back as nothing.
    auto valueOf = [](const auto& read) { return read ? Value(*read) : Value(); };
    switch (property->type) {
    case PropertyType::String:
        return valueOf(accessor.getString(*this));
    case PropertyType::Json: {
        auto* json = accessor.getJson(*this);
        return json ? Value(*json) : Value();
    }
    case PropertyType::Float:
    case PropertyType::Double:
        return valueOf(accessor.getDouble(*this));
    case PropertyType::Bool: {
        // The flag travels as an integer but is given back as a boolean, so 1 reads as true and
        // not as a number.
        auto flag = accessor.getInteger(*this);
        return flag ? Value(*flag != 0) : Value();
    }
    case PropertyType::UnsignedChar:
    case PropertyType::UnsignedShort:
    case PropertyType::UnsignedInt:
    case PropertyType::UnsignedLongLong: {
        auto number = accessor.getUnsigned(*this);
        return number ? Value(Json(*number)) : Value();
    }
    case PropertyType::Char:
    case PropertyType::Short:
    case PropertyType::Int:
    case PropertyType::LongLong:
        return valueOf(accessor.getInteger(*this));
    case PropertyType::Object:
    case PropertyType::Model:
        if (auto object = accessor.getObject(*this))
            return Value(std::move(object));
        return {};
    case PropertyType::ModelArray:
        return {};
    }
    return {};
}
