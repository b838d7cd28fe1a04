/*
 * Turns a device position into a four-level area and keeps the preferred area in the user defaults
 * under "areaInfo". turningOnLocation starts the updates, and the delegate callbacks stop them,
 * store the coordinates and queue a lookup with the area service. A lookup stores its area with
 * "isUserChangeAreaInfo" set to "N"; areas saved through the addressSave methods set it to "Y" and
 * may post the change notice. The area readers share readPrefrenceAddressDict. The lookup blocks
 * its thread, so the background paths run it on the global queue.
 */
#include "src/checkout/area/TLLocationManager.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/foundation/TLBExtensionCollection.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/kits/CLGeocoder.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLLocationManager,
    TULO_METHOD("setIsGetAddress:",
        [](TLLocationManager& manager, const Values& arguments) {
            // Accepts a boolean or a number: true and 2 switch it on, while 0, a text or a missing
            // argument switch it off.
            auto* flag = arguments.empty() ? nullptr : arguments[0].json();
            manager.setIsGetAddress(
                flag && flag->is_boolean() ? flag->get<bool>() : flag && flag->is_number() && *flag != 0);
            return Value();
        }),
    TULO_METHOD("turningOnLocation",
        [](TLLocationManager& manager, const Values&) {
            manager.turningOnLocation();
            return Value();
        }),
    TULO_CLASS_METHOD(
        "getPrefreceAddressModel", [](const Values&) { return Value(TLLocationManager::getPrefreceAddressModel()); }),
    TULO_CLASS_METHOD(
        "getPrefrenceAddressDict", [](const Values&) { return Value(TLLocationManager::getPrefrenceAddressDict()); }),
    // The shell's page table ("cityjson") and its page actions save an area handed in by a web page.
    TULO_CLASS_METHOD("addressSaveWithDict:isPostNotice:",
        [](const Values& arguments) {
            // A missing dictionary becomes null, which addressSaveWithDict rejects, and a missing
            // second argument means no notice.
            auto dictionary = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            TLLocationManager::addressSaveWithDict(dictionary, arguments.size() > 1 && arguments[1].isYes());
            return Value();
        }),
    TULO_CLASS_METHOD("postAddressChangeNotification", [](const Values&) {
        TLLocationManager::postAddressChangeNotification();
        return Value();
    }))

