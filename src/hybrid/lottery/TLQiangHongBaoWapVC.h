#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/net/NSURLRequest.h"
#include "platform/web/UIWebView.h"

#include <string>

class TLBButton;

// The red-envelope activity page: a web view with a share button that shares the activity link with the
// sharer's id attached, a login hand-off for pages that need a user, and a jump to the user's coupons.
// Main thread.
class TLQiangHongBaoWapVC : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLQiangHongBaoWapVC, SBViewController)
public:
    static constexpr double loginRetryDelay = 0.3; // Seconds.

    ~TLQiangHongBaoWapVC() override;

    void initWithURL(const std::string& URL, const std::string& title);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Shows the share button for a non-empty text, hides it otherwise.
    void setShareDesc(const Value& link);
    void sharedBtn(UIControl* sender);
    void btnClickBack(UIControl* sender);
    void wapLoadWithUrl(const std::string& URL);
    void tldOp_loginSuccessAndWillDismiss();

    // The link shared: the activity link with "fb" (the decrypted sharer id, percent-encoded) as a query
    // parameter, after "?" or "&" as the link needs.
    std::string shareLink() const;
    // The sharer id: the last "DYN_USER_ID" cookie of the jar, DES-decrypted with the login key; "" when none.
    static std::string sharerId();
    Json shareBody() const;
    Ref<TLBButton> shareButton() const { return _shareButton; }

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    std::string shareDesc;
    Ref<UIWebView> webView;
    NSURLRequest request;
    Ref<NSObject> share;
    // The page the login rule has just reloaded after confirming the session; the rule lets it through once.
    std::string loginReloadURL;

private:
    std::string _startURL;
    std::string _startTitle;
    Ref<TLBButton> _shareButton;
};
