#pragma once

#include "src/hybrid/web/TLWebViewController.h"

// A web page at the root of a tab: the tab bar stays, and a back button shows only while the page has a history.
// The screen never leaves its tab.
class TLFSearchWapVC final : public TLWebViewController {
    TULO_OBJECT(TLFSearchWapVC, TLWebViewController)
public:
    static constexpr double tabBarHeight = 49; // Points.

    void viewDidLoad() override;
    void btnClickBack(UIControl* sender) override;
    void webViewDidFinishLoad(UIWebView&) override;

protected:
    void initNecessaryViews() override;
};
