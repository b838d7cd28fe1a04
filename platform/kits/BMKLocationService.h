#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/kits/CLLocationManager.h"

class BMKLocationService;

// The map kit's fix: the platform location it carries.
class BMKUserLocation final : public NSObject {
    TULO_OBJECT(BMKUserLocation, NSObject)
public:
    CLLocation location;
};

// What the kit's location service tells its delegate, on the main queue. Every call is optional.
class BMKLocationServiceDelegate {
public:
    virtual ~BMKLocationServiceDelegate() = default;
    virtual void willStartLocatingUser() { }
    virtual void didStopLocatingUser() { }
    virtual void didUpdateBMKUserLocation(const Ref<BMKUserLocation>&) { }
    virtual void didFailToLocateUserWithError(const Error&) { }
};

// The map kit's location service. It locates through the platform's location service and so follows the same
// script (CLLocationManager's deliverFix and failFix; in the app runner the settings' fix): a start asks for the
// when-in-use authorization, as the kit does, and fixes and failures arrive on the next turn of the main queue.
// A start while running is ignored. Main thread only.
class BMKLocationService final : public NSObject, public CLLocationManagerDelegate {
    TULO_OBJECT(BMKLocationService, NSObject)
public:
    void startUserLocationService();
    void stopUserLocationService();
    bool isRunning() const { return _isRunning; }

    WeakRef<BMKLocationServiceDelegate> delegate;

    // How many starts the service took (those ignored while running not counted), since the last reset.
    static int startCount();
    static void resetForTesting();

    void locationManagerDidUpdateLocations(CLLocationManager&, const std::vector<CLLocation>& locations) override;
    void locationManagerDidFailWithError(CLLocationManager&, const Error& error) override;

private:
    Ref<CLLocationManager> _manager;
    bool _isRunning { false };
};
