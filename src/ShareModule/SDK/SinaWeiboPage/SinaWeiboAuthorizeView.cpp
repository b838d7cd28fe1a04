/*
 * Shows the authorisation page in a web view and catches the redirect that ends it.
 * initWithAuthParams builds the address, then show() creates the view, loads the address and
 * follows orientation changes. Each load passes through webViewShouldStartLoadWithRequest, which
 * turns a redirect carrying a code or an error into a call on the weakly held delegate, after
 * hide() has queued the dismissal. The address is kept so that a failed load can be tried again.
 */
#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeiboAuthorizeView.h"

#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeibo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/net/NSURLRequest.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIScreen.h"

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(SinaWeiboAuthorizeView)

namespace {

constexpr const char* orientationNotification = "UIDeviceOrientationDidChangeNotification";
constexpr double statusBarHeight = 20;

}

SinaWeiboAuthorizeView::~SinaWeiboAuthorizeView()
{
    // Undoes the registration made in show(), and detaches the web view in case something else
    // still holds it.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (webView)
        webView->setDelegate({});
}

void SinaWeiboAuthorizeView::initWithAuthParams(
    const SinaWeiboParams& params, std::weak_ptr<SinaWeiboAuthorizeViewDelegate> owner)
{
    delegate = std::move(owner);
    // Without this parameter appRedirectURI stays empty, and no load is then taken for the
    // redirect.
    if (const auto* redirect = params.find("redirect_uri"))
        appRedirectURI = redirect->value;
    authorizeURL = SinaWeibo::authorizeURL(params);
}

void SinaWeiboAuthorizeView::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    createNavBarViewWithTitle("授权");
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<SinaWeiboAuthorizeView>(), &SinaWeiboAuthorizeView::onBackTap });
    const auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<UIWebView>();
    // The web view starts 64 points down: on a 375 by 667 screen it is 603 high.
    webView->initWithFrame(CGRect { { 0, 64 }, { screen.width, screen.height - 64 } });
    webView->setDelegate(weakSelf<SinaWeiboAuthorizeView>());
    view()->addSubview(webView);
    indicatorView = std::make_shared<UIActivityIndicatorView>();
    indicatorView->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    // Added after the web view so that the indicator is drawn on top of it.
    view()->addSubview(indicatorView);
}

void SinaWeiboAuthorizeView::show()
{
    // Asking for the view makes it load, which runs viewDidLoad and creates the webView and
    // indicatorView used below.
    view();
    NSURLRequest request;
    request.URL = authorizeURL;
    webView->loadRequest(request);
    // Sizes the view without rotating it and records the current orientation, against which later
    // notifications are compared.
    sizeToFitOrientation(false);
    const auto screen = UIScreen::mainScreen()->bounds().size;
    webView->setFrame(CGRect { { 0, 64 }, { screen.width, screen.height - 64 } });
    indicatorView->sizeToFit();
    indicatorView->startAnimating();
    // The centre is taken from the web view, so its frame has to be set first.
    indicatorView->setCenter(webView->center());
    const auto weakSelf = this->weakSelf<SinaWeiboAuthorizeView>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<SinaWeiboAuthorizeView>(), orientationNotification, nullptr, [weakSelf](const NSNotification&) {
            if (const auto self = weakSelf.lock())
                self->orientationDidChange();
        });
}

// On a 768 by 1024 tablet the frame below the status bar is 768 by 1004. At 0.6 that gives 460 by
// 602 after rounding down, swapped to 602 by 460 in landscape, and the centre falls at (384, 522).
void SinaWeiboAuthorizeView::sizeToFitOrientation(bool transform)
{
    const auto& device = DeviceProfile::shared();
    const auto screen = UIScreen::mainScreen()->bounds();
    const CGRect frame { { 0, statusBarHeight }, { screen.size.width, screen.size.height - statusBarHeight } };
    const double scale = device.userInterfaceIdiom == UserInterfaceIdiom::Pad ? 0.6 : 1;
    const long orientation = device.statusBarOrientation;
    const bool isLandscape = orientation == 3 || orientation == 4;
    double width = std::floor(frame.size.width * scale);
    double height = std::floor(frame.size.height * scale);
    if (isLandscape)
        std::swap(width, height);
    // Orientation 1 sets no rotation in the switch below, so the previous one has to be cleared
    // here for the view to come back upright.
    if (transform)
        view()->setTransform(CGAffineTransformIdentity);
    view()->setBounds(CGRect { { 0, 0 }, { width, height } });
    view()->setCenter(CGPoint { frame.origin.x + std::ceil(frame.size.width / 2),
        frame.origin.y + std::ceil(frame.size.height / 2) });
    previousOrientation = orientation;
    if (!transform)
        return;
    const double pi = std::numbers::pi;
    // Orientation 2 is a half turn, 4 a quarter turn of 90 degrees and 3 one of 270 degrees.
    switch (orientation) {
    case 2:
        view()->setTransform(CGAffineTransformMakeRotation(-pi));
        break;
    case 4:
        view()->setTransform(CGAffineTransformMakeRotation(pi / 2));
        break;
    case 3:
        view()->setTransform(CGAffineTransformMakeRotation(3 * pi / 2));
        break;
    default:
        break;
    }
}

