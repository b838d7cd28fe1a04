#pragma once

#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFPayManager.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/web/UIWebView.h"

#include <string>

class TLMCashierActivityModel;
class TLMCashierPayModel;
class UITapGestureRecognizer;
class WebViewScriptBridge;

// The bank's one-net payment page inside the app. The page asks for the bank's secure keyboard through requests
// to the host "cmbls", leaves through "cmbnprm" and reports its signing and payment state through the script
// handler "initCmbSignNetPay". All three count only while the page shown is https on the bank's host (the setting
// "TLCmbNetPay.host.bank"): elsewhere the requests are refused and the handler's messages dropped unanswered. The
// state reported is the page's claim; the cashier's landing reads the order from the server. Main thread.
class TLCmbNetPayController : public SBViewController, public UIWebViewDelegate, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLCmbNetPayController, SBViewController)
public:
    // How long (seconds) the back arrow waits for the page's merchant bridge to answer before it leaves anyway.
    static constexpr double merchantAnswerSeconds = 3;

    static Ref<TLCmbNetPayController> cmbNetPayWithURL(const std::string& url, const Ref<TLMCashierPayModel>& model,
        const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion);

    // Stores the address percent-escaped (UTF-8), leaving "!$&'()*+,-./:;=?@_~%#[]" as they are.
    void setStrPayUrl(const std::string& url);
    const std::string& strPayUrl() const { return _strPayUrl; }
    // True for an https address on the bank's host.
    static bool isBankPage(const std::string& url);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer&, UIGestureRecognizer&) override
    {
        return true;
    }

    void closeBtnClick(UIControl&);
    // The data of a call of "initCmbSignNetPay": the JSON text of {"sign_status", "pay_status"}.
    void handleBack(const Json& data);
    // 0 paid, 1 failed, 2 cancelled; reported once per page.
    void cmbPayResult(unsigned long long outcome);
    void handleSingleTap(UIGestureRecognizer&);
    void hideKeyboard();
    void configJSBridge();

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

    unsigned long long numRequestsLoading { 0 };
    Ref<TLMCashierPayModel> modelPay;
    TLFPayManager::Completion blockCompletion;
    Ref<TLMCashierActivityModel> modelActivity;
    Ref<WebViewScriptBridge> jsBridgeWebV;
    Ref<UIWebView> webView;
    Ref<UITapGestureRecognizer> tapG;

    ~TLCmbNetPayController() override;

private:
    void closePage();
    // A load that got nothing shows the network's view; its 重新加载 reads the order before the page loads again.
    void showLoadFailed();
    void readOrderThenReload();
    void goBackOr(const std::function<void()>& otherwise);
    void leavePage();
    Ref<UITapGestureRecognizer> tapGesture();

    std::weak_ptr<UIViewController> _fromVC;
    std::string _strPayUrl;
    unsigned _stateMessagesHeard { 0 }; // The page's state messages so far, so that a late back knows one came.
    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
};
