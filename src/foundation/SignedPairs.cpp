#include "src/foundation/SignedPairs.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace SignedPairs {

namespace {

    std::string valueText(const Json& value)
    {
        if (value.is_string())
            return value.get<std::string>();
        if (value.is_null())
            return {};
        if (value.is_boolean())
            return value.get<bool>() ? "1" : "0";
        return value.dump();
    }

}

std::string join(const Json& parameters, std::string_view joiner)
{
    if (!parameters.is_object())
        return {};
    std::vector<std::string> keys;
    for (auto& [key, value] : parameters.items())
        keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(),
        [](const std::string& a, const std::string& b) { return Text::caseInsensitiveCompare(a, b) < 0; });
    std::string joined;
    for (auto& key : keys) {
        if (!joined.empty())
            joined += "&";
        joined += key;
        joined += joiner;
        joined += valueText(parameters.at(key));
    }
    return joined;
}

}
