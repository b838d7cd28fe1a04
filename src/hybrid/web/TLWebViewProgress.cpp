/*
 * Passes each web view callback on to the real delegate, and after a start, finish or failure also
 * tells the progress delegate. Both are held weakly, so a call for one that is gone is skipped.
 */
#include "src/hybrid/web/TLWebViewProgress.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLWebViewProgress)

void TLWebViewProgress::setProgress(bool isFinished)
{
    if (auto delegate = progressDelegate.lock())
        delegate->webViewProgress(isFinished);
}

bool TLWebViewProgress::webViewShouldStartLoadWithRequest(
    UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType type)
{
    auto delegate = webViewProxyDelegate.lock();
    // With no real delegate left, the load goes ahead.
    return !delegate || delegate->webViewShouldStartLoadWithRequest(webView, request, type);
}

void TLWebViewProgress::webViewDidStartLoad(UIWebView& webView)
{
    // The forwarded call may release the last owner of this object, and setProgress still reads a
    // member afterwards.
    auto protectedSelf = self();
    if (auto delegate = webViewProxyDelegate.lock())
        delegate->webViewDidStartLoad(webView);
    setProgress(false);
}

void TLWebViewProgress::webViewDidFinishLoad(UIWebView& webView)
{
    auto protectedSelf = self();
    if (auto delegate = webViewProxyDelegate.lock())
        delegate->webViewDidFinishLoad(webView);
    setProgress(true);
}

void TLWebViewProgress::webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error)
{
    auto protectedSelf = self();
    if (auto delegate = webViewProxyDelegate.lock())
        delegate->webViewDidFailLoadWithError(webView, error);
    setProgress(true);
}
