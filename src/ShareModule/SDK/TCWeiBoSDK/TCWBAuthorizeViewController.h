#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/web/UIWebView.h"

#include <memory>
#include <optional>
#include <string>

class TCWBAuthorizeViewController;
class TCWBError;
class UIActivityIndicatorView;

// What the authorisation page tells its delegate once it has gone.
class TCWBAuthorizeViewControllerDelegate {
public:
    virtual ~TCWBAuthorizeViewControllerDelegate() = default;
    // The text the redirect carried after "#".
    virtual void authorizeDidSucceedWithAccessToken(TCWBAuthorizeViewController&, const std::string& code) = 0;
    virtual void authorizeDidFailuredWithError(TCWBAuthorizeViewController&, const Ref<TCWBError>& error) = 0;
};

// The open platform's authorisation page in a web view. A load whose address carries "access_token=" keeps what
// follows "#" and closes the page; the delegate hears the outcome when the page has disappeared, once.
class TCWBAuthorizeViewController final : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TCWBAuthorizeViewController, SBViewController)
public:
    static constexpr double loadTimeoutSeconds = 60;

    ~TCWBAuthorizeViewController() override;

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void onButtonCancel();

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    Ref<UIWebView> webView;
    Ref<UIActivityIndicatorView> indicatorView;
    std::string requestURLString;
    std::optional<std::string> returnCode;
    Ref<TCWBError> err;
    std::weak_ptr<TCWBAuthorizeViewControllerDelegate> delegate;

private:
    void onButtonTap(UIControl&);
    bool _didReport { false };
};
