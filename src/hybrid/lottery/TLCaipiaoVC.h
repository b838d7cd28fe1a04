#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/net/NSURLRequest.h"
#include "platform/ui/UIAlertView.h"
#include "platform/web/UIWebView.h"

#include <string>

class CMMotionManager;
class TLBButton;
class TLCaiPiaoBCL1503;
class TLPopOverView;

// The lottery's web pages in a screen of their own: native titles, a login hand-off for pages that need a user,
// shake-to-pick on the number-picking page, a menu of recent draws and rules, back-button rules that follow the
// lottery's page flow, the native order page for order results, and the lottery page records. Main thread.
class TLCaipiaoVC : public SBViewController, public UIWebViewDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLCaipiaoVC, SBViewController)
public:
    static constexpr double loginRetryDelay = 0.3; // Seconds.
    static constexpr double shakeThreshold = 2.0; // g, on any axis.
    static constexpr unsigned shakeSound = 1351;
    static constexpr double loadTimeout = 20; // Seconds.

    ~TLCaipiaoVC() override;

    // Builds the screen and starts loading the URL.
    void initWithURL(const std::string& URL, const std::string& title);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // A fresh load: the current one stops, the login cookies are written, cached data is ignored.
    void wapLoadWithUrl(const std::string& URL);
    // The remembered lottery's picking page, or the hall.
    void gotoXuanhao();
    void gotoDating();
    void startAcceleration();
    void stopAcceleration();
    void showPopoverView(UIControl* sender);
    void btnClickBack(UIControl* sender);
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();

    // The bar's title (and the screen's).
    void setNavTitle(const std::string& text);
    std::string navTitle() const;
    // The menu button: shown with "dot3.png", or hidden with "nav_btn_share".
    void showMenuButton(bool isShown);
    Ref<TLBButton> menuButton() const { return _menuButton; }
    // Chooses a menu item: 0 "近期开奖", 1 "玩法介绍".
    void chooseMenuItem(long index);

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

    bool isBackToBet { false };
    NSURLRequest request;
    Ref<TLPopOverView> pop;
    std::string caipiaoUrl;
    std::string curPick;
    std::string curIssue;
    std::string curTitle;
    Ref<CMMotionManager> motionManager;
    Ref<UIWebView> webView;
    Ref<TLCaiPiaoBCL1503> caiPiaoHomeBCL;
    Ref<TLCaiPiaoBCL1503> caiPiaoPickBCL;
    Ref<TLCaiPiaoBCL1503> caiPiaoBetBCL;
    // The page the login rule has just reloaded after confirming the session; the rule lets it through once.
    std::string loginReloadURL;

private:
    void closeScreen();
    void setMenuVisible(bool isVisible);

    std::string _startURL;
    std::string _startTitle;
    Ref<TLBButton> _menuButton;
};
