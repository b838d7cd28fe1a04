/*
 * Reads texts and lists from reply dictionaries, answering a missing or unsuitable value with a
 * fixed stand-by instead of throwing.
 */
#include "src/cinema/JSON.h"

#include <nlohmann/json.hpp>

namespace JSON {

std::string tlfunStringForKey(const Json& dictionary, std::string_view key)
{
    constexpr const char* missing = " ";
    if (!dictionary.is_object())
        return missing;
    auto found = dictionary.find(key);
    if (found == dictionary.end() || found->is_null())
        return missing;
    // Numbers and other non-text values become text here too, so callers need no type test of
    // their own.
    auto text = JsonDescription::describe(*found);
    return text == "<null>" ? missing : text;
}

Json tlfunArrayForKey(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_array() ? *found : Json();
}

}
