#include "platform/kits/BMKGeoCodeSearch.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(BMKReverseGeoCodeOption)
TULO_REGISTER_CLASS(BMKReverseGeoCodeResult, TULO_PROPERTY(address))
TULO_REGISTER_CLASS(BMKGeoCodeSearch)

namespace {

struct GeoCodeScript {
    std::string address;
    std::string city;
    int errorCode { 0 };
    std::vector<CLLocationCoordinate2D> requested;
};

std::string settingText(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The app runner answers with the configured place; tests reset the script first.
GeoCodeScript& geoCodeScript()
{
    static GeoCodeScript script { settingText("BMKGeoCodeSearch.address"), settingText("BMKGeoCodeSearch.city"), 0,
        {} };
    return script;
}

}

bool BMKGeoCodeSearch::reverseGeoCode(const Ref<BMKReverseGeoCodeOption>& option)
{
    if (!option)
        return false;
    auto& script = geoCodeScript();
    script.requested.push_back(option->reverseGeoPoint);
    auto result = std::make_shared<BMKReverseGeoCodeResult>();
    result->address = script.address;
    result->addressDetail.city = script.city;
    result->location = option->reverseGeoPoint;
    DispatchQueue::main()->async([weakSelf = weakSelf<BMKGeoCodeSearch>(), result, code = script.errorCode] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto owner = strongSelf->delegate.lock())
            owner->onGetReverseGeoCodeResult(*strongSelf, result, code);
    });
    return true;
}

void BMKGeoCodeSearch::setReverseResult(const std::string& address, const std::string& city, int errorCode)
{
    auto& script = geoCodeScript();
    script.address = address;
    script.city = city;
    script.errorCode = errorCode;
}

std::vector<CLLocationCoordinate2D> BMKGeoCodeSearch::requestedPoints() { return geoCodeScript().requested; }

void BMKGeoCodeSearch::resetForTesting() { geoCodeScript() = GeoCodeScript(); }
