#pragma once

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSObject.h"
#include "platform/kits/BMKGeoCodeSearch.h"
#include "platform/kits/BMKLocationService.h"

#include <string>

class TLCityListItem;

// The cinema module's one location service and the holder of its shared city state: `cityDetail`, the city the
// screens show, and `LocalCityDetail`, the user's own city as the films tab settled it. A fix posts
// "LocationResault" and is then turned into a city name and an address; a failure posts too, unless the user has
// already been asked about it. Lives for the process. Main thread only.
class TLBaiduLocationManager : public NSObject, public BMKLocationServiceDelegate, public BMKGeoCodeSearchDelegate {
    TULO_OBJECT(TLBaiduLocationManager, NSObject)
public:
    // The outcome of locating.
    static constexpr long long notLocated = 0;
    static constexpr long long located = 1;
    static constexpr long long failed = 2;

    // Posted on each outcome; its user info is {"state": 1 or 2}.
    static constexpr const char* locationNotification = "LocationResault";
    // Posted by whoever changes the module's city; the notification's object is the new city.
    static constexpr const char* changeCityNotification = "changeCityNotifation";

    static Ref<TLBaiduLocationManager> shareLocationManager();
    // A new service with nothing located, no cities and failures reported.
    static void resetForTesting();

    // Starts locating; a start while locating has no further effect.
    void sendLocation();
    // Reverse-geocodes the last fix.
    void getAddressDetail();

    void didUpdateBMKUserLocation(const Ref<BMKUserLocation>& userLocation) override;
    void didFailToLocateUserWithError(const Error& error) override;
    void onGetReverseGeoCodeResult(
        BMKGeoCodeSearch& searcher, const Ref<BMKReverseGeoCodeResult>& result, int errorCode) override;

    // "changeCityNotifation" with the city as its object.
    static void postCityChange(const Ref<TLCityListItem>& city);
    static Ref<TLCityListItem> cityOfNotification(const NSNotification& notification);
    // The state a "LocationResault" carries; 0 when none.
    static long long stateOfNotification(const NSNotification& notification);

    long long locationResault { notLocated };
    Ref<BMKUserLocation> userLocation;
    CLLocationCoordinate2D currentLocation;
    std::string city;
    std::string address;
    std::string currentCity;
    std::string currentAddress;
    Ref<TLCityListItem> cityDetail;
    Ref<TLCityListItem> LocalCityDetail;
    bool sendLocaionFailMessage { false };
    Ref<BMKLocationService> locService;
    Ref<BMKGeoCodeSearch> searcher;
};
