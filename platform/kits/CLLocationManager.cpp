/*
 * Simulates the location service on one script shared by all managers, with the permission itself
 * kept in the device profile. Starting updates registers a manager weakly in the script; fixes,
 * failures and status changes are then posted to the registered managers through the main queue,
 * so delegates are not called from inside the call that caused the event. Authorization requests
 * either go to a question for the person or take the scripted answer through
 * setAuthorizationStatus.
 */
#include "platform/kits/CLLocationManager.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/ui/PermissionQuestion.h"

#include <algorithm>

TULO_REGISTER_CLASS(CLLocationManager,
    TULO_METHOD("requestWhenInUseAuthorization",
        [](CLLocationManager& manager, const Values&) {
            manager.requestWhenInUseAuthorization();
            return Value();
        }),
    TULO_METHOD("requestAlwaysAuthorization",
        [](CLLocationManager& manager, const Values&) {
            manager.requestAlwaysAuthorization();
            return Value();
        }),
    TULO_METHOD("startUpdatingLocation",
        [](CLLocationManager& manager, const Values&) {
            manager.startUpdatingLocation();
            return Value();
        }),
    TULO_METHOD("stopUpdatingLocation", [](CLLocationManager& manager, const Values&) {
        manager.stopUpdatingLocation();
        return Value();
    }))

namespace {

// The service's script and its managers, on the main thread.
struct LocationScript {
    bool isAlways { false }; // Which authorized status the device profile's "authorized" stands for.
    CLAuthorizationStatus whenInUseAnswer { kCLAuthorizationStatusAuthorizedWhenInUse };
    CLAuthorizationStatus alwaysAnswer { kCLAuthorizationStatusAuthorizedAlways };
    std::optional<CLLocation> automaticFix;
    bool automaticFailure { false };
    int whenInUseRequests { 0 };
    int alwaysRequests { 0 };
    // Weak, so being listed keeps no manager alive. A manager enters on its first start of updates
    // and stays listed after it stops, until it dies or the script is reset.
    std::vector<WeakRef<CLLocationManager>> managers;
};

std::optional<double> settingNumber(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_number() ? std::optional<double>(value.get<double>()) : std::nullopt;
}

// The range is checked before the cast, so no number outside the enum gets through: 3 gives
// "always", 3.9 is cut to 3, and -1 or 7 give the fallback.
CLAuthorizationStatus validStatus(double value, CLAuthorizationStatus fallback)
{
    return value >= 0 && value <= 4 ? static_cast<CLAuthorizationStatus>(static_cast<int>(value)) : fallback;
}

// The app runner's script comes from the settings; tests reset it before each test.
LocationScript makeRunnerScript()
{
    LocationScript script;
    // One setting answers both kinds of request. A number out of range counts as a denial, while a
    // missing setting leaves the two default answers in place.
    if (auto status = settingNumber("CLLocationManager.requestAnswer"))
        script.whenInUseAnswer = script.alwaysAnswer = validStatus(*status, kCLAuthorizationStatusDenied);
    auto latitude = settingNumber("CLLocationManager.latitude");
    auto longitude = settingNumber("CLLocationManager.longitude");
    // Half a position is ignored: without both numbers there is no automatic fix, and starting
    // updates delivers nothing by itself.
    if (latitude && longitude)
        script.automaticFix = CLLocation { { *latitude, *longitude } };
    return script;
}

LocationScript& locationScript()
{
    static LocationScript script = makeRunnerScript();
    return script;
}

// Drops the dead entries from the shared list and returns strong references to the rest, so
// callers can loop over the result without a manager dying or the list changing under them.
std::vector<Ref<CLLocationManager>> liveManagers()
{
    auto& managers = locationScript().managers;
    std::erase_if(managers, [](const WeakRef<CLLocationManager>& manager) { return manager.expired(); });
    std::vector<Ref<CLLocationManager>> result;
    for (auto& manager : managers) {
        if (auto strong = manager.lock())
            result.push_back(std::move(strong));
    }
    return result;
}

// Checks for updating twice, when posting and again when the block runs, so a manager stopped in
// between hears nothing. The delegate is also looked up only at delivery, so one replaced
// meanwhile is not called.
void postToUpdating(const std::function<void(CLLocationManager&, CLLocationManagerDelegate&)>& call)
{
    for (auto& manager : liveManagers()) {
        if (!manager->isUpdatingLocation())
            continue;
        DispatchQueue::main()->async([weakManager = WeakRef<CLLocationManager>(manager), call] {
            auto strongManager = weakManager.lock();
            if (!strongManager || !strongManager->isUpdatingLocation())
                return;
            if (auto delegate = strongManager->delegate.lock())
                call(*strongManager, *delegate);
        });
    }
}

}

CLLocationManager::CLLocationManager() = default;

CLLocationManager::~CLLocationManager() = default;

CLAuthorizationStatus CLLocationManager::authorizationStatus()
{
    switch (DeviceProfile::shared().locationPermission) {
    case PermissionState::NotDetermined:
        return kCLAuthorizationStatusNotDetermined;
    case PermissionState::Restricted:
        return kCLAuthorizationStatusRestricted;
    case PermissionState::Denied:
        return kCLAuthorizationStatusDenied;
    // The profile knows a single authorized state; the script's flag splits it into the two that
    // callers see.
    case PermissionState::Authorized:
        return locationScript().isAlways ? kCLAuthorizationStatusAuthorizedAlways
                                         : kCLAuthorizationStatusAuthorizedWhenInUse;
    }
    return kCLAuthorizationStatusNotDetermined;
}

bool CLLocationManager::locationServicesEnabled() { return DeviceProfile::shared().locationServicesEnabled; }

void CLLocationManager::requestWhenInUseAuthorization() { requestAuthorization(false); }

