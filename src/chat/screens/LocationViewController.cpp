/*
 * Runs the map page in two modes chosen by isSendLocation, which viewDidLoad reads once to decide
 * what to build. In show mode the stored coordinate goes straight to removeToLocation. In send
 * mode the map reports the user's position, the geocoder names it, and removeToLocation then
 * places the pin and enables the send button. The coordinate and name are kept in fields until
 * sendLocation hands them to the weakly held delegate and leaves the page.
 */
#include "src/chat/screens/LocationViewController.h"

#include "src/ui/base/HUD.h"
#include "src/ui/base/SBNavigationBarView.h"

#include "platform/core/Registration.h"
#include "platform/kits/CLGeocoder.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// Lets sendButton find the button in the view tree without a field, so no other view on the page
// may use this tag.
constexpr long long sendButtonTag = 20161121;

}

TULO_REGISTER_CLASS(
    LocationViewController, TULO_METHOD("initWithLocation:", [](LocationViewController& self, const Values& arguments) {
        auto* coordinate = arguments.empty() ? nullptr : arguments[0].json();
        // Only an array of exactly two numbers, latitude first, switches to show mode. Other
        // arguments are ignored and the controller stays in send mode.
        if (coordinate && coordinate->is_array() && coordinate->size() == 2 && (*coordinate)[0].is_number()
            && (*coordinate)[1].is_number())
            self.initWithLocation((*coordinate)[0].get<double>(), (*coordinate)[1].get<double>());
        return Value();
    }))

LocationViewController::LocationViewController() = default;

// Call before the view loads: viewDidLoad picks the mode and, in show mode, centres on this
// coordinate.
void LocationViewController::initWithLocation(double latitude, double longitude)
{
    isSendLocation = false;
    currentLocationCoordinate = { latitude, longitude };
}

// One instance for the life of the process, so its mode, coordinate, address and delegate carry
// over from one use to the next.
Ref<LocationViewController> LocationViewController::defaultLocation()
{
    static Ref<LocationViewController> shared = std::make_shared<LocationViewController>();
    return shared;
}

// Gives null in show mode, where no send button is built; callers check for that.
Ref<UIButton> LocationViewController::sendButton()
{
    return std::dynamic_pointer_cast<UIButton>(view()->viewWithTag(sendButtonTag));
}

void LocationViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("位置信息");
    auto back = UIButton::buttonWithType(UIButtonType::Custom);
    back->setFrame(CGRectMake(0, 0, 44, 44));
    back->setImage(UIImage::imageNamed("back.png"), UIControlState::Normal);
    // Against the left edge, as the bars' own back button lies, so the arrow sits where it does on every other page.
    back->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    back->accessibilityLabel = "返回";
    back->addTarget(
        self<LocationViewController>(), &LocationViewController::btnClickBack, UIControlEvents::TouchUpInside);
    superNavBarView->setAryLeftBtns({ back });

    mapView = std::make_shared<MKMapView>();
    mapView->initWithFrame(view()->bounds());
    mapView->mapType = MKMapType::Standard;
    mapView->delegate = std::static_pointer_cast<MKMapViewDelegate>(self<LocationViewController>());
    // Index 0 puts the map beneath the views already there, so that it does not cover the
    // navigation bar.
    view()->insertSubview(mapView, 0);

    // A received location needs neither the user's position nor a send button, so show mode stops
    // here and asks for no permission.
    if (!isSendLocation) {
        removeToLocation(currentLocationCoordinate);
        return;
    }
    // This makes the map deliver mapViewDidUpdateUserLocation, the source of the coordinate that
    // gets sent.
    mapView->setShowsUserLocation(true);
    auto send = UIButton::buttonWithType(UIButtonType::Custom);
    send->setFrame(CGRectMake(0, 0, 60, 44));
    send->tag = sendButtonTag;
    send->setTitle("发送", UIControlState::Normal);
    send->setTitleColor(UIColor::colorWithRed(0x20 / 255.0, 0x86 / 255.0, 0x9E / 255.0, 1), UIControlState::Normal);
    send->setTitleColor(UIColor::whiteColor(), UIControlState::Highlighted);
    send->addTarget(
        self<LocationViewController>(), &LocationViewController::sendLocation, UIControlEvents::TouchUpInside);
    // Stays off until removeToLocation has a coordinate; before that a tap would send an unset
    // place.
    send->setEnabled(false);
    superNavBarView->setAryRightBtns({ send });
    startLocation();
}

