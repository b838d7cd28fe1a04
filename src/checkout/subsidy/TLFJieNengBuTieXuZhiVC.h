#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/web/UIWebView.h"

// The rules of the energy-saving subsidy ("节能补贴须知"), a page of the store's mobile web site for the
// environment, loaded once (again by the network view's 重新加载 when it did not come). Both bar buttons pop it.
// Main thread.
class TLFJieNengBuTieXuZhiVC : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLFJieNengBuTieXuZhiVC, SBViewController)
public:
    TLFJieNengBuTieXuZhiVC();
    ~TLFJieNengBuTieXuZhiVC() override;

    // The page's address: the environment's mobile web site and "/allowance_notice.html".
    static std::string noticeURL();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void loadNotice();
    void webViewDidFinishLoad(UIWebView& webView) override;
    void webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error) override;

    Ref<UIWebView> webvXuZhi_;
};