void CLLocationManager::requestAlwaysAuthorization() { requestAuthorization(true); }

void CLLocationManager::requestAuthorization(bool always)
{
    auto& script = locationScript();
    // Counted before the status check, so requests made after the status is settled are counted
    // too.
    ++(always ? script.alwaysRequests : script.whenInUseRequests);
    if (authorizationStatus() != kCLAuthorizationStatusNotDetermined)
        return;
    // A phone asks the person; the managers hear the answer as a change of status.
    if (PermissionQuestion::ask(PermissionKind::Location, [always](PermissionState state) {
            // The flag is set before the managers are told, because authorizationStatus() reads it
            // when the posted blocks run. An "always" request that is denied leaves it false.
            locationScript().isAlways = always && state == PermissionState::Authorized;
            notifyStatusChange();
        }))
        return;
    // Reached when ask() returns false. The status then changes before the request returns, while
    // delegates hear of it on a later turn.
    setAuthorizationStatus(always ? script.alwaysAnswer : script.whenInUseAnswer);
}

void CLLocationManager::startUpdatingLocation()
{
    auto& managers = locationScript().managers;
    auto me = self<CLLocationManager>();
    // A second start must not list the manager again, or each fix would reach it twice.
    if (std::none_of(managers.begin(), managers.end(), [&](const auto& manager) { return manager.lock() == me; }))
        managers.push_back(me);
    // Must come before the deliveries below, which skip managers that are not updating.
    _isUpdating = true;
    // An automatic failure wins over a fix. Either one goes to all updating managers, not just the
    // one starting, so starting a second manager also sends the first another fix.
    if (locationScript().automaticFailure) {
        failFix();
    } else if (auto fix = locationScript().automaticFix) {
        // Without authorization the scripted position is withheld and a failure is posted in its
        // place.
        auto status = authorizationStatus();
        if (status == kCLAuthorizationStatusAuthorizedAlways || status == kCLAuthorizationStatusAuthorizedWhenInUse)
            deliverFix(fix->coordinate.latitude, fix->coordinate.longitude);
        else
            failFix();
    }
}

void CLLocationManager::stopUpdatingLocation() { _isUpdating = false; }

// Passing no fix is not the same as the state after a reset: it makes every later start fail,
// whereas after a reset a start delivers nothing.
void CLLocationManager::setAutomaticFix(std::optional<CLLocationCoordinate2D> fix)
{
    auto& script = locationScript();
    script.automaticFailure = !fix;
    script.automaticFix = fix ? std::optional<CLLocation>(CLLocation { *fix }) : std::nullopt;
}

void CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus status)
{
    // Taken before the profile changes, for the comparison at the end. That comparison uses the
    // full status and not the profile's permission, so going from "always" (3) to "when in use"
    // (4) is noticed although the profile says authorized both times.
    auto before = authorizationStatus();
    auto& profile = DeviceProfile::shared();
    switch (status) {
    case kCLAuthorizationStatusNotDetermined:
        profile.locationPermission = PermissionState::NotDetermined;
        break;
    case kCLAuthorizationStatusRestricted:
        profile.locationPermission = PermissionState::Restricted;
        break;
    case kCLAuthorizationStatusDenied:
        profile.locationPermission = PermissionState::Denied;
        break;
    case kCLAuthorizationStatusAuthorizedAlways:
    case kCLAuthorizationStatusAuthorizedWhenInUse:
        profile.locationPermission = PermissionState::Authorized;
        locationScript().isAlways = status == kCLAuthorizationStatusAuthorizedAlways;
        break;
    }
    if (authorizationStatus() != before)
        notifyStatusChange();
}

void CLLocationManager::notifyStatusChange()
{
    for (auto& manager : liveManagers()) {
        DispatchQueue::main()->async([weakManager = WeakRef<CLLocationManager>(manager)] {
            auto strongManager = weakManager.lock();
            if (!strongManager)
                return;
            // The status is read at delivery. If it goes to denied and then to "when in use"
            // before the queue runs, the delegate is called twice, both times with "when in use".
            if (auto delegate = strongManager->delegate.lock())
                delegate->locationManagerDidChangeAuthorizationStatus(*strongManager, authorizationStatus());
        });
    }
}

void CLLocationManager::setRequestAnswers(CLAuthorizationStatus whenInUse, CLAuthorizationStatus always)
{
    locationScript().whenInUseAnswer = whenInUse;
    locationScript().alwaysAnswer = always;
}

void CLLocationManager::deliverFix(double latitude, double longitude)
{
    CLLocation location { { latitude, longitude } };
    postToUpdating([location](CLLocationManager& manager, CLLocationManagerDelegate& delegate) {
        delegate.locationManagerDidUpdateLocations(manager, { location });
    });
}

void CLLocationManager::failFix()
{
    postToUpdating([](CLLocationManager& manager, CLLocationManagerDelegate& delegate) {
        delegate.locationManagerDidFailWithError(manager, Error { ErrorKind::NotFound, "The location is unknown.", 0 });
    });
}

int CLLocationManager::updatingCount()
{
    auto managers = liveManagers();
    return static_cast<int>(
        std::count_if(managers.begin(), managers.end(), [](const auto& manager) { return manager->_isUpdating; }));
}

int CLLocationManager::whenInUseRequestCount() { return locationScript().whenInUseRequests; }

int CLLocationManager::alwaysRequestCount() { return locationScript().alwaysRequests; }

void CLLocationManager::resetForTesting()
{
    // Restores the built-in defaults, not the runner's settings, and empties the list of managers,
    // so one from before must start updates again to be reached.
    locationScript() = LocationScript();
    // Written directly instead of through setAuthorizationStatus, so a reset tells no delegate.
    DeviceProfile::shared().locationPermission = PermissionState::NotDetermined;
}
