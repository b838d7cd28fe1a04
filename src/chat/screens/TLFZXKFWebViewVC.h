#pragma once

#include "src/chat/core/TLFZXKFBaseVC.h"

#include "platform/web/UIWebView.h"

#include <string>

class TLWebViewProgressView;

// The chat module's plain web page: one page and the links inside it, no script bridge. Back walks the page's
// history before it leaves; close leaves at once. A page that does not come shows the network view, whose 重新加载
// asks for that page again. Main thread.
class TLFZXKFWebViewVC final : public TLFZXKFBaseVC, public UIWebViewDelegate {
    TULO_OBJECT(TLFZXKFWebViewVC, TLFZXKFBaseVC)
public:
    ~TLFZXKFWebViewVC() override;

    // The address loses white space and line breaks at both ends and is then percent-escaped (an escape already
    // in it is escaped again).
    void initWithURL(const std::string& url, const std::string& title);
    void wapLoadWithUrl(const std::string& url);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void closeClick(UIControl& sender);

    void webViewDidStartLoad(UIWebView& webView) override;
    void webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error) override;

    std::string strTitle;
    std::string strUrl;
    Ref<UIWebView> webView;
    Ref<TLWebViewProgressView> tlProgressView;
};
