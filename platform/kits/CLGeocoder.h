#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/kits/CLLocationManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One answer of the geocoder: the address parts of a place.
class CLPlacemark final : public NSObject {
    TULO_OBJECT(CLPlacemark, NSObject)
public:
    std::string name;
    std::string administrativeArea; // Province.
    std::string locality; // City.
    std::string subLocality; // District.
};

// Reverse geocoding. The stand-in answers every request on the next turn of the main queue with the scripted
// placemarks (or the scripted failure); in the app runner the placemark of the setting
// "CLGeocoder.administrativeArea". Main thread only.
class CLGeocoder final : public NSObject {
    TULO_OBJECT(CLGeocoder, NSObject)
public:
    // Runs exactly once: with the placemarks and no error, or with no placemarks and the error.
    using CompletionHandler
        = std::function<void(const std::vector<Ref<CLPlacemark>>& placemarks, const std::optional<Error>& error)>;

    // A request while one is pending cancels the pending one first.
    void reverseGeocodeLocation(const CLLocation& location, CompletionHandler completion);
    // Ends a pending request with a cancellation error; nothing when none is pending.
    void cancel();
    bool isGeocoding() const { return _pending != nullptr; }

    // Script.
    static void setPlacemarks(std::vector<Ref<CLPlacemark>> placemarks);
    static void setFailure(std::optional<Error> error);
    // The locations asked about since the last reset.
    static std::vector<CLLocation> requestedLocations();
    // No placemarks, no failure.
    static void resetForTesting();

private:
    struct Pending;
    std::shared_ptr<Pending> _pending;
};
