#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/kits/CLLocationManager.h"
#include "platform/kits/MKMapView.h"

#include <string>

class CLGeocoder;
class UIControl;

// Who hears the place the user chose to send.
class LocationViewDelegate {
public:
    virtual ~LocationViewDelegate() = default;
    virtual void sendLocationLatitude(double latitude, double longitude, const std::string& address) = 0;
};

// The chat's map. Show mode puts one pin on a received location; send mode locates the user, names the place and
// hands coordinate and name to its delegate on "发送". Coordinates and addresses are never logged. Main thread.
class LocationViewController final : public SBViewController,
                                     public MKMapViewDelegate,
                                     public CLLocationManagerDelegate {
    TULO_OBJECT(LocationViewController, SBViewController)
public:
    // Send mode.
    LocationViewController();
    // Show mode at the coordinate (degrees).
    void initWithLocation(double latitude, double longitude);
    static Ref<LocationViewController> defaultLocation();

    void viewDidLoad() override;
    void startLocation();
    void removeToLocation(CLLocationCoordinate2D coordinate);
    void createAnnotationWithCoords(CLLocationCoordinate2D coordinate);
    void sendLocation(UIControl& sender);
    void btnClickBack(UIControl& sender);

    void mapViewDidUpdateUserLocation(MKMapView& mapView, MKUserLocation& userLocation) override;
    void mapViewDidFailToLocateUserWithError(MKMapView& mapView, const MKLocateError& error) override;
    void locationManagerDidChangeAuthorizationStatus(CLLocationManager& manager, CLAuthorizationStatus status) override;

    Ref<MKMapView> mapView;
    Ref<MKPointAnnotation> annotation;
    Ref<CLLocationManager> locationManager;
    CLLocationCoordinate2D currentLocationCoordinate;
    bool isSendLocation { true };
    std::string addressString;
    WeakRef<LocationViewDelegate> delegate;

private:
    Ref<UIButton> sendButton();
    Ref<CLGeocoder> _geocoder;
};