void LocationViewController::startLocation()
{
    if (CLLocationManager::locationServicesEnabled()) {
        // Used here to obtain permission; no updates are started on it, as the position comes from
        // the map. The field keeps the manager alive while the system's question is open.
        locationManager = std::make_shared<CLLocationManager>();
        locationManager->delegate = std::static_pointer_cast<CLLocationManagerDelegate>(self<LocationViewController>());
        locationManager->distanceFilter = 5;
        locationManager->desiredAccuracy = kCLLocationAccuracyBest;
        locationManager->requestWhenInUseAuthorization();
    }
    if (auto send = sendButton(); isSendLocation && send)
        send->setEnabled(false);
    HUD::showHudInView(*this, view(), "正在定位...");
}

void LocationViewController::locationManagerDidChangeAuthorizationStatus(
    CLLocationManager& manager, CLAuthorizationStatus status)
{
    if (status == kCLAuthorizationStatusNotDetermined)
        manager.requestWhenInUseAuthorization();
}

// Runs again as the user moves, so pin, coordinate and name follow the latest position that could
// be named.
void LocationViewController::mapViewDidUpdateUserLocation(MKMapView&, MKUserLocation& userLocation)
{
    if (!_geocoder)
        _geocoder = std::make_shared<CLGeocoder>();
    auto coordinate = userLocation.coordinate();
    WeakRef<LocationViewController> weakSelf = self<LocationViewController>();
    // The request may outlast the page, so the closure holds the controller weakly. It captures
    // the coordinate that was looked up, which keeps pin and name from the same position even if
    // the user has moved on.
    _geocoder->reverseGeocodeLocation(CLLocation { coordinate },
        [weakSelf, coordinate](const std::vector<Ref<CLPlacemark>>& placemarks, const std::optional<Error>& error) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || error || placemarks.empty() || !placemarks.front())
                return;
            // Stored before removeToLocation enables the button, so the first send already carries
            // the name.
            strongSelf->addressString = placemarks.front()->name;
            strongSelf->removeToLocation(coordinate);
        });
}

void LocationViewController::mapViewDidFailToLocateUserWithError(MKMapView&, const MKLocateError& error)
{
    HUD::hideHud(*this);
    // Only code 0 raises an alert; any other code just ends the progress display.
    if (error.code != 0)
        return;
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(
        "", error.localizedRecoverySuggestion, WeakRef<UIAlertViewDelegate>(), std::string("确定"), {});
    alert->show();
}

// The common end of both modes: stores the coordinate, centres the map on it and moves the pin.
// The send button is enabled in send mode only.
void LocationViewController::removeToLocation(CLLocationCoordinate2D coordinate)
{
    HUD::hideHud(*this);
    currentLocationCoordinate = coordinate;
    // A hundredth of a degree, about 1.1 km from north to south. The cast keeps single precision,
    // giving roughly 0.0099999998.
    double span = static_cast<float>(0.01);
    mapView->setRegion(MKCoordinateRegionMake(coordinate, MKCoordinateSpanMake(span, span)), true);
    if (auto send = sendButton(); isSendLocation && send)
        send->setEnabled(true);
    createAnnotationWithCoords(coordinate);
}

void LocationViewController::createAnnotationWithCoords(CLLocationCoordinate2D coordinate)
{
    // One pin is reused: it is taken off the map, moved and added again, so repeated updates do
    // not leave a trail of pins.
    if (annotation)
        mapView->removeAnnotation(annotation);
    else
        annotation = std::make_shared<MKPointAnnotation>();
    annotation->setCoordinate(coordinate);
    mapView->addAnnotation(annotation);
}

void LocationViewController::sendLocation(UIControl&)
{
    // The delegate or the pop may release the last outside reference to this controller; this one
    // holds it until the method returns.
    auto protectedSelf = self<LocationViewController>();
    if (auto listener = delegate.lock())
        listener->sendLocationLatitude(
            currentLocationCoordinate.latitude, currentLocationCoordinate.longitude, addressString);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Leaves without calling the delegate, so going back sends nothing.
void LocationViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
