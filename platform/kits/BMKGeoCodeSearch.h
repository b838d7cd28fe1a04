#pragma once

#include "platform/core/NSObject.h"
#include "platform/kits/CLLocationManager.h"

#include <string>
#include <vector>

class BMKGeoCodeSearch;

// What a reverse geocoding asks: the point.
class BMKReverseGeoCodeOption final : public NSObject {
    TULO_OBJECT(BMKReverseGeoCodeOption, NSObject)
public:
    void setReverseGeoPoint(const CLLocationCoordinate2D& point) { reverseGeoPoint = point; }
    CLLocationCoordinate2D reverseGeoPoint;
};

// The address parts of a reverse geocoding.
struct BMKAddressComponent {
    std::string province;
    std::string city;
    std::string district;
};

// The answer of a reverse geocoding.
class BMKReverseGeoCodeResult final : public NSObject {
    TULO_OBJECT(BMKReverseGeoCodeResult, NSObject)
public:
    std::string address; // Formatted address.
    BMKAddressComponent addressDetail;
    CLLocationCoordinate2D location;
};

// What the geocode search tells its delegate, on the main queue.
class BMKGeoCodeSearchDelegate {
public:
    virtual ~BMKGeoCodeSearchDelegate() = default;
    // `errorCode` 0 means success; the result is there either way.
    virtual void onGetReverseGeoCodeResult(
        BMKGeoCodeSearch& searcher, const Ref<BMKReverseGeoCodeResult>& result, int errorCode)
        = 0;
};

// The map kit's geocode search. The stand-in answers every reverse geocoding on the next turn of the main queue
// with the scripted address, city and error code; the app runner's script comes from the settings
// "BMKGeoCodeSearch.address" and "BMKGeoCodeSearch.city". A search that has gone away answers nothing. Main thread
// only.
class BMKGeoCodeSearch final : public NSObject {
    TULO_OBJECT(BMKGeoCodeSearch, NSObject)
public:
    // False (and nothing answers) without an option.
    bool reverseGeoCode(const Ref<BMKReverseGeoCodeOption>& option);

    WeakRef<BMKGeoCodeSearchDelegate> delegate;

    // Script.
    static void setReverseResult(const std::string& address, const std::string& city, int errorCode);
    // The points asked about since the last reset.
    static std::vector<CLLocationCoordinate2D> requestedPoints();
    // No address, no city, error code 0.
    static void resetForTesting();
};
