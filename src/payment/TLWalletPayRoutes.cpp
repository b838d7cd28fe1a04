/*
 * Opens a wallet's web page for a signed order and turns the address it ends on into a payment
 * result. A route's handleReply fills a page from the server's reply, and pushPage shows it with
 * the route as its delegate. The page checks the addresses its web view is about to load, and a
 * result address, a confirmed back tap or an order found paid ends in setResultDelegate. That
 * method closes the page once and hands the text to walletPageResult, where the route alerts and
 * reports.
 */
#include "src/payment/TLWalletPayRoutes.h"

#include "src/foundation/ReplyId.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"
#include "src/payment/TLFCashierVC.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/FormText.h"
#include "platform/core/Registration.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

// The two bases register too, so that a lookup through the registry climbs from each page and route to the root.
TULO_REGISTER_CLASS(TLWalletPayVC)
TULO_REGISTER_CLASS(TLWalletPayRoute)
TULO_REGISTER_CLASS(TLBaiFuBaoVC)
TULO_REGISTER_CLASS(TLPingAnPayVC)
TULO_REGISTER_CLASS(TLBaiDuPay)
TULO_REGISTER_CLASS(TLPingAnPay)

namespace {

// The store's web hosts: its mobile web site and its web pages' host.
bool isStoreWebHost(const std::string& host)
{
    // Refused before the comparison, so that an address without a host cannot equal a configured
    // site whose host comes out empty.
    if (host.empty())
        return false;
    // Whole hosts are compared, so a subdomain or a longer name that merely contains a store host
    // does not match.
    for (const auto& site :
        { TLComUtilReqURL::wapDefaultUrl(), ServiceHosts::settingForEnvironment("TLComUtil.host.wapPages") })
        if (PayChannelSupport::lowercasedHostOf(site) == host)
            return true;
    return false;
}

// Query text into decoded name and value pairs.
FormText walletQueryPairs(const std::string& query)
{
    // A name without "=" still counts as a field, with empty text, so a bare `pay_result` is read
    // but cannot equal "1".
    return FormText(
        query, { .decoding = FormText::Decoding::PercentOrAsReceived, .bareName = FormText::BareName::EmptyValue });
}

// Joins a configured host and a path that starts with "/". Slashes at the end of the host are
// dropped first, so "host//" and "/revOrder" give "host/revOrder".
std::string walletPageAddress(const char* setting, const char* path)
{
    auto host = ServiceHosts::settingForEnvironment(setting);
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + path;
}

}

// For Baidu, a store address ending in "/a/baidupay_success.html?pay_result=1" gives "success",
// and the same with `pay_result=0` gives "fail". Without a "?" part there is no result at all, and
// the page simply loads.
std::optional<std::string> TLWalletPayVC::resultOfAddress(
    const std::string& url, const std::string& resultPage, const std::string& key, const std::string& value)
{
    auto parts = ParsedURL::parse(url);
    // Only a page the store serves, over http or https, tells how the payment ended.
    if (!parts || !parts->isHTTP() || !parts->query || !isStoreWebHost(parts->host))
        return std::nullopt;
    // Takes what follows the last slash: "/a/b.html" gives "b.html". A path that ends in a slash
    // gives an empty component, which equals neither wallet's result page.
    auto slash = parts->path.rfind('/');
    auto lastComponent = slash == std::string::npos ? parts->path : parts->path.substr(slash + 1);
    if (lastComponent != resultPage)
        return std::nullopt;
    // One matching pair is enough, even if the name occurs again with another value. Name and
    // value must match exactly, including case.
    for (auto& [name, text] : walletQueryPairs(*parts->query).fields())
        if (name == key && text == value)
            return std::string("success");
    return std::string("fail");
}

