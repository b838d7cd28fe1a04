#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

#include <functional>
#include <string>

class TLBButton;
class TLBWebView;
class TLWebViewProgressView;
class TLWepBCL1503;
class WebViewScriptBridge;

// The in-app web page screen: one store page in the app's web view, a progress bar under the navigation bar, the
// host whitelist, the login cookies and the app shell's jump dispatch on every navigation, one page-view record,
// the share sheet and the no-network view with a retry of the start URL. Opening loads the view, so the start URL
// is requested before the opener returns. In housekeeper mode (the title "365ra") the page builds the bar itself
// and no record is sent. The shell's URL handling, the share sheet and the login are reached by class name.
// Main thread.
class TLWebViewController : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLWebViewController, SBViewController)
public:
    static constexpr const char* housekeeperTitle = "365ra";
    static constexpr double loginContinuationDelay = 0.3; // Seconds.

    ~TLWebViewController() override;

    // The region parameter is appended and the login cookies written before the first load.
    void initWithURL(const std::string& URL, const std::string& title);
    void initWithURL(const std::string& URL, const std::string& title, bool isNeed4LevelCity);
    // The rectangle and the parameters are accepted and not used.
    void initWithFrame(const CGRect& frame, const std::string& urlString, const std::string& title,
        const Json& parameters, bool isNeed4LevelCity);

    // The URL with "cityjson" (the stored delivery area as JSON) appended; unchanged when empty or already there.
    static std::string pinjie4levelCity(const std::string& URL);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setIsShowCloseButton(bool isShow);
    // Shows the share button for a non-empty text and hides it otherwise.
    void setShareDesc(const Value& shareDesc);
    void setIsShowShareBtn(bool isShow);
    void setIsForbidTouchEvents(bool isForbid);

    virtual void btnClickBack(UIControl* sender);
    void closeClick(UIControl* sender);
    void popViewController();
    void sharedBtn(UIControl* sender);
    // The body the share sheet gets.
    Json shareBody() const;
    void reloadWebViewForURLReq(const std::string& URL);
    void loginSuccess();
    // The housekeeper login rule for a page that needs a login ("nlg" 1): YES when it may load as it is; otherwise a
    // reload with the login cookies for a live session, nothing for an expired one, or the login sheet.
    bool handleWithRequest(const NSURLRequest& request);
    void didReceiveMemoryWarning() override;
    void tldOp_loginSuccessAndWillDismiss();

    // The page's messages: "send", "jumpDetail" and "beansDoShare".
    void jsRegisterHander();
    void handleTHeNormalJSCallBackInfo(const Json& message);
    void handleTheJDGJCallBackInfo(const Json& message);
    void handleTHeBeansDoShareJSCallBackInfo(const Json& message);
    void setTheShareInfo(const Json& item);
    // Rebuilds the bar from the page's items (housekeeper mode); nothing for an empty list.
    void createNavBarForWebView(const Json& items);
    // Tells the page how a share ended: "beansDoShareReturn" with "isShareSuccesed" and the service's code.
    void shareResult(bool isSuccess, long shareAppType);

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    std::string strCurUrl;
    Ref<TLBWebView> webView;
    Ref<WebViewScriptBridge> jsBridgeWebV;
    Ref<TLWebViewProgressView> tlProgressView;
    NSURLRequest request;
    bool isJDGJ { false };
    bool isNeed4LevelCity { false };
    bool isShowCloseButton { false };
    std::function<void()> blockCloseBtn;
    bool isShowShareBtn { false };
    std::string shareDesc;
    std::string strShareUrl;
    std::string strShareImage;
    std::string strShareTitle;
    // The title the opener gave: the bar shows it until the page's own title replaces it.
    std::string strOpeningTitle;
    Ref<NSObject> share;
    Json dicWebBCL;
    Ref<TLWepBCL1503> wepBCL;
    bool isFirstPush { true };
    bool isDisplayBottomView { false };
    std::string from;
    Ref<TLBButton> btnShare;
    Json dicAllMethodName = Json::object();
    Json dicClose = Json::object();
    Json maryJSNavInfo = Json::array();
    Ref<TLBButton> btnSecondLeft;

protected:
    virtual void initNecessaryViews();
    // The bar with the title, the progress bar and the back button, which calls btnClickBack.
    void buildNavBarWithBackButton();
    // The hidden share button at the bar's right, which calls sharedBtn; the caller places it.
    void makeShareButton();
    void webWiewLoadTheUrl(const std::string& URL);

    // The actions of page-built buttons (`dicAllMethodName`'s values) this screen answers; a button whose action
    // it does not answer gets none.
    virtual bool answersPageAction(const std::string& action) const;
    // The housekeeper page's city button; the plain screen has none.
    virtual void setHiddenWithRightLocationBtn(bool) { }
    virtual void performPageAction(const std::string& action, UIControl* sender);

private:
    void rebuildRightButtons();
    void createNavBarViewForButton(const Json& item);
};
