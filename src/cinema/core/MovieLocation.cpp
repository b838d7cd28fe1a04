#include "src/cinema/core/MovieLocation.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSObject.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* locationClass = "TLBaiduLocationManager";

Ref<NSObject> sharedLocationManager()
{
    auto& registry = ClassRegistry::shared();
    if (!registry.respondsToClassCall(locationClass, "shareLocationManager"))
        return nullptr;
    return registry.perform(locationClass, "shareLocationManager", {}).object();
}

}

namespace MovieLocation {

void useCityOfWebPage(const std::string& regionID, const std::optional<std::string>& regionName)
{
    auto manager = sharedLocationManager();
    if (!manager)
        return;
    manager->setValueForKey("locationResault", Value(0LL));
    auto city = ClassRegistry::shared().create("TLCityListItem");
    if (city) {
        city->setValueForKey("regionID", Value(regionID));
        if (regionName)
            city->setValueForKey("regionName", Value(*regionName));
    }
    manager->setValueForKey("cityDetail", city ? Value(city) : Value());
}

void sendLocation()
{
    if (auto manager = sharedLocationManager(); manager && manager->respondsToSelector("sendLocation"))
        manager->performSelector("sendLocation", {});
}

void leaveModule()
{
    auto manager = sharedLocationManager();
    if (!manager)
        return;
    manager->setValueForKey("sendLocaionFailMessage", Value(false));
    auto state = manager->valueForKey("locationResault").jsonOr(Json());
    if (state.is_number() && state.get<long long>() == 1)
        manager->setValueForKey("locationResault", Value(0LL));
}

}