namespace {

constexpr const char* areaInfoKey = "areaInfo";
// Ordered from the widest level down; level n, counted from 1, is at index n - 1.
constexpr const char* levelDictKeys[] = { "provinceDict", "cityDict", "districtDict", "townDict" };

// Numbers do not count as filled, so a code given as 12 and not "12" fails here.
bool isFilledText(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return false;
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() && !found->get_ref<const std::string&>().empty();
}

Json divisionDict(const std::string& code, const std::string& name)
{
    return Json { { "divisionCode", code }, { "divisionName", name } };
}

// The level dictionaries of every level whose code and name are both set.
Json areaInfoOfLevels(const TLAddressModel& model)
{
    // A level lacking its code or its name is left out without stopping the ones after it. A model
    // whose town has no name gives three dictionaries.
    Json area = Json::object();
    for (int level = 1; level <= 4; ++level) {
        auto code = model.levelCode(level);
        auto name = model.levelName(level);
        if (!code.empty() && !name.empty())
            area[levelDictKeys[level - 1]] = divisionDict(code, name);
    }
    return area;
}

// The town is optional; the first three levels decide. Testing for the keys is enough for areas
// built here, since a level is written only with both code and name.
bool isCompleteArea(const Json& area)
{
    if (!area.is_object())
        return false;
    for (int index = 0; index < 3; ++index) {
        if (!area.contains(levelDictKeys[index]))
            return false;
    }
    return true;
}

std::string coordinateText(double degrees)
{
    char text[64];
    // Writes six decimals, so 116.4 becomes "116.400000".
    std::snprintf(text, sizeof text, "%f", degrees);
    return text;
}

// The lookup itself: it needs nothing of a manager, so a fix's lookup keeps none alive while it waits.
Ref<TLAddressModel> lookUpPreferredArea(const Json& location, bool isUpdateLocation)
{
    Json params = Json::object();
    for (auto* key : { "gpsLongitude", "gpsLatitude" }) {
        // After a failed fix the location is null; both values then stay unset and the request is
        // still sent.
        std::optional<Json> value;
        if (location.is_object() && location.contains(key))
            value = location[key];
        TLBExtension::tlSetObject(params, value, key);
    }
    auto request = std::make_shared<SBRequest>();
    // Waits for the reply on the calling thread, which is why callers that must not stall go
    // through a queue.
    auto reply = request->reqSyncWithParams(TuloJSON::prettyJSONString(params).value_or("{}"),
        TLComUtilReqURL::getDefaultUrl() + "/mobile/product/gpsArea.jsp");

    auto address = std::make_shared<TLAddressModel>();
    // Without a reply the caller gets a model with cleared levels, and the stored area is not
    // touched.
    if (!reply) {
        address->clearLevels();
        return address;
    }
    const char* codes[] = { "provinceId", "cityId", "districtId", "townId" };
    const char* names[] = { "provinceName", "cityName", "districtName", "townName" };
    for (int level = 1; level <= 4; ++level)
        address->setLevel(level, JsonField::textOrNumber(*reply, codes[level - 1]),
            JsonField::textOrNumber(*reply, names[level - 1]));
    // The model already carries whatever levels the reply held; without a "Y" they are returned
    // but not stored. The text check comes first so that the key exists when it is indexed.
    if (!isFilledText(*reply, "isSuccess") || (*reply)["isSuccess"] != "Y")
        return address;
    // With isUpdateLocation false, a stored area with province, city and district is kept and the
    // found one is merely returned. With true, the store is overwritten whatever it holds.
    if (!isUpdateLocation && isCompleteArea(TLLocationManager::getPrefrenceAddressDict()))
        return address;
    // Area, time and origin flag belong together. No change notice is posted on this path.
    TLBTool::setNSUserDefaultsValue(areaInfoOfLevels(*address), areaInfoKey);
    TLBTool::setNSUserDefaultsValue(NSDate::date().timeIntervalSince1970(), "saveAreaInfoTime");
    TLBTool::setNSUserDefaultsValue("N", "isUserChangeAreaInfo");
    return address;
}

// Common end of the addressSave methods. The area is written before the notice goes out, because
// listeners that read the store in response must find the new one.
void saveUserArea(const Json& area, bool isPostNotice)
{
    TLBTool::setNSUserDefaultsValue(area, areaInfoKey);
    TLBTool::setNSUserDefaultsValue("Y", "isUserChangeAreaInfo");
    if (isPostNotice)
        TLLocationManager::postAddressChangeNotification();
}

}

TLLocationManager::TLLocationManager()
    : locationManager(std::make_shared<CLLocationManager>())
    , geocoder(std::make_shared<CLGeocoder>())
{
    // The delegate is not set here: attachDelegate needs a shared pointer to this object, and none
    // exists until construction has ended.
    locationManager->desiredAccuracy = kCLLocationAccuracyBest;
    locationManager->distanceFilter = distanceFilterMetres;
}

TLLocationManager::~TLLocationManager()
{
    // Ends updates and geocoding that may still be running for this manager.
    locationManager->stopUpdatingLocation();
    geocoder->cancel();
}

// Translates the stored dictionary back into a model. Levels that are not stored keep the values
// of a new model, and so does the whole model when no area is stored.
Ref<TLAddressModel> TLLocationManager::getPrefreceAddressModel()
{
    auto address = std::make_shared<TLAddressModel>();
    readPrefrenceAddressDict([&](const Json& area) {
        if (!area.is_object())
            return;
        for (int level = 1; level <= 4; ++level) {
            auto found = area.find(levelDictKeys[level - 1]);
            if (found != area.end() && found->is_object())
                address->setLevel(level, JsonField::textOrNumber(*found, "divisionCode"),
                    JsonField::textOrNumber(*found, "divisionName"));
        }
        address->strAddressId = JsonField::textOrNumber(area, "addressId");
        address->strAddress = JsonField::textOrNumber(area, "address");
    });
    return address;
}

Json TLLocationManager::getPrefrenceAddressDict()
{
    // Takes a copy, so the caller may keep or change it without touching the store.
    Json area;
    readPrefrenceAddressDict([&](const Json& stored) { area = stored; });
    return area;
}

