/*
 * Turns a location fix into city and address texts that the rest of the module shares.
 * sendLocation starts the location service, whose delegate calls come back to this object. A fix
 * stops the service, is stored and announced, and then goes to a reverse geocoder, whose answer
 * fills the city and address fields. The static helpers at the end post a city change and read
 * values back out of received notifications.
 */
#include "src/cinema/city/TLBaiduLocationManager.h"

#include "src/cinema/api/TLCityListItem.h"

#include "platform/core/Registration.h"

#include <mutex>

TULO_REGISTER_CLASS(TLBaiduLocationManager, TULO_PROPERTY(locationResault), TULO_PROPERTY(cityDetail),
    TULO_PROPERTY(LocalCityDetail), TULO_PROPERTY(sendLocaionFailMessage), TULO_PROPERTY(currentCity),
    TULO_PROPERTY(currentAddress),
    TULO_CLASS_METHOD("shareLocationManager",
        [](const Values&) -> Value { return Value(TLBaiduLocationManager::shareLocationManager()); }),
    TULO_METHOD("sendLocation", [](TLBaiduLocationManager& manager, const Values&) -> Value {
        manager.sendLocation();
        return {};
    }))

namespace {

// A function-local static is built on first use, so the slot does not depend on the order in which
// other translation units initialise.
Ref<TLBaiduLocationManager>& sharedLocationManagerSlot()
{
    static Ref<TLBaiduLocationManager> shared;
    return shared;
}

std::mutex& sharedLocationManagerMutex()
{
    static std::mutex mutex;
    return mutex;
}

}

Ref<TLBaiduLocationManager> TLBaiduLocationManager::shareLocationManager()
{
    // The lock covers creating and replacing the shared instance, not access to the manager's
    // fields.
    std::lock_guard lock(sharedLocationManagerMutex());
    auto& shared = sharedLocationManagerSlot();
    if (!shared)
        shared = std::make_shared<TLBaiduLocationManager>();
    return shared;
}

void TLBaiduLocationManager::resetForTesting()
{
    std::lock_guard lock(sharedLocationManagerMutex());
    // A running service is stopped before the slot is emptied. References handed out earlier keep
    // the old manager alive, while the next shareLocationManager call builds a new one.
    if (auto& shared = sharedLocationManagerSlot(); shared && shared->locService)
        shared->locService->stopUserLocationService();
    sharedLocationManagerSlot() = nullptr;
}

void TLBaiduLocationManager::sendLocation()
{
    // The service and its delegate are set up once; later calls start the same service again.
    if (!locService) {
        locService = std::make_shared<BMKLocationService>();
        locService->delegate = std::static_pointer_cast<BMKLocationServiceDelegate>(self<TLBaiduLocationManager>());
    }
    locService->startUserLocationService();
}

void TLBaiduLocationManager::getAddressDetail()
{
    if (!userLocation)
        return;
    searcher = std::make_shared<BMKGeoCodeSearch>();
    searcher->delegate = std::static_pointer_cast<BMKGeoCodeSearchDelegate>(self<TLBaiduLocationManager>());
    auto option = std::make_shared<BMKReverseGeoCodeOption>();
    option->setReverseGeoPoint(userLocation->location.coordinate);
    searcher->reverseGeoCode(option);
}

void TLBaiduLocationManager::didUpdateBMKUserLocation(const Ref<BMKUserLocation>& fix)
{
    if (!fix)
        return;
    // Observers run inside the post below and may drop the shared reference, so this one keeps the
    // object alive to the end of the method.
    auto protectedSelf = self<TLBaiduLocationManager>();
    userLocation = fix;
    currentLocation = fix->location.coordinate;
    if (locService)
        locService->stopUserLocationService();
    // State and coordinate are stored before the post, so observers can read them from the
    // manager. The city texts are not renewed yet, because the geocoding starts only after the
    // post.
    locationResault = located;
    NSNotificationCenter::defaultCenter().postNotificationName(locationNotification, nullptr, { { "state", located } });
    getAddressDetail();
}

void TLBaiduLocationManager::didFailToLocateUserWithError(const Error&)
{
    auto protectedSelf = self<TLBaiduLocationManager>();
    locationResault = failed;
    // The flag silences only the notification; locationResault becomes failed either way.
    if (!sendLocaionFailMessage)
        NSNotificationCenter::defaultCenter().postNotificationName(
            locationNotification, nullptr, { { "state", failed } });
}

void TLBaiduLocationManager::onGetReverseGeoCodeResult(
    BMKGeoCodeSearch&, const Ref<BMKReverseGeoCodeResult>& result, int)
{
    // FIXME: the error code is not examined; after a failed search the texts take what the result carries.
    if (!result)
        return;
    city = currentCity = result->addressDetail.city;
    address = currentAddress = result->address;
}

void TLBaiduLocationManager::postCityChange(const Ref<TLCityListItem>& city)
{
    NSNotificationCenter::defaultCenter().postNotificationName(changeCityNotification, city);
}

Ref<TLCityListItem> TLBaiduLocationManager::cityOfNotification(const NSNotification& notification)
{
    return std::dynamic_pointer_cast<TLCityListItem>(notification.object);
}

long long TLBaiduLocationManager::stateOfNotification(const NSNotification& notification)
{
    // User info that is no object, a missing state and a non-integer state all give 0: {"state":
    // 2} gives 2, but {"state": "2"} gives 0.
    auto state = notification.userInfo.is_object() ? notification.userInfo.value("state", Json()) : Json();
    return state.is_number_integer() ? JsonNumber::integerOr(state, 0LL) : 0;
}
