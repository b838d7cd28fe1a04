/*
 * Picks configuration texts from the main bundle according to the environment label stored in the
 * user defaults, with the production setting as the fallback.
 */
#include "src/network/ServiceHosts.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace ServiceHosts {

Environment currentEnvironment()
{
    static constexpr std::array<std::pair<std::string_view, Environment>, 4> labels { {
        { "生产", Environment::Production },
        { "预生产", Environment::PreProduction },
        { "UAT", Environment::UAT },
        { "SIT", Environment::SIT },
    } };
    auto stored = TLBTool::getNSUserDefaultsValueForKey("environment");
    if (!stored.is_string())
        return Environment::Unrecognised;
    const auto& text = stored.get_ref<const std::string&>();
    for (const auto& [label, environment] : labels) {
        // Matching the beginning lets a label carry a suffix: "UAT2" gives UAT. It also keeps
        // "预生产" apart from "生产", which it contains but does not start with.
        if (text.starts_with(label))
            return environment;
    }
    return Environment::Unrecognised;
}

std::string setting(std::string_view name)
{
    auto value = NSBundle::mainBundle()->setting(std::string(name));
    // A missing setting and one that is not text both come back as an empty string.
    return value.is_string() ? std::move(value.get_ref<std::string&>()) : std::string();
}

std::string settingForEnvironment(std::string_view prefix)
{
    const char* suffix = "production";
    switch (currentEnvironment()) {
    case Environment::PreProduction:
        suffix = "preProduction";
        break;
    case Environment::UAT:
        suffix = "uat";
        break;
    case Environment::SIT:
        suffix = "sit";
        break;
    // Production and an unrecognised environment both keep the "production" suffix.
    default:
        break;
    }
    auto name = std::string(prefix) + ".";
    auto value = NSBundle::mainBundle()->setting(name + suffix);
    // With prefix "a" under UAT, "a.uat" is tried first and "a.production" next. An empty text
    // still counts as set and stops the fallback.
    if (value.is_string())
        return std::move(value.get_ref<std::string&>());
    return setting(name + "production");
}

}