// Hands the stored area over by reference for the length of the call; a reader that needs it
// longer has to copy it. A stored value that is no object is passed on as null.
void TLLocationManager::readPrefrenceAddressDict(const std::function<void(const Json& area)>& read)
{
    // Screens read one code of the stored address on every showing: nothing is copied for them.
    static const Json none;
    NSUserDefaults::standardUserDefaults()->readObjectForKey(
        areaInfoKey, [&](const Json& area) { read(area.is_object() ? area : none); });
}

// Takes the flat form with "provinceId", "provinceName" and so on. Province, city and district
// must each have a text code and name, or the save is dropped without a notice; a missing town is
// accepted.
void TLLocationManager::addressSaveWithDict(const Json& dictionary, bool isPostNotice)
{
    const std::pair<const char*, const char*> levels[] = {
        { "provinceId", "provinceName" },
        { "cityId", "cityName" },
        { "districtId", "districtName" },
        { "townId", "townName" },
    };
    // Built from nothing, so an address id or address text of the previously stored area does not
    // survive.
    Json area = Json::object();
    for (int index = 0; index < 4; ++index) {
        auto [code, name] = levels[index];
        bool isSet = isFilledText(dictionary, code) && isFilledText(dictionary, name);
        if (!isSet && index < 3)
            return;
        // Indexing a constant dictionary needs an existing key, which isSet has just established.
        if (isSet)
            area[levelDictKeys[index]] = divisionDict(dictionary[code], dictionary[name]);
    }
    saveUserArea(area, isPostNotice);
}

// Sets no minimum of levels, unlike the dictionary form: whatever levels are filled are stored,
// along with the address id and text when these are not empty.
void TLLocationManager::addressSaveWithModel(const TLAddressModel& model, bool isPostNotice)
{
    auto area = areaInfoOfLevels(model);
    if (model.strAddressId && !model.strAddressId->empty())
        area["addressId"] = *model.strAddressId;
    if (model.strAddress && !model.strAddress->empty())
        area["address"] = *model.strAddress;
    saveUserArea(area, isPostNotice);
}

// Takes the "name" and "code" pairs of a region choice, province first, saves them and returns the
// model.
Ref<TLAddressModel> TLLocationManager::saveAddress4Level(const Json& levels)
{
    auto address = std::make_shared<TLAddressModel>();
    // An empty or unusable choice returns a blank model and leaves the store alone, with no
    // notice.
    if (!levels.is_array() || levels.empty())
        return address;
    // Position 0 becomes level 1 and entries after the fourth are ignored. Three pairs set
    // province, city and district.
    for (size_t index = 0; index < levels.size() && index < 4; ++index)
        address->setLevel(static_cast<int>(index) + 1, JsonField::textOrNumber(levels[index], "code"),
            JsonField::textOrNumber(levels[index], "name"));
    // A region picked by hand belongs to no consignee address, so neither its id nor its text is
    // stored.
    address->strAddressId = std::nullopt;
    address->strAddress = std::nullopt;
    addressSaveWithModel(*address, true);
    return address;
}

// Uses a key of its own; the preferred area under "areaInfo" is not affected.
void TLLocationManager::saveAddress(const Json& address) { TLBTool::setNSUserDefaultsValue(address, "addressInfo"); }

// The notice carries no area, so it has to follow the write.
void TLLocationManager::postAddressChangeNotification()
{
    NSNotificationCenter::defaultCenter().postNotificationName(changeNotification);
}

void TLLocationManager::attachDelegate()
{
    locationManager->delegate = std::static_pointer_cast<CLLocationManagerDelegate>(self<TLLocationManager>());
}

void TLLocationManager::turningOnLocation()
{
    // The delegate is in place before updates begin, so the first callback finds it.
    attachDelegate();
    if (DeviceProfile::shared().systemVersionNumber() >= 8
        && CLLocationManager::authorizationStatus() < kCLAuthorizationStatusAuthorizedAlways
        && locationManager->respondsToSelector("requestWhenInUseAuthorization"))
        locationManager->requestWhenInUseAuthorization();
    locationManager->startUpdatingLocation();
}

// Blocks until the service has answered. The overload with a completion does the same work off the
// calling thread.
Ref<TLAddressModel> TLLocationManager::getAddressWithGps(const Json& location, bool isUpdateLocation)
{
    return lookUpPreferredArea(location, isUpdateLocation);
}

