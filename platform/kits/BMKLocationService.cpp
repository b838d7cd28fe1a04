#include "platform/kits/BMKLocationService.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(BMKUserLocation)
TULO_REGISTER_CLASS(BMKLocationService)

namespace {

int& locationServiceStarts()
{
    static int starts = 0;
    return starts;
}

}

void BMKLocationService::startUserLocationService()
{
    if (_isRunning)
        return;
    _isRunning = true;
    ++locationServiceStarts();
    if (!_manager) {
        _manager = std::make_shared<CLLocationManager>();
        _manager->delegate = std::static_pointer_cast<CLLocationManagerDelegate>(self<BMKLocationService>());
    }
    if (auto owner = delegate.lock())
        owner->willStartLocatingUser();
    _manager->requestWhenInUseAuthorization();
    _manager->startUpdatingLocation();
}

void BMKLocationService::stopUserLocationService()
{
    if (!_isRunning)
        return;
    _isRunning = false;
    if (_manager)
        _manager->stopUpdatingLocation();
    if (auto owner = delegate.lock())
        owner->didStopLocatingUser();
}

void BMKLocationService::locationManagerDidUpdateLocations(CLLocationManager&, const std::vector<CLLocation>& locations)
{
    if (locations.empty())
        return;
    auto fix = std::make_shared<BMKUserLocation>();
    fix->location = locations.back();
    auto protectedSelf = self<BMKLocationService>();
    if (auto owner = delegate.lock())
        owner->didUpdateBMKUserLocation(fix);
}

void BMKLocationService::locationManagerDidFailWithError(CLLocationManager&, const Error& error)
{
    auto protectedSelf = self<BMKLocationService>();
    if (auto owner = delegate.lock())
        owner->didFailToLocateUserWithError(error);
}

int BMKLocationService::startCount() { return locationServiceStarts(); }

void BMKLocationService::resetForTesting() { locationServiceStarts() = 0; }
