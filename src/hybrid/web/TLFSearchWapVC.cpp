/*
 * Keeps the back button in step with the page's history: hidden at first, set again after each
 * finished load and on a back tap, which never closes the screen.
 */
#include "src/hybrid/web/TLFSearchWapVC.h"

#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFSearchWapVC)

void TLFSearchWapVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    TLWebViewController::viewDidLoad();
    // Read by the base class in viewWillAppear, so setting it after the base viewDidLoad is early
    // enough.
    isDisplayBottomView = true;
    auto screen = UIScreen::mainScreen()->bounds().size;
    // Leaves room for both bars: a screen 667 points high gives a page of 667 - 64 - 49 = 554.
    webView->setFrame(CGRect { { 0, 64 }, { screen.width, screen.height - 64 - tabBarHeight } });
}

void TLFSearchWapVC::initNecessaryViews()
{
    buildNavBarWithBackButton();
    if (auto back = superNavBarView->btnLeft())
        back->setHidden(true);
    makeShareButton();
    superNavBarView->setAryRightBtns({ btnShare });
}

void TLFSearchWapVC::btnClickBack(UIControl*)
{
    auto back = superNavBarView ? superNavBarView->btnLeft() : nullptr;
    if (webView->canGoBack()) {
        if (back)
            back->setHidden(false);
        webView->goBack();
        return;
    }
    // With no history left the tap just hides the button.
    if (back)
        back->setHidden(true);
}

void TLFSearchWapVC::webViewDidFinishLoad(UIWebView&)
{
    auto pageTitle = webView->stringByEvaluatingJavaScriptFromString("document.title");
    if (!pageTitle.empty() && superNavBarView)
        superNavBarView->setIdNavTitle(pageTitle);
    tlProgressView->pWebViewDidFinishLoad();
    if (auto back = superNavBarView ? superNavBarView->btnLeft() : nullptr)
        back->setHidden(!webView->canGoBack());
}
