/*
 * Shows one web page under a navigation bar with back, close and a progress view. The title and
 * address must be set before the view loads, normally by initWithURL, because viewDidLoad reads
 * them, builds the bar, the web view and the progress view, and then starts the load. The first
 * load and every retry go through wapLoadWithUrl, which drops a load still running. The callbacks
 * of the web view hide or show the network view, and leaving the screen stops the load.
 */
#include "src/chat/screens/TLFZXKFWebViewVC.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLRequest.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFWebViewVC, TULO_PROPERTY(strTitle), TULO_PROPERTY(strUrl),
    TULO_METHOD("initWithURL:title:", [](TLFZXKFWebViewVC& self, const Values& arguments) {
        auto* url = arguments.empty() ? nullptr : arguments[0].json();
        auto* title = arguments.size() > 1 ? arguments[1].json() : nullptr;
        self.initWithURL(url && url->is_string() ? url->get<std::string>() : "",
            title && title->is_string() ? title->get<std::string>() : "");
        return Value();
    }))

TLFZXKFWebViewVC::~TLFZXKFWebViewVC()
{
    // webView is null when the view was never loaded, since viewDidLoad makes it.
    if (webView)
        webView->stopLoading();
}

void TLFZXKFWebViewVC::initWithURL(const std::string& url, const std::string& title)
{
    strTitle = title;
    // The characters a web address may hold as they are; everything else, "%" included, is escaped.
    static const Text::AllowedCharacters allowed
        = Text::AllowedCharacters::alphanumerics().adding("!#$&'()*+,-./:;=?@_~");
    // Trimmed first, so that a line break at the end is dropped and not escaped: "/a b" with a
    // trailing line break gives "/a%20b", while "/a%20b" gives "/a%2520b".
    strUrl = Text::percentEscape(Text::trimWhitespaceAndNewlines(url), allowed);
}

void TLFZXKFWebViewVC::viewDidLoad()
{
    TLFZXKFBaseVC::viewDidLoad();
    createNavBarViewWithTitle(strTitle);
    // The bar's buttons belong to this screen, so a strong reference in their actions would keep
    // the screen alive through its own views.
    WeakRef<TLFZXKFWebViewVC> weakSelf = self<TLFZXKFWebViewVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_close_wap"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->closeClick(sender);
    }));
    if (auto close = superNavBarView->btnRight())
        close->accessibilityLabel = "关闭";
    auto bounds = UIScreen::mainScreen()->bounds();
    webView = std::make_shared<UIWebView>();
    // The page takes what is left below the top 64 points: on a screen 667 high it is 603 high.
    webView->initWithFrame(CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64));
    webView->scrollView()->setBackgroundColor(TLBExtension::tlColorWithHexString("F2F2F2"));
    view()->addSubview(webView);
    tlProgressView = std::make_shared<TLWebViewProgressView>();
    tlProgressView->initWithWebView(webView, std::static_pointer_cast<UIWebViewDelegate>(self<TLFZXKFWebViewVC>()));
    superNavBarView->addSubview(tlProgressView);
    // Comes last, since wapLoadWithUrl does nothing until webView exists, and the progress view is
    // attached before the first load starts.
    wapLoadWithUrl(strUrl);
}

void TLFZXKFWebViewVC::webViewDidStartLoad(UIWebView&) { hiddenWarningView(); }

void TLFZXKFWebViewVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    // Stopped on leaving, or replaced by the next load: nothing failed.
    if (error.code == UIWebViewError::cancelled)
        return;
    // A link that failed is retried itself; without a failing address the page first asked for is
    // used. Either goes to wapLoadWithUrl as it stands, so the retry does not escape it again.
    auto failed = error.failingURL.empty() ? strUrl : error.failingURL;
    WeakRef<TLFZXKFWebViewVC> weakSelf = self<TLFZXKFWebViewVC>();
    showNoNetOnSelfWithRrefresh([weakSelf, failed](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->wapLoadWithUrl(failed);
    });
}

void TLFZXKFWebViewVC::wapLoadWithUrl(const std::string& url)
{
    if (!webView)
        return;
    if (webView->isLoading())
        webView->stopLoading();
    NSURLRequest request;
    request.URL = url;
    request.timeoutInterval = 60;
    // Ignores locally cached data: the stand-in web view keeps no cache of its own.
    webView->loadRequest(request);
}

void TLFZXKFWebViewVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZXKFWebViewVC::viewWillDisappear(bool animated)
{
    TLFZXKFBaseVC::viewWillDisappear(animated);
    if (webView && webView->isLoading())
        webView->stopLoading();
}

void TLFZXKFWebViewVC::btnClickBack(UIControl&)
{
    // The screen is popped only when the history is used up: with two pages behind the current
    // one, two taps go back and the third leaves.
    if (webView && webView->canGoBack()) {
        webView->goBack();
        return;
    }
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFZXKFWebViewVC::closeClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
