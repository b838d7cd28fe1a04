#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

Value::Value(NullMarker marker)
    : _storage(marker)
{
}

Value::Value(const Json& json)
    : _storage(std::make_shared<const Json>(json))
{
}

Value::Value(Json&& json)
    : _storage(std::make_shared<const Json>(std::move(json)))
{
}

Value::Value(const char* text)
    : Value(Json(text))
{
}

Value::Value(std::string text)
    : Value(Json(std::move(text)))
{
}

Value::Value(int number)
    : Value(Json(number))
{
}

Value::Value(long long number)
    : Value(Json(number))
{
}

Value::Value(double number)
    : Value(Json(number))
{
}

// The two flags are shared: a held Json is never changed, and flags pass through every selector call that shows or
// hides something.
Value::Value(bool flag)
{
    static const auto* yes = new std::shared_ptr<const Json>(std::make_shared<const Json>(true));
    static const auto* no = new std::shared_ptr<const Json>(std::make_shared<const Json>(false));
    _storage = flag ? *yes : *no;
}

Value::Value(Ref<NSObject> object)
{
    if (object)
        _storage = std::move(object);
}

Value::Value(Callback callback)
{
    if (callback)
        _storage = std::move(callback);
}

const Json* Value::json() const&
{
    if (auto* json = std::get_if<std::shared_ptr<const Json>>(&_storage))
        return json->get();
    return nullptr;
}

Json Value::jsonOr(const Json& fallback) const
{
    if (auto* value = json())
        return *value;
    return fallback;
}

Ref<NSObject> Value::object() const
{
    if (auto* object = std::get_if<Ref<NSObject>>(&_storage))
        return *object;
    return nullptr;
}

const Value::Callback* Value::callback() const& { return std::get_if<Callback>(&_storage); }

Value Value::call(const Values& arguments) const
{
    if (auto* function = callback())
        return (*function)(arguments);
    return {};
}

std::string Value::description() const
{
    if (isNothing())
        return "(null)";
    if (isNullMarker())
        return "<null>";
    if (auto* value = json())
        return JsonDescription::describe(*value);
    if (auto value = object())
        return value->description();
    return "<callback>";
}

bool Value::isYes() const
{
    auto* value = json();
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    return value->is_number() && value->get<double>() != 0;
}

const Value& argumentAt(const Values& arguments, size_t index)
{
    static const Value nothing;
    return index < arguments.size() ? arguments[index] : nothing;
}
