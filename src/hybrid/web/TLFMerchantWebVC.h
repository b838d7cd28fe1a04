#pragma once

#include "src/hybrid/web/TLWebViewController.h"

// A bar-less web page embedded as a child screen: its load events reach the owner only through the blocks, and its
// view loads when the owner first uses it. No bar title and no page-view record.
class TLFMerchantWebVC final : public TLWebViewController {
    TULO_OBJECT(TLFMerchantWebVC, TLWebViewController)
public:
    void viewDidLoad() override;

    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    std::function<void()> blockWebViewDidStartLoad;
    std::function<void()> blockWebViewdidFailLoad;
    std::function<void()> blockWebViewDidFinishLoad;

protected:
    void initNecessaryViews() override { }
};
