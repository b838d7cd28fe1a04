#pragma once

#include "platform/core/NSObject.h"
#include "platform/web/UIWebView.h"

// Told when a load starts (NO) and when it ends, finished or failed (YES).
class TLWebViewProgressDelegate {
public:
    virtual ~TLWebViewProgressDelegate() = default;
    virtual void webViewProgress(bool isFinished) = 0;
};

// A web view's delegate in front of the real one: passes every call on and reports starts and ends of loads.
class TLWebViewProgress final : public NSObject, public UIWebViewDelegate {
    TULO_OBJECT(TLWebViewProgress, NSObject)
public:
    void setProgress(bool isFinished);

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    WeakRef<TLWebViewProgressDelegate> progressDelegate;
    WeakRef<UIWebViewDelegate> webViewProxyDelegate;
};
