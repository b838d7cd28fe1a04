#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/payment/TLPayRoute.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"
#include "platform/web/UIWebView.h"

#include <string>

class UIControl;

// What a wallet page tells its route when it closes: "success", "fail" or "cancel".
class TLWalletPayPageDelegate {
public:
    virtual ~TLWalletPayPageDelegate() = default;
    virtual void walletPageResult(const std::string& result) = 0;
};
using BaiFuBaoDelegate = TLWalletPayPageDelegate;
using TLPingAnPayDelegate = TLWalletPayPageDelegate;

// A wallet's pay pages inside the app. The wallet ends on the store's result page; only an address on one of the
// store's web hosts whose last path component is the result page's name counts, read by its query parameters, and
// the page closes before it loads. The back button asks before it cancels the payment. Main thread.
class TLWalletPayVC : public SBViewController, public UIWebViewDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLWalletPayVC, SBViewController)
public:
    static constexpr long backAlertTag = 1405271857;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

    void btnClickBack(UIControl&);
    // Closes the page without animation, then tells the owner, once.
    void setResultDelegate(const std::string& result);

    // "success" or "fail" for the store's result page of that name, with the success parameter among its query
    // parameters or not; nothing for any other address.
    static std::optional<std::string> resultOfAddress(
        const std::string& url, const std::string& resultPage, const std::string& key, const std::string& value);

    // The owner, held strongly while the page is open.
    Ref<TLWalletPayPageDelegate> delegate;
    // The cashier the page was opened over, which reads the order for it.
    std::weak_ptr<UIViewController> fromVC;
    Ref<UIWebView> webView;

protected:
    virtual NSURLRequest pageRequest() const = 0;
    virtual std::string resultPage() const = 0;
    virtual std::pair<std::string, std::string> successParameter() const = 0;
    // Baidu shows the indicator at every address; Ping An once, when the first load starts.
    virtual bool showsIndicatorPerAddress() const = 0;

private:
    // A load that got nothing may have been the wallet's confirmation, which may have taken the money: the order is
    // read, a paid one ends the page as the payment's success, and one still waiting shows the network's view, whose
    // 重新加载 reads it again before it opens the wallet's page afresh.
    enum class WhenWaiting { OfferReload, OpenPage };
    void readOrderAfterLostLoad(WhenWaiting whenWaiting);
    bool _isClosed { false };
    // A tap on the wallet's page that sends (its confirmation link, its form) while the page it asked for is still
    // on its way sends nothing more: one intention, one payment call.
    TLBTapGuard _sendGuard;
};

// The Baidu wallet's direct pay page: a GET of the page with the server's query text.
class TLBaiFuBaoVC : public TLWalletPayVC {
    TULO_OBJECT(TLBaiFuBaoVC, TLWalletPayVC)
public:
    std::string signStr;

protected:
    NSURLRequest pageRequest() const override;
    std::string resultPage() const override { return "baidupay_success.html"; }
    std::pair<std::string, std::string> successParameter() const override { return { "pay_result", "1" }; }
    bool showsIndicatorPerAddress() const override { return true; }
};

// The Ping An wallet's order page: one POST of the server's form text, over a connection whose certificate the
// platform verifies.
class TLPingAnPayVC : public TLWalletPayVC {
    TULO_OBJECT(TLPingAnPayVC, TLWalletPayVC)
public:
    std::string postStr;

protected:
    NSURLRequest pageRequest() const override;
    std::string resultPage() const override { return "pingan_pay_result.html"; }
    std::pair<std::string, std::string> successParameter() const override { return { "resCode", "0000" }; }
    bool showsIndicatorPerAddress() const override { return false; }
};

// The wallet routes of the order-dictionary dispatcher: the server signs the wallet's request, the page pays.
class TLWalletPayRoute : public TLPayRoute, public TLWalletPayPageDelegate {
    TULO_OBJECT(TLWalletPayRoute, TLPayRoute)
public:
    // "success" "1", "fail" "2", "cancel" "3", any other text no "resultId"; the outcome alert but for success.
    void walletPageResult(const std::string& result) override;

protected:
    virtual std::string alertTitle() const = 0;
    void pushPage(const Ref<TLWalletPayVC>& page);
};

class TLBaiDuPay : public TLWalletPayRoute {
    TULO_OBJECT(TLBaiDuPay, TLWalletPayRoute)
public:
    void baiFuBaoResult(const std::string& result) { walletPageResult(result); }

protected:
    std::string routePath() const override { return "/pay/baidupay/baidupay.jsp"; }
    std::string alertTitle() const override { return "百度钱包支付结果"; }
    // A reply without "sign" cannot open the wallet: "支付异常，请重试", no page.
    void handleReply(const Json& reply) override;
};

class TLPingAnPay : public TLWalletPayRoute {
    TULO_OBJECT(TLPingAnPay, TLWalletPayRoute)
public:
    void pingAnPayResult(const std::string& result) { walletPageResult(result); }
    // The reply's thirteen fields as name=value, joined by "&", values as the reply gives them.
    static std::string formTextOf(const Json& reply);

protected:
    std::string routePath() const override { return "/pay/papay/wappapay.jsp"; }
    std::string alertTitle() const override { return "壹钱包支付结果"; }
    void handleReply(const Json& reply) override;
};
