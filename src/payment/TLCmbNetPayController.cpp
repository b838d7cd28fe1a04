/*
 * Runs a bank's web page and turns what the page says, or the user's way out, into a payment
 * result. The factory sets the address, model and completion and opens the report; viewDidLoad
 * then builds the web view and the script bridge and loads the address. After that the page drives
 * the screen through its requests, load events and script messages, while the back arrow goes
 * through closePage. Payment outcomes meet in cmbPayResult, which claims the report before it
 * tells the completion.
 */
#include "src/payment/TLCmbNetPayController.h"

#include "src/network/ServiceHosts.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/kits/CMBWebKeyboard.h"
#include "platform/net/NSURLRequest.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

#include <cctype>

TULO_REGISTER_CLASS(TLCmbNetPayController)

namespace {

constexpr const char* cmbResultTitle = "招商一卡通支付结果";
constexpr const char* cmbBridgeCheck = "typeof CMBMerchantJSBridge == 'object';";
// Gives the bank's script the bridge under the name it expects.
constexpr const char* cmbBridgeAlias = "CMBMerchantJSBridge = WebViewJavascriptBridge;";
// Asks whether the object is missing, so the answer "false" means that the page has it.
constexpr const char* cmbMerchantBridgeCheck = "typeof(cmbMerchantBridge)==\"undefined\"";
constexpr const char* cmbMerchantBridgeCall = "cmbMerchantBridge.initCmbSignNetPay()";

std::string cmbLowercased(std::string text)
{
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes outside ASCII can be in a plain char.
    for (auto& character : text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return text;
}

}

Ref<TLCmbNetPayController> TLCmbNetPayController::cmbNetPayWithURL(const std::string& url,
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    auto page = std::make_shared<TLCmbNetPayController>();
    page->setStrPayUrl(url);
    page->modelPay = model;
    page->_fromVC = fromVC;
    page->blockCompletion = std::move(completion);
    // The number returned identifies this payment when cmbPayResult claims the report.
    page->_payment = page->_report.begin();
    return page;
}

TLCmbNetPayController::~TLCmbNetPayController()
{
    // The bridge goes first, so that nothing of the page reaches this screen while it ends.
    jsBridgeWebV = nullptr;
}

void TLCmbNetPayController::setStrPayUrl(const std::string& url)
{
    // "%" is among the characters left alone, so an address that is already escaped is not escaped
    // twice: "%20" stays "%20", and a plain space becomes "%20".
    _strPayUrl = Text::percentEscape(url, Text::AllowedCharacters::alphanumerics().adding("!$&'()*+,-./:;=?@_~%#[]"));
}

bool TLCmbNetPayController::isBankPage(const std::string& url)
{
    auto parts = ParsedURL::parse(url);
    if (!parts || cmbLowercased(parts->scheme) != "https")
        return false;
    auto bankHost = PayChannelSupport::lowercasedHostOf(ServiceHosts::settingForEnvironment("TLCmbNetPay.host.bank"));
    // The host must match in full, so a subdomain is refused. The test for empty keeps a missing
    // setting from matching an address that has no host.
    return !bankHost.empty() && cmbLowercased(parts->host) == bankHost;
}

void TLCmbNetPayController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isCashier = true;
    createNavBarViewWithTitle("一网通银行卡支付");
    createBackBtnAddTarget({ self<TLCmbNetPayController>(), &TLCmbNetPayController::closeBtnClick });
    auto bounds = UIScreen::mainScreen()->bounds();
    webView = std::make_shared<UIWebView>();
    // The top 64 points are left to the navigation bar: on a screen 568 high the web view gets
    // 504.
    webView->initWithFrame(CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64));
    view()->addSubview(webView);
    // The bridge is in place before the first request goes out, so the page finds it from its
    // first load.
    configJSBridge();
    NSURLRequest request;
    request.URL = _strPayUrl;
    webView->loadRequest(request);
}

void TLCmbNetPayController::configJSBridge()
{
    // The screen owns the bridge and the bridge keeps its handlers, so a strong reference in them
    // would keep the screen alive for good.
    std::weak_ptr<TLCmbNetPayController> weakSelf = self<TLCmbNetPayController>();
    jsBridgeWebV = WebViewScriptBridge::bridgeForWebView(
        webView, weakSelf, [](const Json&, const WebViewScriptBridge::ResponseCallback&) {});
    jsBridgeWebV->acceptsMessagesFromPage = [](const std::string& pageURL) { return isBankPage(pageURL); };
    jsBridgeWebV->registerHandler(
        "initCmbSignNetPay", [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback& reply) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleBack(data);
            if (reply)
                reply(Json());
        });
}

void TLCmbNetPayController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    hideKeyboard();
}

void TLCmbNetPayController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    hideKeyboard();
}

