#include "src/foundation/TLBExtensionCollection.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace TLBExtension {

Json tlObjectStrForKey(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return "";
    auto found = dictionary.find(key);
    if (found == dictionary.end() || found->is_null())
        return "";
    return *found;
}

void tlSetObject(Json& dictionary, const std::optional<Json>& value, const std::string& key)
{
    if (!value || !(dictionary.is_object() || dictionary.is_null()))
        return;
    dictionary[key] = *value;
}

std::optional<Json> tlJsonSerialization(std::string_view data)
{
    // The platform's reader takes only a dictionary or an array at the top, so a lone value fails like any
    // other text that is not JSON.
    if (auto parsed = TuloJSON::JSONValue(data))
        return parsed;
    if (data.empty() || !Encoding::isValidUtf8(data))
        return std::nullopt;
    // Servers sometimes send a "\u" that starts no valid escape; escaping its backslash keeps it as text.
    if (auto retried = TuloJSON::JSONValue(Text::replaceOccurrences(data, "\\u", "\\\\u")))
        return retried;
    return Json(std::string(data));
}

std::optional<std::string> tlStringSerialization(const Json& value) { return JSONStringWithOption(value, 0); }

}
