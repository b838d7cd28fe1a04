#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string_view>

namespace JsonDescription {

std::string describe(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "<null>";
    case Json::value_t::boolean:
        return value.get<bool>() ? "1" : "0";
    case Json::value_t::number_integer:
        return std::to_string(value.get<long long>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<unsigned long long>());
    case Json::value_t::number_float: {
        char text[64];
        std::snprintf(text, sizeof(text), "%0.16g", value.get<double>());
        return text;
    }
    case Json::value_t::string:
        return value.get<std::string>();
    default:
        // Text that is not UTF-8 (a reply or cookie in another encoding) is described, not thrown about.
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

bool isNestedDeeperThan(std::string_view text, size_t limit)
{
    size_t depth = 0;
    bool isInString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        char character = text[index];
        if (isInString) {
            if (character == '\\')
                ++index;
            else if (character == '"')
                isInString = false;
            continue;
        }
        if (character == '"') {
            isInString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > limit)
                return true;
        } else if ((character == ']' || character == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::optional<Json> parse(const std::string& text)
{
    // Everything that walks a value (model mapping, writing, comparing) recurses once per level.
    if (isNestedDeeperThan(text, maximumNestingDepth))
        return std::nullopt;
    auto result = Json::parse(text, nullptr, false);
    if (result.is_discarded())
        return std::nullopt;
    return result;
}

}
