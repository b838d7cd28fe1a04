/*
 * Sets object keys by name and reads the first argument of calls made by name, with a fallback
 * where there is none.
 */
#include "src/foundation/NamedSetters.h"

#include "platform/core/Log.h"
#include "platform/core/NSObject.h"

#include <nlohmann/json.hpp>

namespace NamedSetters {

bool setKey(NSObject& object, std::string_view key, const Value& value)
{
    if (object.setValueForKey(key, value))
        return true;
    // Only the class and key are logged, not the value.
    Log::error(std::string(object.className()) + " does not take the key \"" + std::string(key) + "\"");
    return false;
}

std::string firstText(const Values& arguments)
{
    auto* value = arguments.empty() ? nullptr : arguments[0].json();
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

Json firstList(const Values& arguments)
{
    return arguments.empty() ? Json::array() : arguments[0].jsonOr(Json::array());
}

}
