/*
 * Shows a marked place on a Baidu map with a text bubble and finds out the device's address. On
 * loading, the map is built first, then the device's position is taken from the shared manager or,
 * failing that, from a location service of its own. That second path runs through callbacks: a
 * position update starts a reverse geocode search, whose result fills the address and city and
 * then calls locationResaultBlock. The marked place is location, while currentLocation is the
 * device's position.
 */
#include "src/cinema/cinemas/TLBaiduBaseMapViewController.h"

#include "src/cinema/city/TLBaiduLocationManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLBaiduBaseMapViewController, TULO_PROPERTY(titleName), TULO_PROPERTY(addressName),
    TULO_PROPERTY(currentAddress), TULO_PROPERTY(currentCity))

namespace {

constexpr double mapZoomLevel = 19;
constexpr double bubbleTextWidth = 157;

Ref<UILabel> bubbleLabel(const Ref<UIFont>& font)
{
    auto label = std::make_shared<UILabel>();
    // The height of 0 is a start value; mapViewViewForAnnotation() sets the real one once the text
    // is known.
    label->initWithFrame(CGRectMake(10, 10, bubbleTextWidth, 0));
    label->setTextColor(UIColor::whiteColor());
    label->setBackgroundColor(UIColor::clearColor());
    // Zero lifts the line limit, so long names and addresses can wrap.
    label->numberOfLines = 0;
    if (font)
        label->setFont(font);
    return label;
}

// Measures with the label's own text and font, so both must be set before the call. The width has
// to equal the label's, or the wrapping would differ.
double fittedHeight(const UILabel& label)
{
    return TextMetrics::sizeWithFont(
        label.text(), label.font(), CGSizeMake(bubbleTextWidth, 100000), NSLineBreakMode::ByWordWrapping)
        .height;
}

}

TLBaiduBaseMapViewController::~TLBaiduBaseMapViewController()
{
    if (mapView)
        mapView->setDelegate(WeakRef<BMKMapViewDelegate>());
    // Ends an update still running when no position ever came. The service is null when the shared
    // manager already had a position.
    if (locService)
        locService->stopUserLocationService();
}

void TLBaiduBaseMapViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Comes before addBMKPointAnnotation(), which uses mapView without a null check.
    initMap();
    auto service = TLBaiduLocationManager::shareLocationManager();
    if (service->locationResault == TLBaiduLocationManager::located) {
        // With a position at hand the fields are copied at once; no service is started and the
        // block is not called on this path.
        currentAddress = service->currentAddress;
        currentCity = service->currentCity;
        currentLocation = service->currentLocation;
    } else {
        sendLocation();
    }
    addBMKPointAnnotation();
}

void TLBaiduBaseMapViewController::initMap()
{
    auto size = UIScreen::mainScreen()->bounds().size;
    mapView = std::make_shared<BMKMapView>();
    mapView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    mapView->setShowsUserLocation(true);
    mapView->setDelegate(std::static_pointer_cast<BMKMapViewDelegate>(self<TLBaiduBaseMapViewController>()));
    mapView->setCenterCoordinate(location);
    mapView->setZoomLevel(mapZoomLevel);
    view()->addSubview(mapView);
}

void TLBaiduBaseMapViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    canstoreMap = true;
    mapView->viewWillAppear();
    // Restores the delegate that viewWillDisappear() takes away, so a return to the screen gets
    // map callbacks again.
    mapView->setDelegate(std::static_pointer_cast<BMKMapViewDelegate>(self<TLBaiduBaseMapViewController>()));
}

void TLBaiduBaseMapViewController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // Lets the map's viewWillDisappear() run once for each appearance; a repeated call stops here
    // until the view appears again.
    if (!canstoreMap)
        return;
    canstoreMap = false;
    mapView->viewWillDisappear();
    mapView->setDelegate(WeakRef<BMKMapViewDelegate>());
}

void TLBaiduBaseMapViewController::sendLocation()
{
    locService = std::make_shared<BMKLocationService>();
    locService->delegate = std::static_pointer_cast<BMKLocationServiceDelegate>(self<TLBaiduBaseMapViewController>());
    locService->startUserLocationService();
}

void TLBaiduBaseMapViewController::didUpdateBMKUserLocation(const Ref<BMKUserLocation>& userLocation)
{
    // An empty update is ignored and the service keeps running, so a later one can still deliver
    // the position.
    if (!userLocation)
        return;
    currentLocation = userLocation->location.coordinate;
    // One position is enough, so updates end before the address search starts.
    if (locService)
        locService->stopUserLocationService();
    getAddressDetail();
}

void TLBaiduBaseMapViewController::didFailToLocateUserWithError(const Error&)
{
    // Holds a reference to the controller while the block runs, as the block may drop the last
    // other one.
    auto protectedSelf = self<TLBaiduBaseMapViewController>();
    if (locationResaultBlock)
        locationResaultBlock(false);
}

