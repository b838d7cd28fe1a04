/*
 * Builds the text to be signed from a parameter dictionary. orderedKeys settles the key order,
 * valueText renders each value, and join puts them together, so {"b": true, "A": "x"} with the
 * joiner "=" gives "A=x&b=1".
 */
#include "src/foundation/SignedPairs.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace SignedPairs {

namespace {

    std::string valueText(const Json& value)
    {
        // Taken raw, because JSON text would put quotes round it.
        if (value.is_string())
            return value.get<std::string>();
        if (value.is_null())
            return {};
        if (value.is_boolean())
            return value.get<bool>() ? "1" : "0";
        return JsonDescription::jsonText(value);
    }

}

std::vector<std::string> orderedKeys(const Json& parameters)
{
    std::vector<std::string> keys;
    if (!parameters.is_object())
        return keys;
    for (auto& [key, value] : parameters.items())
        keys.push_back(key);
    // Stable over the dictionary's byte order, so the text is the same on every run.
    std::stable_sort(keys.begin(), keys.end(),
        [](const std::string& a, const std::string& b) { return Text::caseInsensitiveCompare(a, b) < 0; });
    return keys;
}

std::string join(const Json& parameters, std::string_view joiner)
{
    std::string joined;
    // Anything but a dictionary gives no keys, so at() is not reached and the result is empty.
    for (auto& key : orderedKeys(parameters)) {
        if (!joined.empty())
            joined += "&";
        joined += key;
        joined += joiner;
        joined += valueText(parameters.at(key));
    }
    return joined;
}

}
