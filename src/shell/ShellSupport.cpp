#include "src/shell/ShellSupport.h"

#include "platform/core/ClassRegistry.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <limits>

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
    if (value.is_number())
        return JsonNumber::integerOr<long long>(value, 0);
    if (!value.is_string())
        return 0;
    auto& text = value.get_ref<const std::string&>();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    bool isNegative = false;
    if (start < text.size() && (text[start] == '-' || text[start] == '+'))
        isNegative = text[start++] == '-';
    // One sign only: the digits are read as a magnitude, so that no text reaches the negation of the lowest value.
    if (start == text.size() || !std::isdigit(static_cast<unsigned char>(text[start])))
        return 0;
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), magnitude);
    constexpr auto largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (error == std::errc::result_out_of_range || magnitude > largest)
        return isNegative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return isNegative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

bool isYes(const Value& answer) { return answer.isYes(); }

}