void TLWalletPayVC::viewDidLoad()
{
    // Both flags are set before the base class loads its view, so its viewDidLoad already sees
    // them.
    isCashier = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("");
    createBackBtnAddTarget({ self<TLWalletPayVC>(), &TLWalletPayVC::btnClickBack });
    auto bounds = UIScreen::mainScreen()->bounds();
    webView = std::make_shared<UIWebView>();
    // The top 64 points stay free for the navigation bar, and the height is cut by the same amount
    // so that the page ends at the screen's bottom.
    webView->initWithFrame(CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64));
    webView->scrollView()->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    // Set before the first loadRequest, so that the first address already passes through the check
    // for a result page.
    webView->setDelegate(std::dynamic_pointer_cast<UIWebViewDelegate>(self<TLWalletPayVC>()));
    view()->addSubview(webView);
    webView->loadRequest(pageRequest());
    // Pages that show the indicator per address get it from webViewShouldStartLoadWithRequest
    // instead.
    if (!showsIndicatorPerAddress())
        tuloShowHUD(true, false, "");
}

void TLWalletPayVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

bool TLWalletPayVC::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType type)
{
    // Only what the person sends takes the guard. Redirects and loads the page starts by itself
    // pass without it, so a wallet's own chain of addresses is not held up by the tap that began
    // it.
    bool isPersonsSend = type == UIWebViewNavigationType::LinkClicked || type == UIWebViewNavigationType::FormSubmitted
        || type == UIWebViewNavigationType::FormResubmitted;
    if (isPersonsSend && !_sendGuard.take())
        return false;
    if (showsIndicatorPerAddress())
        tuloShowHUD(true, true, "");
    auto [key, value] = successParameter();
    // The result address is refused after it has been read, so the store's page never shows and
    // setResultDelegate closes this one in its place.
    if (auto result = resultOfAddress(request.URL, resultPage(), key, value)) {
        setResultDelegate(*result);
        return false;
    }
    return true;
}

void TLWalletPayVC::webViewDidFinishLoad(UIWebView&)
{
    // Both endings of a load release the guard; a load that kept it would leave the wallet's links
    // and forms dead.
    _sendGuard.release();
    tuloShowHUD(false);
}

void TLWalletPayVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    _sendGuard.release();
    tuloShowHUD(false);
    // A cancelled load was stopped on purpose and is no lost answer. The closed check keeps a
    // failure that arrives after setResultDelegate from starting an order read for a finished
    // page.
    if (error.code != UIWebViewError::cancelled && !_isClosed)
        readOrderAfterLostLoad(WhenWaiting::OfferReload);
}

// A failed load calls this with OfferReload, so an unpaid order brings up the reload view. The tap
// there calls it with OpenPage, and an unpaid order then opens the wallet again. When the read
// itself gives no answer, both rounds end at the reload view, because the order might be paid.
void TLWalletPayVC::readOrderAfterLostLoad(WhenWaiting whenWaiting)
{
    // The blocks hold the page weakly, so neither the cashier's read nor the reload view keeps a
    // closed page alive.
    WeakRef<TLWalletPayVC> weakSelf = self<TLWalletPayVC>();
    auto offerReload = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showNoNetOnSelfWithRrefresh([weakSelf](long) {
                if (auto page = weakSelf.lock())
                    page->readOrderAfterLostLoad(WhenWaiting::OpenPage);
            });
    };
    auto openPage = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->webView)
            return;
        strongSelf->hiddenWarningView();
        strongSelf->webView->loadRequest(strongSelf->pageRequest());
    };
    // Without a cashier nobody can read the order, so the first round offers the reload and the
    // tap goes straight to the wallet's page.
    auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(fromVC.lock());
    if (!cashier) {
        whenWaiting == WhenWaiting::OpenPage ? openPage() : offerReload();
        return;
    }
    cashier->readDeskThen(
        [weakSelf, offerReload, openPage, whenWaiting](std::optional<TLFCashierVC::DeskAnswer> answer) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->_isClosed)
                return;
            if (answer == TLFCashierVC::DeskAnswer::Paid)
                strongSelf->setResultDelegate("success");
            else if (answer && whenWaiting == WhenWaiting::OpenPage)
                openPage();
            else
                offerReload();
        },
        view());
}

void TLWalletPayVC::btnClickBack(UIControl&)
{
    TLBUITools::showAlertWithTitle("", "是否终止本次支付操作",
        std::dynamic_pointer_cast<UIAlertViewDelegate>(self<TLWalletPayVC>()), backAlertTag, std::string("取消"),
        std::string("确认"));
}

void TLWalletPayVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // Index 1 is the 确认 button; 取消 leaves the payment running. The tag keeps other alerts from
    // ending it.
    if (alert.tag == backAlertTag && buttonIndex == 1)
        setResultDelegate("cancel");
}