bool TLCmbNetPayController::webViewShouldStartLoadWithRequest(
    UIWebView& sender, const NSURLRequest& request, UIWebViewNavigationType)
{
    auto host = PayChannelSupport::lowercasedHostOf(request.URL);
    // These two hosts are signals from the page and are never loaded: each path below returns
    // false. Requests to other hosts load as usual.
    if (host != "cmbls" && host != "cmbnprm")
        return true;
    // Only the bank's own page may open the secure keyboard or leave through these requests.
    if (!isBankPage(sender.request().URL))
        return false;
    if (host == "cmbls") {
        auto keyboard = CMBWebKeyboard::shareInstance();
        keyboard->showKeyboardWithRequest(request.URL);
        keyboard->setWebView(webView);
        // tapGesture returns the same recognizer each time, so repeated keyboard requests do not
        // pile up new ones.
        view()->addGestureRecognizer(tapGesture());
        return false;
    }
    closePage();
    return false;
}

Ref<UITapGestureRecognizer> TLCmbNetPayController::tapGesture()
{
    if (!tapG) {
        tapG = std::make_shared<UITapGestureRecognizer>();
        tapG->initWithTarget(self<TLCmbNetPayController>(), &TLCmbNetPayController::handleSingleTap);
        // As delegate the screen lets this tap be recognised together with others, the web view's
        // own included.
        tapG->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<TLCmbNetPayController>());
        // The tap that hides the keyboard still reaches the page, so a link or field under the
        // finger works.
        tapG->cancelsTouchesInView = false;
    }
    return tapG;
}

void TLCmbNetPayController::webViewDidStartLoad(UIWebView&)
{
    ++numRequestsLoading;
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLCmbNetPayController::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    // The count is unsigned: taking one from zero would wrap to a huge number, and
    // webViewDidFinishLoad would no longer see zero.
    if (numRequestsLoading > 0)
        --numRequestsLoading;
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    // A cancelled load is not a network failure; it also occurs when a new load replaces one still
    // running.
    if (error.code != UIWebViewError::cancelled)
        showLoadFailed();
}

void TLCmbNetPayController::showLoadFailed()
{
    std::weak_ptr<TLCmbNetPayController> weakSelf = self<TLCmbNetPayController>();
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->readOrderThenReload();
    });
}

void TLCmbNetPayController::readOrderThenReload()
{
    // The page that got nothing may have been the confirm, which the bank may have booked: the order is read before
    // the bank's page offers 确认支付 again, and a paid order ends the payment as its success.
    auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(fromVC());
    // Without a cashier there is no order to read, so the page is simply loaded again.
    if (!cashier) {
        if (webView)
            webView->reload();
        return;
    }
    std::weak_ptr<TLCmbNetPayController> weakSelf = self<TLCmbNetPayController>();
    cashier->readDeskThen(
        [weakSelf](std::optional<TLFCashierVC::DeskAnswer> answer) {
            // The answer can arrive after the user has left, when there is no screen or web view
            // to act on.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !strongSelf->webView)
                return;
            // An empty optional never equals Paid, so a read that failed passes this test and
            // reaches the next one, which offers the retry again.
            if (answer == TLFCashierVC::DeskAnswer::Paid) {
                strongSelf->cmbPayResult(TLMCashierResultModel::PaySuccess);
                return;
            }
            if (!answer) {
                strongSelf->showLoadFailed();
                return;
            }
            // The order was read and is not paid: the payment starts over from its stored address,
            // not from the page that failed.
            NSURLRequest request;
            request.URL = strongSelf->_strPayUrl;
            strongSelf->webView->loadRequest(request);
        },
        view());
}

void TLCmbNetPayController::webViewDidFinishLoad(UIWebView& sender)
{
    if (numRequestsLoading > 0)
        --numRequestsLoading;
    // Waits until no load is open, so a page with several frames is handled after the last one.
    // The alias is set only where the check does not answer "true", which leaves an existing
    // bridge object as it is.
    if (numRequestsLoading == 0 && isBankPage(sender.request().URL)
        && sender.stringByEvaluatingJavaScriptFromString(cmbBridgeCheck) != "true")
        sender.stringByEvaluatingJavaScriptFromString(cmbBridgeAlias);
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLCmbNetPayController::closeBtnClick(UIControl&) { closePage(); }

void TLCmbNetPayController::closePage()
{
    // Holds the screen while it may be popped below; the lambda passed to goBackOr has only a
    // plain this.
    auto protectedSelf = self<TLCmbNetPayController>();
    if (!webView)
        return;
    // Only a page that says it has the merchant bridge is asked; one that says nothing has none.
    if (webView->stringByEvaluatingJavaScriptFromString(cmbMerchantBridgeCheck) != "false") {
        goBackOr([this] { cmbPayResult(TLMCashierResultModel::PayCancelled); });
        return;
    }
    // The page answers through "initCmbSignNetPay". One that has not answered in time is left as cancelled: the back
    // arrow always leaves.
    webView->stringByEvaluatingJavaScriptFromString(cmbMerchantBridgeCall);
    std::weak_ptr<TLCmbNetPayController> weakSelf = protectedSelf;
    // heard is the count at the moment the timer is set. If it was 2 and is still 2 after the
    // wait, no message has come and the page is left as cancelled; if it is 3, handleBack has
    // already dealt with the answer.
    DispatchQueue::main()->after(merchantAnswerSeconds, [weakSelf, heard = _stateMessagesHeard] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->_stateMessagesHeard != heard)
            return;
        // Leaves only while this screen is on top, so a late timer does not act once another
        // screen covers it or it has been popped.
        auto navigation = strongSelf->navigationController();
        if (navigation && navigation->topViewController() == strongSelf)
            strongSelf->cmbPayResult(TLMCashierResultModel::PayCancelled);
    });
}

