#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/kits/BMKGeoCodeSearch.h"
#include "platform/kits/BMKLocationService.h"
#include "platform/kits/BMKMapView.h"

#include <functional>
#include <string>

// A map of one place: the map kit's map below the navigation bar, centred on the place at zoom level 19, with a
// marker whose open bubble shows the place's title and address, and the user's own position. The user's position
// and address come from the cinema module's location service when it has a fix; otherwise the screen locates once
// by itself and reverse-geocodes the fix. A subclass makes the navigation bar and sets locationResaultBlock before
// this load runs. Main thread.
class TLBaiduBaseMapViewController : public SBViewController,
                                     public BMKMapViewDelegate,
                                     public BMKLocationServiceDelegate,
                                     public BMKGeoCodeSearchDelegate {
    TULO_OBJECT(TLBaiduBaseMapViewController, SBViewController)
public:
    static constexpr const char* markerIdentifier = "annotationViewID";
    static constexpr double bubbleWidth = 177;

    ~TLBaiduBaseMapViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initMap();
    // Starts the screen's own locating.
    void sendLocation();
    void getAddressDetail();
    void addBMKPointAnnotation();

    Ref<BMKAnnotationView> mapViewViewForAnnotation(BMKMapView& mapView, const Ref<BMKAnnotation>& annotation) override;
    void didUpdateBMKUserLocation(const Ref<BMKUserLocation>& userLocation) override;
    void didFailToLocateUserWithError(const Error& error) override;
    void onGetReverseGeoCodeResult(
        BMKGeoCodeSearch& searcher, const Ref<BMKReverseGeoCodeResult>& result, int errorCode) override;

    CLLocationCoordinate2D location;
    std::string titleName;
    std::string addressName;
    // YES once the screen's own fix has its address, NO when locating failed.
    std::function<void(bool)> locationResaultBlock;
    CLLocationCoordinate2D currentLocation;
    std::string currentAddress;
    std::string currentCity;
    bool canstoreMap { false };
    Ref<BMKLocationService> locService;
    Ref<BMKGeoCodeSearch> searcher;
    Ref<BMKMapView> mapView;
};
