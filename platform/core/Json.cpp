#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cstdio>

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
        return value.dump();
    }
}

std::optional<Json> parse(const std::string& text)
{
    auto result = Json::parse(text, nullptr, false);
    if (result.is_discarded())
        return std::nullopt;
    return result;
}

}
