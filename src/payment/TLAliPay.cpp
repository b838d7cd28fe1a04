/*
 * Pays an order through the Alipay kit and reports one result. The pay-info request comes first;
 * handleSuccess takes the order string from its reply, begins a numbered payment in _report and
 * calls the kit. The kit's answer is sorted by status in paymentResult, and each outcome ends in
 * finish, where claim decides whether it is shown and reported at all. The kit's block holds the
 * channel, which keeps it alive while the answer is awaited.
 */
#include "src/payment/TLAliPay.h"

#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLAliPay)

namespace {

constexpr const char* aliPayAlertTitle = "支付宝支付结果";

// "resultStatus" as an integer, whether it came as a number or as decimal text; 0 when it is neither.
long long aliPayStatus(const Json& result)
{
    auto found = result.find("resultStatus");
    if (found == result.end())
        return 0;
    if (found->is_number_integer())
        return JsonNumber::integerOr(*found, 0LL);
    if (found->is_string()) {
        // Both 9000 and "9000" give 9000. Text without leading digits, or a number too large for
        // long long, makes stoll throw and gives 0, which paymentResult treats as a failure.
        try {
            return std::stoll(found->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

}

Ref<TLAliPay> TLAliPay::aliPay() { return std::make_shared<TLAliPay>(); }

Ref<NSObject> TLAliPay::aliPay(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    return startPayment(model, fromVC, std::move(completion));
}

void TLAliPay::handleSuccess(const Json& reply)
{
    auto sdkInfo = PayChannelSupport::sdkInfoObject(reply);
    auto orderString = sdkInfo ? PayChannelSupport::keyText(*sdkInfo) : std::nullopt;
    // Without an order string the kit could only fail: the reply is unusable.
    if (!orderString) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    // Kept now because finish puts it into the result later. The reply is known to be an object
    // here, since sdkInfoObject answers nothing for other types; value() would throw on them.
    modelActivity = TLMCashierActivityModel::activityModelWithDict(reply.value("activityInfo", Json()));
    _payment = _report.begin(TLFPayManager::payManager()->payInfoGuard);
    auto protectedSelf = self<TLAliPay>();
    AlipaySDK::defaultService()->payOrder(
        *orderString, "TuloEShop", [protectedSelf, payment = _payment](const Json& result) {
            // finish claims with the current _payment, so without this comparison a late answer of
            // an older payment would count as the answer of the newer one.
            if (protectedSelf->_payment == payment)
                protectedSelf->paymentResult(result);
        });
}

void TLAliPay::paymentResult(const Json& result)
{
    // An answer without entries says nothing about the payment, so none is reported and the
    // payment stays open for a later one.
    if (!result.is_object() || result.empty())
        return;
    auto status = aliPayStatus(result);
    if (status == 9000) {
        verifySuccess();
        return;
    }
    if (status == 6001) {
        cancel(PayChannelSupport::cancelledText);
        return;
    }
    auto memo = JsonField::text(result, "memo");
    verifyFailed(memo.empty() ? PayChannelSupport::failedText : memo);
}

void TLAliPay::verifySuccess() { finish(TLMCashierResultModel::PaySuccess, "success", {}); }

void TLAliPay::verifyFailed(const std::string& message) { finish(TLMCashierResultModel::PayFailure, "fail", message); }

void TLAliPay::cancel(const std::string& message) { finish(TLMCashierResultModel::PayCancelled, "cancel", message); }

void TLAliPay::finish(unsigned long long outcome, const char* resultText, const std::string& alertMessage)
{
    // The claim precedes the alert, so a dropped answer shows nothing: after a replacement, status
    // 6001 ends here, while 9000 goes on and, having no message, reports without an alert.
    if (!_report.claim(_payment, outcome == TLMCashierResultModel::PaySuccess))
        return;
    if (!alertMessage.empty())
        TLBUITools::showAlertWithTitle(aliPayAlertTitle, alertMessage);
    auto result = std::make_shared<TLMCashierResultModel>();
    result->enumPayResult = outcome;
    result->result = resultText;
    result->activityInfo = modelActivity;
    callback(result);
}

void TLAliPay::callback(const Ref<TLMCashierResultModel>& result)
{
    auto protectedSelf = self<TLAliPay>();
    result->modelPay = modelPay;
    // The completion is called through a copy, so it stays valid even if blockCompletion is set
    // anew while it runs.
    if (auto block = blockCompletion)
        block(protectedSelf, result);
}
