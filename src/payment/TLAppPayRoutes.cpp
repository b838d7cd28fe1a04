/*
 * Carries a payment from the server's reply to another app's kit and turns the kit's answer into a
 * report. Each route checks the value its kit needs, starts an attempt with beginAppPayment() and
 * gives the kit a callback that remembers that attempt. The callback reaches the route's result
 * method only while the route is alive and that attempt is still the current one. The result
 * method asks hearsAnswer() first, alerts on anything but success, and reports "1" for success,
 * "2" for failure and "3" for a cancellation.
 */
#include "src/payment/TLAppPayRoutes.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/foundation/ReplyId.h"
#include "src/payment/TLMWeChatPayModel.h"
#include "src/payment/UPPaymentControlTulo.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/kits/PaymentKits.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYinLianPay)
TULO_REGISTER_CLASS(TLWeiXinPay)
TULO_REGISTER_CLASS(TLFBestPay)

namespace {

constexpr const char* appRouteCancelledText = "用户中途取消";

}

void TLYinLianPay::handleReply(const Json& reply)
{
    auto tradeNumber = ReplyId::idOf(reply, "tradeNo");
    if (!tradeNumber) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    auto payment = beginAppPayment();
    auto control = UPPaymentControl::defaultControl();
    // The kit keeps the block, so the route is captured weakly and is not kept alive by it. The
    // attempt number is captured by value: an answer to attempt 1 that arrives when
    // currentPayment() is already 2 is dropped.
    std::weak_ptr<TLYinLianPay> weakSelf = self<TLYinLianPay>();
    UPPaymentControlTulo::setCompletionBlock4UPPaymentControl(
        *control, [weakSelf, payment](const std::string& code, const Json&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->currentPayment() == payment)
                strongSelf->UPPayPluginResult(code);
        });
    control->startPay(*tradeNumber, "unionPay4TuloEShop", "00", fromeViewController());
}

void TLYinLianPay::UPPayPluginResult(const std::string& code)
{
    const char* title = "银联支付结果";
    // Asked before any alert or report, so an answer that is refused here leaves no trace on the
    // screen or in the report.
    if (!hearsAnswer(code == "success"))
        return;
    if (code == "success") {
        report(code, "1");
    } else if (code == "fail") {
        TLBUITools::showAlertWithTitle(title, PayChannelSupport::failedText);
        report(code, "2");
    } else if (code == "cancel") {
        TLBUITools::showAlertWithTitle(title, appRouteCancelledText);
        report(code, "3");
    } else {
        // An unknown code serves as the alert's text and is reported unchanged, with an empty
        // outcome instead of "1", "2" or "3".
        TLBUITools::showAlertWithTitle(title, code);
        report(code, "");
    }
}

void TLWeiXinPay::postPayWithOrderDict(const Json& order)
{
    // An empty order goes straight to the base class: WeChat is not looked for and orderDict keeps
    // its former value.
    if (!order.is_object() || order.empty()) {
        TLPayRoute::postPayWithOrderDict(order);
        return;
    }
    // Stored before the check for WeChat, so the route holds this order even when it stops at the
    // toast.
    orderDict = order;
    if (!TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->isInstalled()) {
        TLBUITools::showToastWithMessage(std::string("您还没有安装微信，请安装后重试"));
        return;
    }
    TLPayRoute::postPayWithOrderDict(order);
}

void TLWeiXinPay::handleReply(const Json& reply)
{
    // Without the prepayment the pay app has no trade to pay.
    if (!ReplyId::idOf(reply, "prepayId")) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    auto content = std::make_shared<TLMWeChatPayModel>();
    content->strOpenID = JsonField::textOrNumberAsJson(reply, "appId");
    content->strPartnerId = JsonField::textOrNumberAsJson(reply, "partnerId");
    content->strPrepayId = JsonField::textOrNumberAsJson(reply, "prepayId");
    content->strNonceStr = JsonField::textOrNumberAsJson(reply, "nonceStr");
    content->strTimeStamp = JsonField::textOrNumberAsJson(reply, "timeStamp");
    content->strPackage = JsonField::textOrNumberAsJson(reply, "packageValue");
    content->strSign = JsonField::textOrNumberAsJson(reply, "sign");
    auto payment = beginAppPayment();
    std::weak_ptr<TLWeiXinPay> weakSelf = self<TLWeiXinPay>();
    auto answer = [weakSelf, payment](TLFAuthShareResult& response) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->currentPayment() == payment)
            strongSelf->onWeiXinResp(response);
    };
    // The same callback is passed twice, so both of the engine's answers end in onWeiXinResp(),
    // which tells success from failure by intFailCode alone.
    TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->payWithContent(content, answer, answer);
}

void TLWeiXinPay::onWeiXinResp(const TLFAuthShareResult& response)
{
    const char* title = "微信支付结果";
    if (!hearsAnswer(response.intFailCode == 0))
        return;
    // 0 is success and -2 the user's cancellation; any other number, -1 for example, is shown and
    // reported as a failure without the number itself.
    if (response.intFailCode == 0) {
        report("success", "1");
    } else if (response.intFailCode == -2) {
        TLBUITools::showAlertWithTitle(title, "用户取消");
        report("cancel", "3");
    } else {
        TLBUITools::showAlertWithTitle(title, PayChannelSupport::failedText);
        report("fail", "2");
    }
}

void TLFBestPay::payWithBestPay(const Json& reply)
{
    auto orderInfo = JsonField::textOrNumberAsJson(reply, "paramsStr");
    if (orderInfo.empty()) {
        TLBUITools::showAlertWithTitle("", "支付参数异常");
        return;
    }
    auto payment = beginAppPayment();
    std::weak_ptr<TLFBestPay> weakSelf = self<TLFBestPay>();
    BestpaySDK::payWithOrder(BestpayNativeModel { .orderInfo = orderInfo, .launchType = 0, .scheme = "bestPay4TuloEShop" },
        fromeViewController(), [weakSelf, payment](const Json& result) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->currentPayment() == payment)
                strongSelf->payResult(result);
        });
}

void TLFBestPay::payResult(const Json& result)
{
    const char* title = "翼支付结果";
    // The key begins with the same scheme text that payWithBestPay() gives the kit, so the two
    // strings belong together.
    auto code = JsonField::textOrNumberAsJson(result, "bestPay4TuloEShop://resultCode");
    if (!hearsAnswer(code == "00"))
        return;
    if (code == "00") {
        report("success", "1");
    } else if (code == "01") {
        TLBUITools::showAlertWithTitle(title, PayChannelSupport::failedText);
        report("fail", "2");
    } else if (code == "02") {
        TLBUITools::showAlertWithTitle(title, appRouteCancelledText);
        report("cancel", "3");
    } else {
        // For an unknown code the kit's own "result" text is shown, and both reported values are
        // empty.
        TLBUITools::showAlertWithTitle(title, JsonField::textOrNumberAsJson(result, "result"));
        report("", "");
    }
}
