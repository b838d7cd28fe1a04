/*
 * Replaces the base handling of load start and finish with the owner's blocks, while a failure
 * goes to the block and then on to the base class.
 */
#include "src/hybrid/web/TLFMerchantWebVC.h"

#include "src/hybrid/web/TLBWebView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFMerchantWebVC)

void TLFMerchantWebVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    TLWebViewController::viewDidLoad();
    // Runs after the base viewDidLoad, which creates the web view below a bar; here it starts at
    // the top.
    webView->setFrame(
        CGRect { { 0, 0 }, { UIScreen::mainScreen()->bounds().size.width, view()->frame().size.height } });
}

void TLFMerchantWebVC::webViewDidStartLoad(UIWebView&)
{
    if (blockWebViewDidStartLoad)
        blockWebViewDidStartLoad();
}

void TLFMerchantWebVC::webViewDidFinishLoad(UIWebView&)
{
    if (blockWebViewDidFinishLoad)
        blockWebViewDidFinishLoad();
    if (superNavBarView)
        superNavBarView->removeFromSuperview();
}

void TLFMerchantWebVC::webViewDidFailLoadWithError(UIWebView& failed, const UIWebViewError& error)
{
    if (blockWebViewdidFailLoad)
        blockWebViewdidFailLoad();
    TLWebViewController::webViewDidFailLoadWithError(failed, error);
}
