#include "src/foundation/ReplyId.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ReplyId {

namespace {

    // Beyond 2^53 a double no longer holds every integer, so its digits would name another id.
    constexpr double largestExactDouble = 9007199254740992.0;

    bool isBlank(const std::string& text)
    {
        return std::all_of(text.begin(), text.end(), [](unsigned char character) {
            return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\v'
                || character == '\f';
        });
    }

}

std::optional<std::string> idText(const Json& value)
{
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (isBlank(text))
            return std::nullopt;
        return text;
    }
    if (value.is_number_unsigned())
        return std::to_string(value.get<unsigned long long>());
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > largestExactDouble)
            return std::nullopt;
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.0f", number);
        return std::string(digits);
    }
    return std::nullopt;
}

std::optional<std::string> idOf(const Json& reply, std::string_view key)
{
    if (!reply.is_object())
        return std::nullopt;
    auto found = reply.find(key);
    if (found == reply.end())
        return std::nullopt;
    return idText(*found);
}

}
