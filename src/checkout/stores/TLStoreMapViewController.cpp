/*
 * Turns an array of store records into map pins and lets the user open one store's callout and
 * start driving directions to it. A pin carries its record's index plus storeTagBase in intTag.
 * Selecting the pin adds a second annotation at the same coordinate, with the tag copied and
 * isCallOut set, and the map then asks for that annotation's view. A press in the callout is
 * resolved by subtracting the same base from the button's tag. dataArray has to be filled before
 * viewDidLoad runs, because the pins are built there.
 */
#include "src/checkout/stores/TLStoreMapViewController.h"

#include "src/checkout/stores/Annotation.h"
#include "src/checkout/stores/TLStoreRecord.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/kits/MKMapItem.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLStoreMapViewController)

namespace {

const std::string storePinIdentifier = "StorePinView";
const std::string calloutIdentifier = "CalloutView";

// A store's own position; nothing unless both values are numbers.
std::optional<CLLocationCoordinate2D> storeCoordinate(const Json& store)
{
    auto latitude = TLStoreRecord::number(store, "storeLatitude");
    auto longitude = TLStoreRecord::number(store, "storeLongitude");
    if (!latitude || !longitude)
        return std::nullopt;
    return CLLocationCoordinate2D { *latitude, *longitude };
}

// Takes the midpoint between the smallest and the largest value, not the average: 30, 31 and 40
// give 35, so the outermost stores lie equally far from the centre. The vector must not be empty,
// since front and back are read without a check.
float storeMapMiddle(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return (static_cast<float>(values.front()) + static_cast<float>(values.back())) / 2;
}

}

void TLStoreMapViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    if (!dataArray.is_array())
        dataArray = Json::array();
    createNavBarViewWithTitle(
        dataArray.empty() ? std::string() : JsonField::plainDescription(dataArray[0], "storeName"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLStoreMapViewController>(), &TLStoreMapViewController::backTapped });

    mapView = std::make_shared<MKMapView>();
    mapView->initWithFrame(screenFrameBelowBar());
    mapView->mapType = MKMapType::Standard;
    mapView->setShowsUserLocation(true);
    // Set before any annotation is added, so that the pins and the callout get their views and
    // selection callbacks from this controller.
    mapView->delegate = std::static_pointer_cast<MKMapViewDelegate>(self<TLStoreMapViewController>());
    view()->addSubview(mapView);

    // Degrees: one store is shown close up at 0.2 by 0.2, several at 1 by 1. The span is fixed and
    // does not follow the distance between the stores.
    double span = dataArray.size() == 1 ? 0.2 : 1.0;
    mapView->setRegion(MKCoordinateRegionMake(getLocation(), MKCoordinateSpanMake(span, span)), false);

    std::vector<Ref<MKAnnotation>> pins;
    for (size_t index = 0; index < dataArray.size(); ++index) {
        const Json& store = dataArray[index];
        // A store without a position gets no pin rather than one at 0, 0.
        auto coordinate = storeCoordinate(store);
        if (!coordinate)
            continue;
        auto pin = std::make_shared<Annotation>();
        pin->setCoordinate(*coordinate);
        pin->setTitle(JsonField::plainDescription(store, "storeName"));
        pin->setSubtitle(JsonField::plainDescription(store, "storeAddress"));
        pin->isCallOut = false;
        // The index counts records, not pins, so a skipped store leaves a gap: if record 1 has no
        // position, records 0 and 2 still get the tags 10000 and 10002, and calloutBtnClicked
        // finds the right record.
        pin->intTag = static_cast<long>(index) + storeTagBase;
        pins.push_back(pin);
    }
    mapView->addAnnotations(pins);
    // One store's page shows where it is and what it is at once: its pin selected, its callout naming it and its
    // address.
    if (dataArray.size() == 1 && !pins.empty())
        mapView->selectAnnotation(pins.front(), false);
}

void TLStoreMapViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

CLLocationCoordinate2D TLStoreMapViewController::getLocation() const
{
    std::vector<double> latitudes;
    std::vector<double> longitudes;
    for (auto& store : dataArray) {
        latitudes.push_back(TLStoreRecord::number(store, "storeLatitude").value_or(defaultLatitude));
        longitudes.push_back(TLStoreRecord::number(store, "storeLongitude").value_or(defaultLongitude));
    }
    // Has to come before storeMapMiddle, which cannot take an empty vector.
    if (latitudes.empty())
        return { defaultLatitude, defaultLongitude };
    float latitude = storeMapMiddle(latitudes);
    float longitude = storeMapMiddle(longitudes);
    // Each axis is checked on its own, and the limit itself counts as out of range: a middle of
    // exactly 90 is replaced as well.
    if (std::fabs(latitude) >= 90)
        latitude = 0;
    if (std::fabs(longitude) >= 180)
        longitude = 0;
    return { latitude, longitude };
}