void TLBaiduBaseMapViewController::getAddressDetail()
{
    // Kept in a member so that the search object outlives this method and can deliver its result
    // later.
    searcher = std::make_shared<BMKGeoCodeSearch>();
    searcher->delegate = std::static_pointer_cast<BMKGeoCodeSearchDelegate>(self<TLBaiduBaseMapViewController>());
    auto option = std::make_shared<BMKReverseGeoCodeOption>();
    option->setReverseGeoPoint(currentLocation);
    searcher->reverseGeoCode(option);
}

void TLBaiduBaseMapViewController::onGetReverseGeoCodeResult(
    BMKGeoCodeSearch&, const Ref<BMKReverseGeoCodeResult>& result, int)
{
    // FIXME: the error code is not examined; a failed search still hands on what its result carries.
    if (!result)
        return;
    auto protectedSelf = self<TLBaiduBaseMapViewController>();
    currentAddress = result->address;
    currentCity = result->addressDetail.city;
    // Called last, so the block already finds the new address and city in place.
    if (locationResaultBlock)
        locationResaultBlock(true);
}

void TLBaiduBaseMapViewController::addBMKPointAnnotation()
{
    auto marker = std::make_shared<BMKPointAnnotation>();
    marker->setCoordinate(location);
    marker->setTitle(titleName);
    marker->setSubtitle(addressName);
    mapView->addAnnotation(marker);
    mapView->setCenterCoordinate(location);
}

Ref<BMKAnnotationView> TLBaiduBaseMapViewController::mapViewViewForAnnotation(
    BMKMapView& map, const Ref<BMKAnnotation>& annotation)
{
    // A reused view already has its bubble and labels; the block below runs just for a new one,
    // and the steps after it apply to both.
    auto marker = std::dynamic_pointer_cast<BMKPinAnnotationView>(
        map.dequeueReusableAnnotationViewWithIdentifier(markerIdentifier));
    if (!marker) {
        marker = std::make_shared<BMKPinAnnotationView>();
        marker->initWithAnnotation(annotation, markerIdentifier);
        marker->pinColor = BMKPinAnnotationColor::Purple;
        marker->animatesDrop = true;
        marker->setImage(UIImage::imageNamed("movie_mapLocation.png"));
        auto background = std::make_shared<UIImageView>();
        // The height of 100 is provisional and is replaced below by one that fits the text.
        background->initWithFrame(CGRectMake(0, 0, bubbleWidth, 100));
        if (auto image = UIImage::imageNamed("movie_mapBg.png"))
            background->setImage(image->stretchableImageWithLeftCapWidth(88, 19));
        // The order counts: the title goes in first and the subtitle second, and they are fetched
        // again below as subviews 0 and 1.
        background->addSubview(bubbleLabel(nullptr));
        background->addSubview(bubbleLabel(UIFont::systemFontOfSize(13)));
        auto bubble = std::make_shared<BMKActionPaopaoView>();
        bubble->initWithCustomView(background);
        marker->setPaopaoView(bubble);
    }
    // A reused view still points to its former annotation, so it is bound anew.
    marker->setAnnotation(annotation);
    auto bubble = marker->paopaoView();
    auto background = bubble->customView();
    auto labels = background->subviews();
    auto title = std::dynamic_pointer_cast<UILabel>(labels.at(0));
    auto subtitle = std::dynamic_pointer_cast<UILabel>(labels.at(1));
    // The texts go in before the frames are set, because fittedHeight() measures what the labels
    // hold.
    title->setText(annotation ? annotation->title() : std::string());
    subtitle->setText(annotation ? annotation->subtitle() : std::string());
    title->setFrame(CGRectMake(10, 10, bubbleTextWidth, fittedHeight(*title)));
    // Placed from the title's lower edge, so the title's frame must be final. With heights of 20
    // and 16 the title ends at 30, the subtitle runs from 35 to 51, and the bubble is 71 high.
    subtitle->setFrame(CGRectMake(10, CGRectGetMaxY(title->frame()) + 5, bubbleTextWidth, fittedHeight(*subtitle)));
    double height = CGRectGetMaxY(subtitle->frame()) + 20;
    background->setFrame(CGRectMake(0, 0, bubbleWidth, height));
    bubble->setFrame(CGRectMake(0, 0, bubbleWidth, height));
    // Moves the view up by half its height so that its lower edge, not its middle, sits on the
    // coordinate; a 40-point marker moves up 20.
    marker->setCenterOffset(CGPointMake(0, -marker->frame().size.height / 2));
    marker->setCanShowCallout(true);
    marker->setSelected(true);
    return marker;
}
