/*
 * Shows a driving route as a web page under the navigation bar. viewDidLoad builds the views and
 * then calls loadRoute, which asks the web view for the address routeURL puts together from the
 * two positions, addresses and cities. Those members must therefore be filled in before the view
 * loads. A failed load offers loadRoute again, and both the back button and a tap on the page
 * leave the screen.
 */
#include "src/cinema/cinemas/TLWebMapViewController.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLRequest.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLWebMapViewController, TULO_PROPERTY(starAddress), TULO_PROPERTY(desAddress),
    TULO_PROPERTY(starCity), TULO_PROPERTY(desCity))

namespace {

// A value inside one query field: only the unreserved characters stay, so "&", "=", "|" and "#" cannot end it.
std::string queryValue(const std::string& text)
{
    return Text::percentEscape(text, Text::AllowedCharacters::alphanumerics().adding("-._~"));
}

std::string point(CLLocationCoordinate2D coordinate)
{
    // Six decimals give at most 29 characters for valid coordinates, as in
    // "latlng:-90.000000,-180.000000", so 64 leaves room; snprintf would cut anything longer.
    char text[64];
    std::snprintf(text, sizeof text, "latlng:%f,%f", coordinate.latitude, coordinate.longitude);
    return text;
}

}

TLWebMapViewController::~TLWebMapViewController()
{
    // The web view exists only once viewDidLoad has run. Stopping it and clearing its delegate
    // keeps a late load event from reaching a destroyed screen.
    if (webView) {
        webView->stopLoading();
        webView->setDelegate(WeakRef<UIWebViewDelegate>());
    }
}

std::string TLWebMapViewController::routeURL() const
{
    // Without a string setting the host is empty and the address begins at "/direction".
    auto host = NSBundle::mainBundle()->setting("TLWebMapViewController.host");
    auto separator = queryValue("|");
    // Position 39.9, 116.4 with the address "A" gives
    // origin=latlng%3A39.900000%2C116.400000%7Cname%3AA.
    return (host.is_string() ? host.get<std::string>() : std::string())
        + "/direction?origin=" + queryValue(point(starLocation)) + separator + queryValue("name:")
        + queryValue(starAddress) + "&destination=" + queryValue(point(desLocation)) + separator + queryValue("name:")
        + queryValue(desAddress) + "&mode=driving&origin_region=" + queryValue(starCity)
        + "&destination_region=" + queryValue(desCity) + "&output=html&src=" + separator;
}

void TLWebMapViewController::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    auto size = UIScreen::mainScreen()->bounds().size;
    contentView = std::make_shared<UIView>();
    contentView->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    contentView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(contentView);
    createNavBarViewWithTitle("影院线路");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLWebMapViewController>(), &TLWebMapViewController::btnClickBack });
    webView = std::make_shared<UIWebView>();
    webView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLWebMapViewController>()));
    view()->addSubview(webView);
    loadRoute();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLWebMapViewController>(), &TLWebMapViewController::click);
    webView->addGestureRecognizer(tap);
}

void TLWebMapViewController::loadRoute()
{
    NSURLRequest request;
    request.URL = routeURL();
    webView->loadRequest(request);
}

void TLWebMapViewController::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    // A cancelled load, such as one replaced by a newer load, is not a failure the user should
    // see.
    if (error.code == UIWebViewError::cancelled)
        return;
    showNoNetOnSelfWithReload(&TLWebMapViewController::loadRoute);
}

void TLWebMapViewController::btnClickBack(UIControl&)
{
    // Popping can release the navigation controller's hold on this screen, so a reference is kept
    // until the method returns.
    auto protectedSelf = self<TLWebMapViewController>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLWebMapViewController::click(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLWebMapViewController>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