// Null leaves the view to the map, as is MapKit's convention; that is the answer for the user's
// position and for annotations of other classes. For an Annotation, isCallOut decides between the
// callout view and a plain pin.
Ref<MKAnnotationView> TLStoreMapViewController::mapViewViewForAnnotation(
    MKMapView& map, const Ref<MKAnnotation>& annotation)
{
    if (auto user = std::dynamic_pointer_cast<MKUserLocation>(annotation)) {
        user->setTitle("当前位置");
        return nullptr;
    }
    auto store = std::dynamic_pointer_cast<Annotation>(annotation);
    if (!store)
        return nullptr;
    if (store->isCallOut) {
        auto callout
            = dynamicCast<TLFCallOutAnnotationView>(map.dequeueReusableAnnotationViewWithIdentifier(calloutIdentifier));
        if (!callout) {
            callout = std::make_shared<TLFCallOutAnnotationView>();
            callout->initWithAnnotationReuseIdentifierTitleSubtitle(
                annotation, calloutIdentifier, store->title(), store->subtitle());
        }
        // A reused view still holds the store it showed before, so the annotation and both texts
        // are written again.
        callout->setAnnotation(annotation);
        callout->setStrTitle(store->title());
        callout->setStrSubTitle(store->subtitle());
        callout->delegate
            = std::static_pointer_cast<TLFCallOutAnnotationViewDelegate>(self<TLStoreMapViewController>());
        // Kept so that bringCalloutToFront can raise the view and backTapped can detach its
        // delegate.
        annotationView = callout;
        // Does nothing while the view has no superview; mapViewDidAddAnnotationViews repeats the
        // step once the map has added it.
        bringCalloutToFront();
        return callout;
    }
    auto pin = map.dequeueReusableAnnotationViewWithIdentifier(storePinIdentifier);
    if (!pin) {
        pin = std::make_shared<MKAnnotationView>();
        pin->initWithAnnotation(annotation, storePinIdentifier);
    }
    pin->setAnnotation(annotation);
    // Both kinds of pin share one reuse identifier, so the image is chosen on each call and never
    // taken over from the previous store.
    bool isOwnStore = store->title().find("途洛") != std::string::npos;
    pin->setImage(UIImage::imageNamed(isOwnStore ? "Map_tulo" : "Map_yunqiao"));
    return pin;
}

void TLStoreMapViewController::bringCalloutToFront()
{
    if (!annotationView)
        return;
    if (auto parent = annotationView->superview())
        parent->bringSubviewToFront(annotationView);
}

void TLStoreMapViewController::mapViewDidAddAnnotationViews(MKMapView&, const std::vector<Ref<MKAnnotationView>>&)
{
    bringCalloutToFront();
}

// The callout is raised at both ends of a region change, which includes the recentring that
// mapViewDidSelectAnnotationView starts.
void TLStoreMapViewController::mapViewRegionWillChangeAnimated(MKMapView&, bool) { bringCalloutToFront(); }

void TLStoreMapViewController::mapViewRegionDidChangeAnimated(MKMapView&, bool) { bringCalloutToFront(); }

void TLStoreMapViewController::mapViewDidSelectAnnotationView(MKMapView& map, MKAnnotationView& view)
{
    auto selected = std::dynamic_pointer_cast<Annotation>(view.annotation());
    if (!selected)
        return;
    auto coordinate = selected->coordinate();
    if (callOutAnotation) {
        auto shown = callOutAnotation->coordinate();
        // A callout sits exactly on its pin, so equal coordinates mean it is already open here.
        // This also covers a selection of the callout's own annotation, which would otherwise
        // remove and rebuild itself.
        if (shown.latitude == coordinate.latitude && shown.longitude == coordinate.longitude)
            return;
        map.removeAnnotation(callOutAnotation);
    }
    auto callout = std::make_shared<Annotation>();
    callout->setCoordinate(coordinate);
    callout->setTitle(selected->title());
    callout->setSubtitle(selected->subtitle());
    callout->intTag = selected->intTag;
    callout->isCallOut = true;
    callOutAnotation = callout;
    map.addAnnotation(callout);
    map.setCenterCoordinate(coordinate, true);
}

void TLStoreMapViewController::mapViewDidDeselectAnnotationView(MKMapView& map, MKAnnotationView& view)
{
    if (!callOutAnotation || !view.annotation())
        return;
    auto coordinate = view.annotation()->coordinate();
    auto shown = callOutAnotation->coordinate();
    // Only the pin under the callout may close it. If another pin's selection is reported first,
    // callOutAnotation already points to the new store and the late deselection of the old pin is
    // ignored.
    if (shown.latitude != coordinate.latitude || shown.longitude != coordinate.longitude)
        return;
    auto callout = callOutAnotation;
    // Cleared before the removal, so that a deselection reported while the annotation is being
    // removed ends at the first check. The local reference keeps the annotation alive until then.
    callOutAnotation = nullptr;
    map.removeAnnotation(callout);
}

void TLStoreMapViewController::callOutViewClickedButton(TLFCallOutAnnotationView&, UIControl& button)
{
    calloutBtnClicked(button);
}

void TLStoreMapViewController::calloutBtnClicked(UIControl& button)
{
    long long index = button.tag - storeTagBase;
    // With three records only the tags 10000 to 10002 pass; a tag below the base gives a negative
    // index.
    if (index < 0 || static_cast<size_t>(index) >= dataArray.size())
        return;
    // No route to a store whose position is unknown: 0, 0 would send the user into the ocean.
    auto coordinate = storeCoordinate(dataArray[static_cast<size_t>(index)]);
    if (!coordinate)
        return;
    auto start = MKMapItem::mapItemForCurrentLocation();
    start->name = "起点";
    auto placemark = std::make_shared<MKPlacemark>();
    placemark->initWithCoordinate(*coordinate, Json());
    auto destination = std::make_shared<MKMapItem>();
    destination->initWithPlacemark(placemark);
    destination->name = "终点";
    Json options = Json::object();
    options[MKLaunchOptionsDirectionsModeKey] = MKLaunchOptionsDirectionsModeDriving;
    options[MKLaunchOptionsShowsTrafficKey] = true;
    MKMapItem::openMapsWithItems({ start, destination }, options);
}

void TLStoreMapViewController::backTapped(UIControl&)
{
    // Popping may drop the last other reference to this controller, so one is held until the
    // method ends.
    auto protectedSelf = self<TLStoreMapViewController>();
    if (annotationView)
        annotationView->delegate.reset();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