void TLWalletPayVC::setResultDelegate(const std::string& result)
{
    if (_isClosed)
        return;
    // Set before anything else, so that callbacks set off by stopping the load or popping the page
    // find it closed and cannot report a second result.
    _isClosed = true;
    tuloShowHUD(false);
    if (webView)
        webView->stopLoading();
    // The navigation stack may hold the last reference to the page, and the lines after the pop
    // still use its members.
    auto protectedSelf = self<TLWalletPayVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(false);
    // Moving the delegate out ends the page's strong hold on the route, which then lasts just
    // until this call is over. It is told after the pop, so its alert appears once the wallet page
    // has left the stack.
    auto owner = std::move(delegate);
    delegate = nullptr;
    if (owner)
        owner->walletPageResult(result);
}

NSURLRequest TLBaiFuBaoVC::pageRequest() const
{
    NSURLRequest request;
    // The server's text is appended as it stands, so it must already be encoded as a query.
    request.URL = TLComUtilURL::getBaifubaoURL() + "?" + signStr;
    request.timeoutInterval = 60;
    return request;
}

NSURLRequest TLPingAnPayVC::pageRequest() const
{
    NSURLRequest request;
    request.URL = walletPageAddress("TLPingAnPay.host.wallet", "/revOrder");
    request.HTTPMethod = "POST";
    request.HTTPBody = postStr;
    request.allHTTPHeaderFields.set("Content-Type", "application/x-www-form-urlencoded");
    request.timeoutInterval = 60;
    return request;
}

// The page holds the route strongly through its delegate, so the route lives as long as the page
// is open. With no origin or no navigation controller nothing is pushed, and the page goes when
// the caller lets go of it.
void TLWalletPayRoute::pushPage(const Ref<TLWalletPayVC>& page)
{
    beginPayment();
    page->delegate = std::dynamic_pointer_cast<TLWalletPayPageDelegate>(self<TLWalletPayRoute>());
    auto origin = fromeViewController();
    page->fromVC = origin;
    if (auto navigation = origin ? origin->navigationController() : nullptr)
        navigation->pushViewController(page, true);
}

// Success is reported without a word to the user. The other results alert first and report after,
// and a text that is neither "fail" nor "cancel" becomes the alert's own message.
void TLWalletPayRoute::walletPageResult(const std::string& result)
{
    if (result == "success") {
        report(result, "1");
        return;
    }
    if (result == "fail")
        TLBUITools::showAlertWithTitle(alertTitle(), PayChannelSupport::failedText);
    else if (result == "cancel")
        TLBUITools::showAlertWithTitle(alertTitle(), "用户中途取消");
    else
        TLBUITools::showAlertWithTitle(alertTitle(), result);
    report(result, result == "fail" ? "2" : result == "cancel" ? "3" : "");
}

void TLBaiDuPay::handleReply(const Json& reply)
{
    auto sign = JsonField::textOrNumberAsJson(reply, "sign");
    if (sign.empty()) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    auto page = std::make_shared<TLBaiFuBaoVC>();
    // Filled before the push, because viewDidLoad builds the request from it; the same holds for
    // the Ping An page's form text.
    page->signStr = sign;
    pushPage(page);
}

// The fields go out in the order listed, and one the reply lacks is still written with its name,
// as in "transType=01&signMethod=&orderAmount=5". Values are not encoded here.
std::string TLPingAnPay::formTextOf(const Json& reply)
{
    std::string text;
    for (auto name : { "transType", "signMethod", "orderAmount", "mercOrderNo", "charset", "merchantId",
             "orderCurrency", "transCode", "version", "backEndUrl", "frontEndUrl", "signature", "mercRetrunPara" }) {
        if (!text.empty())
            text += "&";
        text += std::string(name) + "=" + JsonField::textOrNumberAsJson(reply, name);
    }
    return text;
}

void TLPingAnPay::handleReply(const Json& reply)
{
    // Without the merchant's order number the form pays nothing the store could confirm.
    if (!ReplyId::idOf(reply, "mercOrderNo")) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    auto page = std::make_shared<TLPingAnPayVC>();
    page->postStr = formTextOf(reply);
    pushPage(page);
}
