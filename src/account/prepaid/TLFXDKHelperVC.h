#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/web/UIWebView.h"

class TLBWebView;
class TLWebViewProgressView;

// The prepaid card's help page ("使用帮助"), the store's web page in a plain web view: no script bridge. The back
// item and the close image both step back through the page's history before they leave the screen.
class TLFXDKHelperVC : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLFXDKHelperVC, SBViewController)
public:
    ~TLFXDKHelperVC() override;

    // The help page's address on the mobile web host of the environment.
    static std::string helpURL();

    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void loadHelp();

    void webViewDidStartLoad(UIWebView& webView) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error) override;

    Ref<TLBWebView> webView;
    Ref<TLWebViewProgressView> progressView;
};
