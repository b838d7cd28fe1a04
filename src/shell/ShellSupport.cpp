#include "src/shell/ShellSupport.h"

#include "platform/core/ClassRegistry.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>

namespace ShellSupport {

Value perform(std::string_view className, std::string_view selector, Values arguments)
{
    return ClassRegistry::shared().perform(className, selector, std::move(arguments));
}

Ref<NSObject> make(std::string_view className) { return ClassRegistry::shared().create(className); }

Value performOn(const Ref<NSObject>& object, std::string_view selector, Values arguments)
{
    if (!object || !object->respondsToSelector(selector))
        return {};
    return object->performSelector(selector, std::move(arguments));
}

Ref<NSObject> makeAndPerform(std::string_view className, std::string_view selector, Values arguments)
{
    auto object = make(className);
    performOn(object, selector, std::move(arguments));
    return object;
}

long long integerValue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer())
        return value.get<long long>();
    if (value.is_number_float()) {
        auto number = value.get<double>();
        return std::isfinite(number) ? static_cast<long long>(number) : 0;
    }
    if (!value.is_string())
        return 0;
    auto& text = value.get_ref<const std::string&>();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    bool isNegative = false;
    if (start < text.size() && (text[start] == '-' || text[start] == '+'))
        isNegative = text[start++] == '-';
    long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), magnitude);
    if (error != std::errc())
        return 0;
    return isNegative ? -magnitude : magnitude;
}

bool isYes(const Value& answer) { return answer.isYes(); }

}