// Steps back in the page's history first and runs otherwise only when there is none. The function
// is called before this returns, so callers may capture this without holding it.
void TLCmbNetPayController::goBackOr(const std::function<void()>& otherwise)
{
    if (webView && webView->canGoBack())
        webView->goBack();
    else
        otherwise();
}

void TLCmbNetPayController::leavePage()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLCmbNetPayController::handleBack(const Json& data)
{
    auto protectedSelf = self<TLCmbNetPayController>();
    // Counted before the message is read, so one that cannot be parsed also stops the timer in
    // closePage from cancelling.
    ++_stateMessagesHeard;
    // Text that does not parse, data that is not a string and JSON that is not an object all end
    // up as null JSON, so the fields are read from an object or from nothing.
    Json state = data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : Json();
    if (!state.is_object())
        state = Json();
    auto signStatus = JsonField::text(state, "sign_status");
    auto payStatus = JsonField::text(state, "pay_status");
    // A signing state is handled first, and a pay_status in the same message is then ignored.
    // Signing shows its result in an alert and does not call blockCompletion.
    if (!signStatus.empty()) {
        if (signStatus == "0") {
            goBackOr([this] {
                leavePage();
                TLBUITools::showAlertWithTitle(cmbResultTitle, PayChannelSupport::cancelledText);
            });
        } else if (signStatus == "1") {
            leavePage();
            TLBUITools::showAlertWithTitle("", "招商一网通支付签约成功");
        }
        return;
    }
    // The page's numbers are not the outcome codes of cmbPayResult and must be translated: the
    // page's "2" is paid and "0" cancelled, while there 0 is paid and 2 cancelled. An unknown
    // value does nothing.
    if (!payStatus.empty()) {
        if (payStatus == "0")
            goBackOr([this] { cmbPayResult(TLMCashierResultModel::PayCancelled); });
        else if (payStatus == "1")
            cmbPayResult(TLMCashierResultModel::PayFailure);
        else if (payStatus == "2")
            cmbPayResult(TLMCashierResultModel::PaySuccess);
        return;
    }
    // A message with neither state counts as a failure, but only when the page has no history left
    // to go back to.
    goBackOr([this] { cmbPayResult(TLMCashierResultModel::PayFailure); });
}

void TLCmbNetPayController::cmbPayResult(unsigned long long outcome)
{
    // The timer, the back arrow and the page's messages can each arrive here for one payment; a
    // claim that is refused ends before anything is shown or reported.
    if (!_report.claim(_payment, outcome == TLMCashierResultModel::PaySuccess))
        return;
    auto protectedSelf = self<TLCmbNetPayController>();
    auto result = std::make_shared<TLMCashierResultModel>();
    result->activityInfo = modelActivity;
    result->enumPayResult = outcome;
    result->modelPay = modelPay;
    auto block = blockCompletion;
    // On success this screen does not pop itself; it is handed to the completion, still on the
    // stack.
    if (outcome == TLMCashierResultModel::PaySuccess) {
        if (block)
            block(protectedSelf, result);
        return;
    }
    // The pop comes before the alert, so the words appear over the caller's screen. The caller is
    // held weakly and may be gone, in which case nothing is popped here.
    auto from = fromVC();
    if (auto navigation = from ? from->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
    std::string words
        = outcome == TLMCashierResultModel::PayCancelled ? PayChannelSupport::cancelledText : PayChannelSupport::failedText;
    // The page's failed or cancelled is its own word: the bank may have taken the payment all the same.
    if (auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(from)) {
        // The screen has just been popped and may be gone when the order has been read; the
        // completion then gets null as its first argument. The result is held by the lambda: if
        // the page said failed but the order reads as paid, it is reported as PaySuccess.
        std::weak_ptr<NSObject> weakSelf = protectedSelf;
        PayChannelSupport::tellAfterReadingOrder(*cashier, cmbResultTitle, words, [weakSelf, block, result](bool isPaid) {
            if (isPaid)
                result->enumPayResult = TLMCashierResultModel::PaySuccess;
            if (block)
                block(weakSelf.lock(), result);
        });
        return;
    }
    TLBUITools::showAlertWithTitle(cmbResultTitle, words);
    if (block)
        block(protectedSelf, result);
}

void TLCmbNetPayController::handleSingleTap(UIGestureRecognizer&) { hideKeyboard(); }

// The keyboard is one shared object, so it is hidden and its web view cleared both when this
// screen appears and when it goes; otherwise it would stay tied to a page no longer shown.
void TLCmbNetPayController::hideKeyboard()
{
    auto keyboard = CMBWebKeyboard::shareInstance();
    keyboard->hideKeyboard();
    keyboard->setWebView(nullptr);
}
