#pragma once

#include "platform/core/Json.h"
#include "platform/kits/MKAnnotationView.h"

#include <string>
#include <vector>

// A place for the maps application: a coordinate and, optionally, its address parts.
class MKPlacemark final : public NSObject, public MKAnnotation {
    TULO_OBJECT(MKPlacemark, NSObject)
public:
    void initWithCoordinate(CLLocationCoordinate2D coordinate, const Json& addressDictionary);
    CLLocationCoordinate2D coordinate() const override { return _coordinate; }
    const Json& addressDictionary() const { return _addressDictionary; }

private:
    CLLocationCoordinate2D _coordinate;
    Json _addressDictionary;
};

constexpr const char* MKLaunchOptionsDirectionsModeKey = "MKLaunchOptionsDirectionsMode";
constexpr const char* MKLaunchOptionsDirectionsModeDriving = "MKLaunchOptionsDirectionsModeDriving";
constexpr const char* MKLaunchOptionsDirectionsModeWalking = "MKLaunchOptionsDirectionsModeWalking";
constexpr const char* MKLaunchOptionsShowsTrafficKey = "MKLaunchOptionsShowsTrafficKey";

// A point handed to the system maps application: the device's current location or a placemark, with a name.
// Opening the application only records the hand-off, as an opened URL is recorded. Main thread.
class MKMapItem final : public NSObject {
    TULO_OBJECT(MKMapItem, NSObject)
public:
    static Ref<MKMapItem> mapItemForCurrentLocation();
    void initWithPlacemark(const Ref<MKPlacemark>& placemark);

    bool isCurrentLocation() const { return _isCurrentLocation; }
    const Ref<MKPlacemark>& placemark() const { return _placemark; }
    std::string name;

    // Always answers true: the stand-in has no maps application to refuse.
    static bool openMapsWithItems(const std::vector<Ref<MKMapItem>>& items, const Json& launchOptions);

    struct OpenedMaps {
        std::vector<Ref<MKMapItem>> items;
        Json launchOptions;
    };
    // The hand-offs since the last reset, in order.
    static std::vector<OpenedMaps> openedMaps();
    static void resetForTesting();

private:
    bool _isCurrentLocation { false };
    Ref<MKPlacemark> _placemark;
};
