#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIScrollView.h"
#include "platform/web/UIWebView.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBWebView;
class TLFQHDetailVC;

// The web detail of the QianHe product page, shown in the page's place: the page's table slides up out of sight
// and a plain web view (no script bridge) shows below the bar. Pulling the web page down more than 70 points past
// its top, or its back button, brings the table back; from 30 points a hint says so. Only http(s) addresses load.
// Main thread.
class TLMQHWebDetailDB : public NSObject, public UIWebViewDelegate, public UIScrollViewDelegate {
    TULO_OBJECT(TLMQHWebDetailDB, NSObject)
public:
    // Points past the web page's top.
    static constexpr double hintPull = 30;
    static constexpr double leavePull = 70;
    static constexpr double slideSeconds = 0.5;

    // The page is kept weakly.
    void initWithQHDetail(const Ref<TLFQHDetailVC>& page);
    // YES while the web view exists and shows, and while the table slides out for it.
    bool isShowDetail() const;
    void showQHDetailViewWithURL(const std::string& URL);
    void backToTopClick(UIControl& sender);

    void webViewDidStartLoad(UIWebView& webView) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    WeakRef<TLFQHDetailVC> vcQHDetail;
    Ref<TLBWebView> webvDetail;
    Ref<TLBLabel> labTopTS;
    Ref<TLBButton> btnBackToTop;

private:
    void makeWebView();
    // Hides the web view and slides the page's table back below the bar.
    void hideDetail();

    // The table is sliding out: the page's further pulls open nothing more.
    bool _isSliding { false };
    std::string _detailURL; // The page a failed load's reload asks for again.
};
