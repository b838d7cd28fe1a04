/*
 * Loads the sign-in address in a web view and watches each navigation for a token. A hit is kept
 * in returnCode and closes the page; a failed load is kept in err and offers a retry. Both wait
 * until viewDidDisappear, which turns them into one call to the delegate. requestURLString and
 * delegate must be set before the view loads and disappears.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBAuthorizeViewController.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBRequest.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/net/NSURLRequest.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TCWBAuthorizeViewController)

TCWBAuthorizeViewController::~TCWBAuthorizeViewController()
{
    // Null if the view was never loaded. The delegate is cleared so that a web view that outlives
    // the page has nobody to call.
    if (webView) {
        webView->stopLoading();
        webView->setDelegate({});
    }
}

void TCWBAuthorizeViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("授权");
    createNavLeftBtnWithItem(std::string(), TLBControlAction { self<TCWBAuthorizeViewController>(),
                                                &TCWBAuthorizeViewController::onButtonTap });
    const auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<UIWebView>();
    webView->initWithFrame(CGRect { { 0, 64 }, { screen.width, screen.height - 64 } });
    webView->setDelegate(weakSelf<TCWBAuthorizeViewController>());
    view()->addSubview(webView);
    indicatorView = std::make_shared<UIActivityIndicatorView>();
    indicatorView->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    // The centre is in the coordinates of the parent view, where the indicator is added too, so it
    // needs no conversion. On a 320 by 568 screen it is (160, 316).
    indicatorView->setCenter(webView->center());
    view()->addSubview(indicatorView);
    NSURLRequest request;
    request.URL = requestURLString;
    request.timeoutInterval = loadTimeoutSeconds;
    webView->loadRequest(request);
}

void TCWBAuthorizeViewController::onButtonTap(UIControl&) { onButtonCancel(); }

void TCWBAuthorizeViewController::onButtonCancel() { dismissViewControllerAnimated(true); }

bool TCWBAuthorizeViewController::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType)
{
    // The first hit wins: once returnCode is set, later loads pass without changing it or closing
    // the page again.
    if (request.URL.find("access_token=") == std::string::npos || returnCode)
        return true;
    const auto hash = request.URL.find('#');
    // Without a fragment the token text is the query.
    const auto start = hash != std::string::npos ? hash : request.URL.find('?');
    // From "cb#access_token=T&name=N" this keeps "access_token=T&name=N". An address with neither
    // mark is kept whole.
    returnCode = start == std::string::npos ? request.URL : request.URL.substr(start + 1);
    dismissViewControllerAnimated(true);
    TLBUITools::showBottomView(true, true);
    return true;
}

void TCWBAuthorizeViewController::webViewDidStartLoad(UIWebView&)
{
    hiddenWarningView();
    indicatorView->startAnimating();
}

void TCWBAuthorizeViewController::webViewDidFinishLoad(UIWebView&) { indicatorView->stopAnimating(); }

void TCWBAuthorizeViewController::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    indicatorView->stopAnimating();
    err = TCWBError::errorWithDomain(error.domain, error.code);
    // Stopped on leaving, or replaced by the next load: nothing failed. Else the page is all the screen shows: the
    // network view, whose 重新加载 asks for the sign-in page again.
    if (error.code == UIWebViewError::cancelled || error.code == UIWebViewError::frameLoadInterrupted)
        return;
    const auto weakSelf = this->weakSelf<TCWBAuthorizeViewController>();
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        const auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->webView)
            return;
        // Cleared so that leaving during the retry counts as a cancellation and not as the earlier
        // failure.
        strongSelf->err = nullptr;
        NSURLRequest request;
        request.URL = strongSelf->requestURLString;
        request.timeoutInterval = loadTimeoutSeconds;
        strongSelf->webView->loadRequest(request);
    });
}

void TCWBAuthorizeViewController::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    if (_didReport)
        return;
    _didReport = true;
    // The delegate may drop the last reference to the page during the call.
    const auto protectedSelf = self<TCWBAuthorizeViewController>();
    const auto target = delegate.lock();
    if (!target)
        return;
    // The code goes before err: the load that carried the token is let through and may still fail
    // while the page closes.
    if (returnCode)
        return target->authorizeDidSucceedWithAccessToken(*this, *returnCode);
    target->authorizeDidFailuredWithError(*this, err ? err : TCWBError::authorisationCancelled());
}
