/*
 * Looks up an app URL scheme in the main bundle's property list, checking each level's JSON type
 * before reading it.
 */
#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

std::optional<std::string> shareURLSchemeNamed(const std::string& name)
{
    auto types = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleURLTypes");
    if (!types.is_array())
        return std::nullopt;
    for (auto& type : types) {
        if (!type.is_object() || type.value("CFBundleURLName", Json()) != name)
            continue;
        auto schemes = type.value("CFBundleURLSchemes", Json());
        if (schemes.is_array() && !schemes.empty() && schemes[0].is_string())
            return schemes[0].get<std::string>();
        // The first type of that name decides: without a usable scheme there, later ones are not
        // tried.
        return std::nullopt;
    }
    return std::nullopt;
}
