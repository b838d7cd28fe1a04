#pragma once

#include "src/checkout/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/kits/CLLocationManager.h"

#include <functional>
#include <string>

class CLGeocoder;

// The preferred delivery area and the device's location. The class operations read and write the stored area
// (the user default "areaInfo" with its companions "isUserChangeAreaInfo", "saveAreaInfoTime", "addressInfo")
// from any thread. An instance runs one location fix: it records the coordinates, resolves the province by
// reverse geocoding and asks the back end which delivery area the coordinates fall into, which replaces the
// stored area. The caller holds the instance until the fix arrives; platform callbacks and gpsLocation come on
// the main thread.
class TLLocationManager final : public NSObject, public CLLocationManagerDelegate {
    TULO_OBJECT(TLLocationManager, NSObject)
public:
    // The location dictionary {"gpsLongitude", "gpsLatitude"} of a fix, or null after a failure.
    using GpsLocationBlock = std::function<void(const Json& location, TLLocationManager& manager)>;
    using AddressCompletion = std::function<void(const Ref<TLAddressModel>& address)>;

    static constexpr const char* changeNotification = "UserSaveAddress";
    // The distance filter of the fix, in metres.
    static constexpr double distanceFilterMetres = 1000;

    TLLocationManager();
    ~TLLocationManager() override;

    // The stored area as a region value; never nothing. Its address id and text are absent when nothing is
    // stored.
    static Ref<TLAddressModel> getPrefreceAddressModel();
    // The stored "areaInfo", or null.
    static Json getPrefrenceAddressDict();
    // Hands `read` the stored "areaInfo" as it lies (null when it is not a dictionary), for a reader that takes
    // only a part of it. It runs under the user defaults' lock: it must not use them itself.
    static void readPrefrenceAddressDict(const std::function<void(const Json& area)>& read);
    // Saves only when the province, city and district ids and names are all non-empty texts; the town only with
    // both of its values.
    static void addressSaveWithDict(const Json& dictionary, bool isPostNotice);
    // Saves each level whose code and name are non-empty, and the address id and text when non-empty.
    static void addressSaveWithModel(const TLAddressModel& model, bool isPostNotice);
    // Entries {"name", "code"} from the province down fill levels 1 to 4, saved with the notice. An empty array
    // saves nothing and answers an empty value.
    static Ref<TLAddressModel> saveAddress4Level(const Json& levels);
    // Keeps the consignee address dictionary as "addressInfo".
    static void saveAddress(const Json& address);
    // "UserSaveAddress" with no object, on the calling thread.
    static void postAddressChangeNotification();

    void setIsGetAddress(bool value) { isGetAddress = value; }
    void setGpsLocation(GpsLocationBlock block) { gpsLocation = std::move(block); }
    // Asks for when-in-use authorization while the status is below "always", then starts updating.
    void turningOnLocation();
    // The area of the location dictionary (or of no location: the back end decides), asked synchronously; on
    // the main thread the loop turns while it waits. A successful answer is stored when isUpdateLocation, or
    // when the stored area is incomplete. Never nothing: fields stay absent when no reply came.
    Ref<TLAddressModel> getAddressWithGps(const Json& location, bool isUpdateLocation);
    // The same lookup on a background queue; the completion runs on the main thread.
    void getAddressWithGps(const Json& location, bool isUpdateLocation, AddressCompletion completion);

    void locationManagerDidChangeAuthorizationStatus(CLLocationManager& manager, CLAuthorizationStatus status) override;
    void locationManagerDidUpdateLocations(
        CLLocationManager& manager, const std::vector<CLLocation>& locations) override;
    void locationManagerDidFailWithError(CLLocationManager& manager, const Error& error) override;

    // Whether a fix, or a failure, also runs the area lookup and stores its result.
    bool isGetAddress { true };
    // Set once a fix went to the area lookup; later fixes are ignored.
    bool isLoadEdLocation { false };
    GpsLocationBlock gpsLocation;
    Ref<CLLocationManager> locationManager;
    Ref<CLGeocoder> geocoder;

private:
    void attachDelegate();
    // Runs the lookup on a background queue unless this manager has gone by then.
    void lookUpInBackground(const Json& location);
};
