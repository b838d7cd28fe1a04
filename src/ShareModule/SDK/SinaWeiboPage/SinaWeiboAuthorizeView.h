#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/web/UIWebView.h"

#include <map>
#include <memory>
#include <string>

class SinaWeiboAuthorizeView;
class SinaWeiboParams;
class UIActivityIndicatorView;

// What the authorisation page tells the client.
class SinaWeiboAuthorizeViewDelegate {
public:
    virtual ~SinaWeiboAuthorizeViewDelegate() = default;
    virtual void authorizeViewDidRecieveAuthorizationCode(SinaWeiboAuthorizeView&, const std::string& code) = 0;
    virtual void authorizeViewDidFailWithErrorInfo(
        SinaWeiboAuthorizeView&, const std::map<std::string, std::string>& errorInfo)
        = 0;
    virtual void authorizeViewDidCancel(SinaWeiboAuthorizeView&) = 0;
};

// The open API's authorisation page in a web view. A load of the redirect address is never let through: its
// "code" or "error_code" closes the page and goes to the delegate.
class SinaWeiboAuthorizeView final : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(SinaWeiboAuthorizeView, SBViewController)
public:
    ~SinaWeiboAuthorizeView() override;

    void initWithAuthParams(const SinaWeiboParams& params, std::weak_ptr<SinaWeiboAuthorizeViewDelegate> delegate);
    void viewDidLoad() override;
    void show();
    void hide();
    void onButtonCancel();

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    Ref<UIWebView> webView;
    Ref<UIActivityIndicatorView> indicatorView;
    long previousOrientation { 1 };
    std::weak_ptr<SinaWeiboAuthorizeViewDelegate> delegate;
    std::string appRedirectURI;
    std::string authorizeURL;

private:
    void onBackTap(UIControl&);
    // Fits the view to the screen and the status bar's orientation; a tablet shows it at 0.6 of the screen.
    void sizeToFitOrientation(bool transform);
    void orientationDidChange();
};
