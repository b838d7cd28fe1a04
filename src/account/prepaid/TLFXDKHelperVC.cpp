/*
 * Loads one fixed help page into a web view below the navigation bar. viewDidLoad builds the bar,
 * the progress view and the web view before loadHelp sends the request. From then on the delegate
 * calls drive the progress view and the network indicator, and a failed load can offer a retry
 * that goes through loadHelp again.
 */
#include "src/account/prepaid/TLFXDKHelperVC.h"

#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFXDKHelperVC)

TLFXDKHelperVC::~TLFXDKHelperVC()
{
    if (webView) {
        // The delegate is removed before loading stops, so that stopping cannot call back into a
        // screen being destroyed. webView is null when the view was never loaded.
        webView->setDelegate({});
        webView->stopLoading();
    }
}

std::string TLFXDKHelperVC::helpURL() { return TLComUtilReqURL::wapDefaultUrl() + "/tulo_card_info.html"; }

void TLFXDKHelperVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLFXDKHelperVC>();
    createNavBarViewWithTitle("使用帮助");
    createNavLeftBtnWithItem(std::string(), { self, &TLFXDKHelperVC::btnClickBack });
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_close_wap"), { self, &TLFXDKHelperVC::btnClickBack });
    // Created even when there is no bar to hold it, because the delegate methods use it without a
    // null check.
    progressView = std::make_shared<TLWebViewProgressView>();
    progressView->init();
    if (superNavBarView)
        superNavBarView->addSubview(progressView);

    webView = std::make_shared<TLBWebView>();
    // The top 64 points are left to the status and navigation bars: a 568-point screen gives a web
    // view 504 points high.
    webView->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    // Set before loadHelp, so that the start of the first load is reported too.
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self));
    view()->addSubview(webView);
    loadHelp();
}

void TLFXDKHelperVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFXDKHelperVC::loadHelp()
{
    NSURLRequest request;
    request.URL = helpURL();
    webView->loadRequest(request);
}

void TLFXDKHelperVC::btnClickBack(UIControl&)
{
    if (webView && webView->canGoBack()) {
        webView->goBack();
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFXDKHelperVC::webViewDidStartLoad(UIWebView&)
{
    progressView->pWebViewDidStartLoad();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLFXDKHelperVC::webViewDidFinishLoad(UIWebView&)
{
    progressView->pWebViewDidFinishLoad();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLFXDKHelperVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    progressView->pWebViewDidFailLoadWithError();
    // Reset ahead of the cancel check, because a cancelled load has ended as well.
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    // A load is cancelled when it is stopped or another one replaces it. That is no network
    // failure, so no retry is offered.
    if (error.code == UIWebViewError::cancelled)
        return;
    auto weakSelf = this->weakSelf<TLFXDKHelperVC>();
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->webView->stopLoading();
        // The retry requests the help page itself, even if the load that failed was a page reached
        // from it by a link.
        strongSelf->loadHelp();
    });
}
