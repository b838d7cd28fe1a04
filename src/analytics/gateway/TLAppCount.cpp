#include "src/analytics/gateway/TLAppCount.h"

#include "platform/core/Registration.h"
#include "platform/kits/AnalyticsKit.h"

#include <nlohmann/json.hpp>

namespace {

// The caller's dictionary as the kit takes it: every value as its text.
AnalyticsData recordCopy(const Json& data)
{
    AnalyticsData copy;
    if (!data.is_object())
        return copy;
    for (auto& [key, value] : data.items())
        copy.emplace(key, value.is_string() ? value.get<std::string>() : JsonDescription::describe(value));
    return copy;
}

// A name passed by selector: a text as it is, nothing or null as the empty name.
std::string nameArgument(const Values& arguments)
{
    if (arguments.empty())
        return {};
    auto* json = arguments[0].json();
    if (!json || json->is_null())
        return {};
    return json->is_string() ? json->get<std::string>() : JsonDescription::describe(*json);
}

Json dataArgument(const Values& arguments) { return arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json(); }

}

TULO_REGISTER_CLASS(TLAppCount,
    TULO_CLASS_METHOD("sendState:data:",
        [](const Values& arguments) -> Value {
            TLAppCount::sendState(nameArgument(arguments), dataArgument(arguments));
            return {};
        }),
    TULO_CLASS_METHOD("sendAction:data:", [](const Values& arguments) -> Value {
        TLAppCount::sendAction(nameArgument(arguments), dataArgument(arguments));
        return {};
    }))

void TLAppCount::sendState(const std::string& name, const Json& data)
{
    AnalyticsKit::shared().trackState(name, recordCopy(data));
}

void TLAppCount::sendAction(const std::string& name, const Json& data)
{
    AnalyticsKit::shared().trackAction(name, recordCopy(data));
}
