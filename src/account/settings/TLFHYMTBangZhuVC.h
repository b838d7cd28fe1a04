#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"

#include "platform/web/UIWebView.h"

#include <string>

class TLBButton;
class TLBWebView;
class TLWebViewProgressView;
class WebViewScriptBridge;

// The help page's bottom bar: the hotline at the left, the online service at the right.
class TLFHYMTBangZhuView : public UIView {
    TULO_OBJECT(TLFHYMTBangZhuView, UIView)
public:
    // The left button sends the call action, the right button the chat action, to the target (held weakly).
    void initViewWithTarget(const TLBControlAction& keFuAction, const TLBControlAction& telAction);

    Ref<UIView> viewFoot;
    Ref<UIButton> btnTel;
    Ref<UIButton> btnKeFu;
    Ref<UIView> viewLine;
};

// "帮助与反馈": the store's help page with a bar for the hotline and the online service, and the way to the feedback
// form. The page may rename the screen through its "send" message, but only the store's own pages reach it.
class TLFHYMTBangZhuVC : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLFHYMTBangZhuVC, SBViewController)
public:
    static constexpr const char* pagePath = "/helpFeedBack.html";

    ~TLFHYMTBangZhuVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);
    void btnClickFeedback(UIControl&);
    void btnClickTel(UIControl&);
    void btnClickKeFu(UIControl&);
    // The "send" message: a title in {"docObject": [{"title": …}]} renames the screen; anything else is ignored.
    void handleSendMessage(const Json& data);

    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    Ref<WebViewScriptBridge> tlJSBridge;
    Ref<TLFHYMTBangZhuView> viewFoot;
    Ref<TLBWebView> webView;
    std::string strTitle;
    Ref<NSObject> method;
    Ref<TLWebViewProgressView> viewProgress;

private:
    void loadingEnded();
};
