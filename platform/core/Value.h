#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

// The platform's null object (NSNull) in argument lists: distinct from "nothing" (nil) and from JSON null.
struct NullMarker {
    bool operator==(const NullMarker&) const = default;
};

// One argument or answer of a call by selector text: nothing, the null marker, a JSON value, an object or a
// callback.
class Value {
public:
    using Callback = std::function<Value(const Values&)>;

    Value() = default;
    Value(NullMarker);
    Value(const Json&);
    Value(Json&&);
    Value(const char*);
    Value(std::string);
    Value(int);
    Value(long long);
    Value(double);
    Value(bool);
    Value(Ref<NSObject>);
    template <class T>
    requires std::is_base_of_v<NSObject, T> Value(Ref<T> object)
        : Value(std::static_pointer_cast<NSObject>(std::move(object)))
    {
    }
    Value(Callback);
    Value(std::nullptr_t) = delete;

    bool isNothing() const { return std::holds_alternative<std::monostate>(_storage); }
    bool isNullMarker() const { return std::holds_alternative<NullMarker>(_storage); }
    bool isJson() const { return std::holds_alternative<std::shared_ptr<const Json>>(_storage); }
    bool isObject() const { return std::holds_alternative<Ref<NSObject>>(_storage); }
    bool isCallback() const { return std::holds_alternative<Callback>(_storage); }

    // The JSON value, or nullptr for any other kind. The pointer lives as long as this value, so a temporary
    // cannot give one out (read a temporary with jsonOr, or hold it first).
    const Json* json() const&;
    const Json* json() const&& = delete;
    // The JSON value, or the given fallback (as JSON null when none) for any other kind.
    Json jsonOr(const Json& fallback) const;
    Ref<NSObject> object() const;
    // A call's yes: JSON true or a non-zero number; anything else (nothing included) is no.
    bool isYes() const;
    template <class T> Ref<T> objectAs() const { return std::dynamic_pointer_cast<T>(object()); }
    // The callback, or nullptr for any other kind; as json(), never from a temporary.
    const Callback* callback() const&;
    const Callback* callback() const&& = delete;
    // Invokes the callback; answers nothing when this value is not a callback.
    Value call(const Values& arguments) const;

    std::string description() const;

private:
    std::variant<std::monostate, NullMarker, std::shared_ptr<const Json>, Ref<NSObject>, Callback> _storage;
};

// The argument at the index, or nothing past the end: a reference into the list (or to one shared nothing), so
// what json() and callback() point to lives as long as the list does.
const Value& argumentAt(const Values& arguments, size_t index);
