/*
 * Edits the one shared location manager in place, so a city or result set here is what its later
 * readers find.
 */
#include "src/cinema/core/MovieLocation.h"

#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/city/TLBaiduLocationManager.h"

namespace MovieLocation {

void useCityOfWebPage(const std::string& regionID, const std::optional<std::string>& regionName)
{
    auto manager = TLBaiduLocationManager::shareLocationManager();
    manager->locationResault = TLBaiduLocationManager::notLocated;
    // A fresh item replaces the old one whole, so without a region name the previous city's name
    // is not carried over.
    auto city = std::make_shared<TLCityListItem>();
    city->regionID = regionID;
    if (regionName)
        city->regionName = *regionName;
    manager->cityDetail = city;
}

void sendLocation() { TLBaiduLocationManager::shareLocationManager()->sendLocation(); }

void leaveModule()
{
    auto manager = TLBaiduLocationManager::shareLocationManager();
    manager->sendLocaionFailMessage = false;
    if (manager->locationResault == TLBaiduLocationManager::located)
        manager->locationResault = TLBaiduLocationManager::notLocated;
}

}
