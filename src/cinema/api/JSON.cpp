#include "src/cinema/api/JSON.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

const Json* jsonFind(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &*found;
}

bool jsonIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}

namespace JSON {

std::string tlfunStringForKey(const Json& dictionary, std::string_view key)
{
    constexpr const char* missing = " ";
    auto* value = jsonFind(dictionary, key);
    if (!value || value->is_null())
        return missing;
    auto text = JsonDescription::describe(*value);
    return text == "<null>" ? missing : text;
}

long long tlfunLongForKey(const Json& dictionary, std::string_view key)
{
    auto text = tlfunStringForKey(dictionary, key);
    size_t at = 0;
    while (at < text.size() && jsonIsBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // Accumulated as a negative number, whose range holds the lowest limit too.
    constexpr long long lowest = std::numeric_limits<long long>::min();
    long long value = 0;
    bool saturated = false;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        int digit = text[at] - '0';
        if (saturated)
            continue;
        if (value < (lowest + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated)
        return negative ? lowest : std::numeric_limits<long long>::max();
    if (negative)
        return value;
    return value == lowest ? std::numeric_limits<long long>::max() : -value;
}

int32_t tlfunIntForKey(const Json& dictionary, std::string_view key)
{
    auto value = tlfunLongForKey(dictionary, key);
    return static_cast<int32_t>(
        std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

double tlfunDoubleForKey(const Json& dictionary, std::string_view key)
{
    auto text = tlfunStringForKey(dictionary, key);
    return std::strtod(text.c_str(), nullptr);
}

bool tlfunBoolForKey(const Json& dictionary, std::string_view key)
{
    auto* value = jsonFind(dictionary, key);
    if (!value)
        return false;
    auto text = JsonDescription::describe(*value);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "1" || text == "true" || text == "yes";
}

Json tlfunArrayForKey(const Json& dictionary, std::string_view key)
{
    auto* value = jsonFind(dictionary, key);
    return value && value->is_array() ? *value : Json();
}

Json tlfunObjectForKeyIgnoreNull(const Json& dictionary, std::string_view key)
{
    auto* value = jsonFind(dictionary, key);
    if (!value || value->is_null())
        return nullptr;
    auto text = JsonDescription::describe(*value);
    return text.empty() || text == "<null>" ? Json() : *value;
}

}

namespace objectAtindex {

Json objectAtIndexOverstep(const Json& array, long long index)
{
    if (!array.is_array() || index < 0 || index >= static_cast<long long>(array.size()))
        return nullptr;
    return array[static_cast<size_t>(index)];
}

}
