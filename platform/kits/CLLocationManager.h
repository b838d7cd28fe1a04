#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"

#include <optional>
#include <vector>

class CLLocationManager;

// The platform's authorization states, with its numbering.
enum CLAuthorizationStatus : int {
    kCLAuthorizationStatusNotDetermined = 0,
    kCLAuthorizationStatusRestricted = 1,
    kCLAuthorizationStatusDenied = 2,
    kCLAuthorizationStatusAuthorizedAlways = 3,
    kCLAuthorizationStatusAuthorizedWhenInUse = 4,
};

// Degrees.
struct CLLocationCoordinate2D {
    double latitude { 0 };
    double longitude { 0 };
};

// One fix of the location service.
struct CLLocation {
    CLLocationCoordinate2D coordinate;
};

// Accuracy and distance constants, in metres; "best" is the platform's sentinel.
constexpr double kCLLocationAccuracyBest = -1;
constexpr double kCLDistanceFilterNone = -1;

// What a manager tells its delegate, always on the main queue.
class CLLocationManagerDelegate {
public:
    virtual ~CLLocationManagerDelegate() = default;
    virtual void locationManagerDidChangeAuthorizationStatus(CLLocationManager&, CLAuthorizationStatus) { }
    // Oldest first; the newest fix is the last.
    virtual void locationManagerDidUpdateLocations(CLLocationManager&, const std::vector<CLLocation>&) { }
    virtual void locationManagerDidFailWithError(CLLocationManager&, const Error&) { }
};

// The location service. The authorization status is one device-wide fact, kept in the device profile's location
// permission (so permission checks agree with it); a request for authorization moves an undetermined status to
// the scripted answer, as the user's reply to the system prompt would. Fixes and failures reach every manager
// that is updating. In tests nothing arrives unless the test delivers it (deliverFix, failFix); the app runner
// gets a fixed position, answer and placemark from the settings "CLLocationManager.*" and "CLGeocoder.*",
// delivered on the next turn of the main queue after each start of updates. Main thread only.
class CLLocationManager final : public NSObject {
    TULO_OBJECT(CLLocationManager, NSObject)
public:
    CLLocationManager();
    ~CLLocationManager() override;

    static CLAuthorizationStatus authorizationStatus();
    static bool locationServicesEnabled();

    // Only an undetermined status moves; every manager with a delegate hears a change.
    void requestWhenInUseAuthorization();
    void requestAlwaysAuthorization();
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdatingLocation() const { return _isUpdating; }

    WeakRef<CLLocationManagerDelegate> delegate;
    double desiredAccuracy { kCLLocationAccuracyBest };
    double distanceFilter { kCLDistanceFilterNone }; // Metres.

    // Script. Sets the status at once (mirrored into the device profile) and tells the managers when it changed.
    static void setAuthorizationStatus(CLAuthorizationStatus status);
    // The answers an undetermined status takes on a when-in-use or an always request.
    static void setRequestAnswers(CLAuthorizationStatus whenInUse, CLAuthorizationStatus always);
    // What every later start of updates gets by itself, as the app runner's settings give it: the fix, or a
    // failure when there is none.
    static void setAutomaticFix(std::optional<CLLocationCoordinate2D> fix);
    // Posts the fix, or a failure, to every manager updating now.
    static void deliverFix(double latitude, double longitude);
    static void failFix();
    // How many managers are updating now.
    static int updatingCount();
    // How many requests of each kind were made since the last reset.
    static int whenInUseRequestCount();
    static int alwaysRequestCount();
    // Status not determined, answers "when in use" and "always", no automatic fixes, counts cleared.
    static void resetForTesting();

private:
    void requestAuthorization(bool always);
    static void notifyStatusChange();

    bool _isUpdating { false };
};
