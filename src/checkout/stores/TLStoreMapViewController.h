#pragma once

#include "src/checkout/stores/TLFCallOutAnnotationView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/kits/MKMapView.h"

class Annotation;

// The store map: a pin per store, one callout over the selected pin, and the route to a store handed to the
// system maps application. The opener sets dataArray (at least one store record) before showing it. Main thread.
class TLStoreMapViewController final : public SBViewController,
                                       public MKMapViewDelegate,
                                       public TLFCallOutAnnotationViewDelegate {
    TULO_OBJECT(TLStoreMapViewController, SBViewController)
public:
    // Used for a store without a coordinate when the centre is worked out.
    static constexpr double defaultLatitude = 39.92;
    static constexpr double defaultLongitude = 116.46;
    static constexpr long storeTagBase = 10000;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The middle of the stores' extent, in single precision; a centre out of range becomes 0.
    CLLocationCoordinate2D getLocation() const;
    void calloutBtnClicked(UIControl& button);

    Ref<MKAnnotationView> mapViewViewForAnnotation(MKMapView& mapView, const Ref<MKAnnotation>& annotation) override;
    void mapViewDidAddAnnotationViews(MKMapView&, const std::vector<Ref<MKAnnotationView>>&) override;
    void mapViewRegionWillChangeAnimated(MKMapView&, bool) override;
    void mapViewRegionDidChangeAnimated(MKMapView&, bool) override;
    void mapViewDidSelectAnnotationView(MKMapView& mapView, MKAnnotationView& view) override;
    void mapViewDidDeselectAnnotationView(MKMapView& mapView, MKAnnotationView& view) override;
    void callOutViewClickedButton(TLFCallOutAnnotationView& view, UIControl& button) override;

    Json dataArray = Json::array();
    Ref<MKMapView> mapView;
    Ref<Annotation> callOutAnotation;
    Ref<TLFCallOutAnnotationView> annotationView;

private:
    void bringCalloutToFront();
    void backTapped(UIControl&);
};
