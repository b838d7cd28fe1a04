#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

#include <string>

class NSHTTPCookie;
class SBRequest;
class UIActivityIndicatorView;

// The login through a partner's web page: the store's quick-login service names the page, the user signs in
// there, and the store marks the finished flow with its cookie "isSuccess" "Y"; the profile then logs the user in
// and the login sheet closes. Main thread.
class TLQuickLoginViewController : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLQuickLoginViewController, SBViewController)
public:
    static constexpr const char* quickUrlPath = "/profile/quicklogin/quickUrlLogin.jsp";
    static constexpr const char* profilePath = "/profile/userProfileA.jsp";
    // The pause after the page's address arrives before it is read, in seconds.
    static constexpr double pauseBeforePageSeconds = 0.5;

    ~TLQuickLoginViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestData();
    void drawWebView();
    // True for the partner's cancellation, which also schedules going back.
    bool checkSinaWeiBoCancelAuthorize(const std::string& absoluteURL);
    void requestUserInfo();
    void loginSuccessed(const Json& reply);
    void loginFailed();
    void btnClickBack(UIControl&);
    // A cookie of the store's own cookie domain.
    static bool isStoreCookie(const NSHTTPCookie& cookie);

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest& request, UIWebViewNavigationType) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    Json quickLoginInfo;
    std::string loginUrl;
    Ref<SBRequest> reqQuickLogin;
    Ref<UIWebView> webView;
    Ref<UIActivityIndicatorView> indicatorView;
};
