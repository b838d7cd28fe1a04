#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/web/UIWebView.h"

class SBRequest;

// One store notice ("公告详情"): title, time and the notice's HTML text. The text is shown as a page of no site:
// it reaches no script bridge and its links open nothing. Main thread.
class TLNoticeDetailViewController : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLNoticeDetailViewController, SBViewController)
public:
    static constexpr const char* detailPath = "/supplement/noticeDetail.jsp";

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    void startNetRequest();
    void refreshView(const Json& notice);
    // Only the notice's own text loads; link taps and any other navigation are refused.
    bool webViewShouldStartLoadWithRequest(
        UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType navigationType) override;

    std::string newsid;
    // Set by the push dispatch; the page is the same whatever they hold.
    std::string leftTitle;
    bool isPushNotification { false };
    Ref<SBRequest> reqNoticeDetail;
    Ref<UIWebView> webContent;
};