void SinaWeiboAuthorizeView::orientationDidChange()
{
    const long orientation = DeviceProfile::shared().statusBarOrientation;
    // Values outside 1 to 4 have no layout here, and a repeated notification for the same
    // orientation needs no new one.
    if (orientation < 1 || orientation > 4 || orientation == previousOrientation)
        return;
    sizeToFitOrientation(true);
}

void SinaWeiboAuthorizeView::hide()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    webView->stopLoading();
    const auto weakSelf = this->weakSelf<SinaWeiboAuthorizeView>();
    // The dismissal waits for the main thread's next turn because hide() runs inside a web view
    // callback, which can then return before the page is taken down.
    DispatchQueue::main()->async([weakSelf] {
        if (const auto self = weakSelf.lock())
            self->dismissViewControllerAnimated(true);
    });
}

void SinaWeiboAuthorizeView::onBackTap(UIControl&) { onButtonCancel(); }

void SinaWeiboAuthorizeView::onButtonCancel() { dismissViewControllerAnimated(true); }

bool SinaWeiboAuthorizeView::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType)
{
    const auto& address = request.URL;
    // The empty check matters because every address starts with an empty string. The second form
    // covers a relative redirect address, which resolves against the authorise page: "done"
    // becomes the host followed by "/2/oauth2/done".
    const bool isRedirect = !appRedirectURI.empty()
        && (address.starts_with(appRedirectURI) || address.starts_with(SinaWeibo::apiHost() + "/2/oauth2/" + appRedirectURI));
    if (!isRedirect)
        return true;
    // The page and its delegate are both held until the method returns, as the calls below may
    // release their other owners.
    const auto protectedSelf = self<SinaWeiboAuthorizeView>();
    const auto target = delegate.lock();
    // The error is looked for first, so an address with both an error code and a code counts as a
    // failure.
    if (SinaWeiboRequest::getParamValueFromUrl(address, "error_code")) {
        std::map<std::string, std::string> info;
        for (const char* key : { "error", "error_uri", "error_code", "error_description" }) {
            // Keys absent from the address are left out of the map, so the delegate can tell a
            // missing value from an empty one.
            if (const auto value = SinaWeiboRequest::getParamValueFromUrl(address, key))
                info[key] = *value;
        }
        hide();
        if (target)
            target->authorizeViewDidFailWithErrorInfo(*this, info);
    } else if (const auto code = SinaWeiboRequest::getParamValueFromUrl(address, "code")) {
        hide();
        if (target)
            target->authorizeViewDidRecieveAuthorizationCode(*this, *code);
    }
    return false;
}

void SinaWeiboAuthorizeView::webViewDidFinishLoad(UIWebView&) { indicatorView->stopAnimating(); }

void SinaWeiboAuthorizeView::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    indicatorView->stopAnimating();
    // Stopped on leaving, replaced by the next load or the redirect taken above: nothing failed. Else the page is
    // all the screen shows: the network view, whose 重新加载 asks for the sign-in page again.
    if (error.code == UIWebViewError::cancelled || error.code == UIWebViewError::frameLoadInterrupted)
        return;
    // Held weakly, so a tap that arrives after the page has gone does nothing.
    const auto weakSelf = this->weakSelf<SinaWeiboAuthorizeView>();
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        const auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->webView)
            return;
        strongSelf->hiddenWarningView();
        strongSelf->indicatorView->startAnimating();
        // The first request is rebuilt from the kept address, so a retry starts the sign-in from
        // its beginning.
        NSURLRequest request;
        request.URL = strongSelf->authorizeURL;
        strongSelf->webView->loadRequest(request);
    });
}
