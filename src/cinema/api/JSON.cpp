/*
 * Reads typed values from reply dictionaries by key and list elements by index, with a neutral
 * result for whatever is missing. The text and number readers share one rule for absent values,
 * and the others look the key up through jsonFind.
 */
#include "src/cinema/api/JSON.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The pointer leads into the dictionary itself, so it is valid only while that lives unchanged.
const Json* jsonFind(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &*found;
}

}

namespace JSON {

std::string tlfunStringForKey(const Json& dictionary, std::string_view key)
{
    // The platform's own text for a null, sent as a text, is as missing as the null.
    auto text = JsonField::description(dictionary, key, " ");
    return text == "<null>" ? " " : text;
}

double tlfunDoubleForKey(const Json& dictionary, std::string_view key)
{
    auto text = tlfunStringForKey(dictionary, key);
    // strtod reads the leading number, so "12.5元" gives 12.5; the single space for a missing value
    // gives 0.
    return std::strtod(text.c_str(), nullptr);
}

bool tlfunBoolForKey(const Json& dictionary, std::string_view key)
{
    auto* value = jsonFind(dictionary, key);
    if (!value)
        return false;
    auto text = JsonDescription::describe(*value);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // Compared in lower case, so "YES" and "True" count; a 2 does not.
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
    // An empty text counts as absent too, so callers need only test for null.
    return text.empty() || text == "<null>" ? Json() : *value;
}

}

namespace objectAtindex {

Json objectAtIndexOverstep(const Json& array, long long index)
{
    // The sign is checked before the cast to size_t, which would turn -1 into a huge index.
    if (!array.is_array() || index < 0 || index >= static_cast<long long>(array.size()))
        return nullptr;
    return array[static_cast<size_t>(index)];
}

}
