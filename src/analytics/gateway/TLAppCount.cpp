#include "src/analytics/gateway/TLAppCount.h"

#include "src/analytics/tables/TrackingKit.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/kits/AnalyticsKit.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

namespace {

// The version every record reports, whatever the bundle says.
constexpr const char* gatewayReportedVersion = "4.3.2";

std::mutex& commonDataMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Written once under the mutex, then only read; a record copies the pointer and reads without the lock.
std::shared_ptr<const Json>& commonDataSlot()
{
    static std::shared_ptr<const Json> slot;
    return slot;
}

std::shared_ptr<const Json> currentCommonData()
{
    std::lock_guard lock(commonDataMutex());
    return commonDataSlot();
}

Json buildCommonData()
{
    auto facts = TLBaseAppInfo::shared();
    return Json {
        { "eVar8", facts->isFirstInstallOrReInstall ? "new" : "repeat" },
        { "eVar28", facts->strChannel },
        { "eVar21", std::string(facts->isPad ? "iPad" : "iPhone") + facts->strSysVersion },
        { "eVar22", facts->strCarrier },
        { "eVar23", gatewayReportedVersion },
        { "eVar26", facts->strUDID },
        { "eVar36", facts->strModel },
    };
}

// The dictionary's values as the kit takes them, every value as its text, each over what the record holds.
void addGatewayTexts(AnalyticsData& record, const Json& data)
{
    if (!data.is_object())
        return;
    for (auto& [key, value] : data.items()) {
        if (value.is_string())
            record.insert_or_assign(key, value.get_ref<const std::string&>());
        else
            record.insert_or_assign(key, JsonDescription::describe(value));
    }
}

AnalyticsData gatewayTexts(const Json& data)
{
    AnalyticsData copy;
    addGatewayTexts(copy, data);
    return copy;
}

// The caller's values, then the common data, then the per-call data, each over the one before. Each is written
// straight into the record: a record is built for every screen shown.
AnalyticsData mergedRecord(const Json& data)
{
    auto record = gatewayTexts(data);
    if (auto common = currentCommonData())
        addGatewayTexts(record, *common);
    addGatewayTexts(record, TLAppCount::dynamicData());
    return record;
}

// A name passed by selector: a text as it is, nothing or null as the empty name.
std::string gatewayNameArgument(const Values& arguments)
{
    if (arguments.empty())
        return {};
    auto* json = arguments[0].json();
    if (!json || json->is_null())
        return {};
    return json->is_string() ? json->get<std::string>() : JsonDescription::describe(*json);
}

Json gatewayDataArgument(const Values& arguments)
{
    return arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
}

// The logged-in user is the account's, reached by name: the account layer sits above this one.
Ref<NSObject> sharedUser()
{
    auto* info = ClassRegistry::shared().find("TLFUserInfo");
    return info && info->sharedInstance ? info->sharedInstance() : nullptr;
}

bool isTrue(const Value& value)
{
    auto* json = value.json();
    return json && ((json->is_boolean() && json->get<bool>()) || (json->is_number() && json->get<double>() != 0));
}

}

TULO_REGISTER_CLASS(TLAppCount,
    TULO_CLASS_METHOD("sendState:data:",
        [](const Values& arguments) -> Value {
            TLAppCount::sendState(gatewayNameArgument(arguments), gatewayDataArgument(arguments));
            return {};
        }),
    TULO_CLASS_METHOD("sendAction:data:",
        [](const Values& arguments) -> Value {
            TLAppCount::sendAction(gatewayNameArgument(arguments), gatewayDataArgument(arguments));
            return {};
        }),
    TULO_CLASS_METHOD("initComData",
        [](const Values&) -> Value {
            TLAppCount::initComData();
            return {};
        }),
    TULO_CLASS_METHOD("dynamicData", [](const Values&) -> Value { return Value(TLAppCount::dynamicData()); }),
    TULO_CLASS_METHOD("appdelegateShengMingZhouQiMaima", [](const Values&) -> Value {
        TLAppCount::appdelegateShengMingZhouQiMaima();
        return {};
    }))

void TLAppCount::initComData()
{
    std::lock_guard lock(commonDataMutex());
    if (!commonDataSlot())
        commonDataSlot() = std::make_shared<const Json>(buildCommonData());
}

Json TLAppCount::dynamicData()
{
    Json data = Json::object();
    if (auto user = sharedUser()) {
        bool isLogined = isTrue(TrackingKit::valueAtKeyPath(user, "baseInfo.isLogined"));
        bool isHaveValue = isTrue(user->performSelector("isHaveValue", {}));
        if (isLogined && isHaveValue)
            data["eVar14"] = TrackingKit::safe(TrackingKit::jsonAtKeyPath(user, "loginName"));
    }
    data["eVar25"] = TLBaseAppInfo::shared()->strNetType();
    return data;
}

void TLAppCount::sendState(const std::string& name, const Json& data)
{
    AnalyticsKit::shared().trackState(name, mergedRecord(data));
}

void TLAppCount::sendAction(const std::string& name, const Json& data)
{
    AnalyticsKit::shared().trackAction(name, mergedRecord(data));
}

void TLAppCount::appdelegateShengMingZhouQiMaima()
{
    initComData();
    AnalyticsKit::shared().collectLifecycleData(gatewayTexts(*currentCommonData()));
}

Json TLAppCount::commonDataForTesting()
{
    auto common = currentCommonData();
    return common ? *common : Json();
}

void TLAppCount::resetForTesting()
{
    std::lock_guard lock(commonDataMutex());
    commonDataSlot().reset();
}
