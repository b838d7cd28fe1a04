/*
 * Answers reverse geocoding requests from one script shared by all geocoders, on a later turn of
 * the main queue. A request parks its completion in a Pending record owned by both the geocoder
 * and the posted block. Whichever of the block and cancel() comes first takes the completion out,
 * and the other then finds it empty, which is how it runs only once.
 */
#include "platform/kits/CLGeocoder.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(CLPlacemark, TULO_PROPERTY(name), TULO_PROPERTY(administrativeArea), TULO_PROPERTY(locality),
    TULO_PROPERTY(subLocality))
TULO_REGISTER_CLASS(CLGeocoder)

namespace {

struct GeocoderScript {
    std::vector<Ref<CLPlacemark>> placemarks;
    std::optional<Error> failure;
    std::vector<CLLocation> requested;
};

// The app runner answers with one placemark of the configured province; tests reset the script first.
GeocoderScript makeRunnerGeocoderScript()
{
    GeocoderScript script;
    auto area = NSBundle::mainBundle()->setting("CLGeocoder.administrativeArea");
    if (area.is_string()) {
        auto placemark = std::make_shared<CLPlacemark>();
        placemark->administrativeArea = area.get<std::string>();
        script.placemarks.push_back(std::move(placemark));
    }
    return script;
}

GeocoderScript& geocoderScript()
{
    // Built on first use, so the settings are read once; after resetForTesting() they are not
    // consulted again.
    static GeocoderScript script = makeRunnerGeocoderScript();
    return script;
}

}

struct CLGeocoder::Pending {
    CompletionHandler completion;
};

void CLGeocoder::reverseGeocodeLocation(const CLLocation& location, CompletionHandler completion)
{
    cancel();
    geocoderScript().requested.push_back(location);
    auto pending = std::make_shared<Pending>();
    pending->completion = std::move(completion);
    _pending = pending;
    // The answer is copied at the time of the request, so a script changed before the block runs
    // affects only later requests.
    auto placemarks = geocoderScript().placemarks;
    auto failure = geocoderScript().failure;
    DispatchQueue::main()->async([weakSelf = weakSelf<CLGeocoder>(), pending, placemarks, failure] {
        if (!pending->completion)
            return;
        auto completion = std::move(pending->completion);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
        // checks here and in cancel().
        pending->completion = nullptr;
        // Cleared before the completion runs, so isGeocoding() is already false inside it. If the
        // geocoder has died, the completion is still called, since the block owns the record.
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->_pending == pending)
            strongSelf->_pending = nullptr;
        if (failure)
            completion({}, failure);
        else
            completion(placemarks, std::nullopt);
    });
}

void CLGeocoder::cancel()
{
    auto pending = std::move(_pending);
    _pending = nullptr;
    if (!pending || !pending->completion)
        return;
    auto completion = std::move(pending->completion);
    pending->completion = nullptr;
    completion({}, Error { ErrorKind::Cancelled, "The geocoding was cancelled.", 0 });
}

void CLGeocoder::setPlacemarks(std::vector<Ref<CLPlacemark>> placemarks)
{
    geocoderScript().placemarks = std::move(placemarks);
}

void CLGeocoder::setFailure(std::optional<Error> error) { geocoderScript().failure = std::move(error); }

std::vector<CLLocation> CLGeocoder::requestedLocations() { return geocoderScript().requested; }

void CLGeocoder::resetForTesting() { geocoderScript() = GeocoderScript(); }