void TLLocationManager::getAddressWithGps(const Json& location, bool isUpdateLocation, AddressCompletion completion)
{
    // The work captures copies and nothing of the manager, which may therefore go away while the
    // lookup runs. The completion, which may be empty, is called on the main queue.
    DispatchQueue::global()->async([location, isUpdateLocation, completion = std::move(completion)] {
        auto address = lookUpPreferredArea(location, isUpdateLocation);
        DispatchQueue::main()->async([completion, address] {
            if (completion)
                completion(address);
        });
    });
}

void TLLocationManager::locationManagerDidChangeAuthorizationStatus(
    CLLocationManager& manager, CLAuthorizationStatus status)
{
    // Restricted and denied fall to the default, so no updates are started here for them.
    switch (status) {
    case kCLAuthorizationStatusNotDetermined:
    case kCLAuthorizationStatusAuthorizedWhenInUse:
        if (manager.respondsToSelector("requestWhenInUseAuthorization")) {
            manager.requestWhenInUseAuthorization();
            manager.startUpdatingLocation();
        }
        break;
    case kCLAuthorizationStatusAuthorizedAlways:
        if (manager.respondsToSelector("requestAlwaysAuthorization")) {
            manager.requestAlwaysAuthorization();
            manager.startUpdatingLocation();
        }
        break;
    default:
        break;
    }
}

void TLLocationManager::locationManagerDidUpdateLocations(
    CLLocationManager& manager, const std::vector<CLLocation>& locations)
{
    // One fix is enough, so updates end before anything else, even when this batch is ignored.
    manager.stopUpdatingLocation();
    if (isLoadEdLocation || locations.empty())
        return;
    // gpsLocation is outside code that may release the manager, and members are still used after
    // it.
    auto protectedSelf = self<TLLocationManager>();
    // Locations arrive oldest first, so the last one is the most recent.
    auto newest = locations.back();
    auto longitude = coordinateText(newest.coordinate.longitude);
    auto latitude = coordinateText(newest.coordinate.latitude);
    TLBTool::setNSUserDefaultsValue(longitude, "DeviceLongitude");
    TLBTool::setNSUserDefaultsValue(latitude, "DeviceLatitude");
    Json location { { "gpsLongitude", longitude }, { "gpsLatitude", latitude } };
    if (isGetAddress) {
        // Set before the lookup is queued, so a further batch that was already under way cannot
        // start a second one. It stays unset when no address is wanted.
        isLoadEdLocation = true;
        lookUpInBackground(location);
    }
    if (gpsLocation)
        gpsLocation(location, *this);
    geocoder->reverseGeocodeLocation(newest,
        [weakSelf = weakSelf<TLLocationManager>()](
            const std::vector<Ref<CLPlacemark>>& placemarks, const std::optional<Error>&) {
            // The first placemark with a region name is used. If geocoding fails there is none to
            // store, and the earlier value remains.
            for (auto& placemark : placemarks) {
                if (placemark && !placemark->administrativeArea.empty()) {
                    TLBTool::setNSUserDefaultsValue(placemark->administrativeArea, "DeviceActivationAddress");
                    break;
                }
            }
            if (auto strongSelf = weakSelf.lock())
                strongSelf->geocoder->cancel();
        });
}

// Listeners get a null location as the sign of failure, and the lookup goes on without
// coordinates. isLoadEdLocation is left unset, so a later fix is still handled.
void TLLocationManager::locationManagerDidFailWithError(CLLocationManager& manager, const Error&)
{
    manager.stopUpdatingLocation();
    auto protectedSelf = self<TLLocationManager>();
    if (gpsLocation)
        gpsLocation(Json(), *this);
    if (isGetAddress)
        lookUpInBackground(Json());
}

// Stores the area and drops the returned model; whoever wants the result reads it from the store.
void TLLocationManager::lookUpInBackground(const Json& location)
{
    DispatchQueue::global()->async([weakSelf = weakSelf<TLLocationManager>(), location] {
        // Skips the lookup if the manager has gone before the queue got to it. Once started, the
        // lookup runs to its end without one.
        if (weakSelf.expired())
            return;
        lookUpPreferredArea(location, true);
    });
}
