/*
 * Carries one UnionPay payment from the server's reply to the completion. The base class's
 * startPayment comes first; handleSuccess then takes the transaction number from the reply, opens
 * a report and starts the kit. The kit's code returns through a block left on the shared control,
 * and UPPayPluginResult turns it into a result model.
 */
#include "src/payment/TLUnionPay.h"

#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/UPPaymentControlTulo.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/kits/PaymentKits.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLUnionPay)

Ref<TLUnionPay> TLUnionPay::unionPay() { return std::make_shared<TLUnionPay>(); }

Ref<NSObject> TLUnionPay::unionPay(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    return startPayment(model, fromVC, std::move(completion));
}

void TLUnionPay::handleSuccess(const Json& reply)
{
    auto sdkInfo = PayChannelSupport::sdkInfoObject(reply);
    auto transactionNumber = sdkInfo ? PayChannelSupport::keyText(*sdkInfo) : std::nullopt;
    if (!transactionNumber) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    modelActivity = TLMCashierActivityModel::activityModelWithDict(reply.value("activityInfo", Json()));
    // The block keeps its own copy of this number and compares it with _payment when a code
    // arrives, so an answer to an earlier payment is not taken for the current one.
    _payment = _report.begin(TLFPayManager::payManager()->payInfoGuard);
    auto control = UPPaymentControl::defaultControl();
    std::weak_ptr<TLUnionPay> weakSelf = self<TLUnionPay>();
    // The block is stored on the control itself, so a strong reference to the control inside it
    // would keep both alive.
    std::weak_ptr<UPPaymentControl> weakControl = control;
    UPPaymentControlTulo::setCompletionBlock4UPPaymentControl(
        *control, [weakSelf, weakControl, payment = _payment](const std::string& code, const Json&) {
            // Heard once: a later return URL finds the slot empty.
            if (auto strongControl = weakControl.lock())
                UPPaymentControlTulo::setCompletionBlock4UPPaymentControl(*strongControl, nullptr);
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->_payment == payment)
                strongSelf->UPPayPluginResult(code);
        });
    control->startPay(*transactionNumber, "unionPay4TuloEShop", "00", fromVC());
}

void TLUnionPay::UPPayPluginResult(const std::string& code)
{
    // A refused claim ends here, with no alert and no completion call.
    if (!_report.claim(_payment, code == "success"))
        return;
    // Keeps the channel alive while the completion runs, even if that drops the last other
    // reference to it.
    auto protectedSelf = self<TLUnionPay>();
    auto result = std::make_shared<TLMCashierResultModel>();
    result->activityInfo = modelActivity;
    if (code == "success") {
        result->enumPayResult = TLMCashierResultModel::PaySuccess;
    } else if (code == "cancel") {
        result->enumPayResult = TLMCashierResultModel::PayCancelled;
        TLBUITools::showAlertWithTitle("银联支付结果", PayChannelSupport::cancelledText);
    } else {
        // An unknown or empty code is no success.
        result->enumPayResult = TLMCashierResultModel::PayFailure;
        // "fail" and an empty code show the standard failure text; some other code, say "timeout",
        // is shown as it came.
        TLBUITools::showAlertWithTitle(
            "银联支付结果", code == "fail" || code.empty() ? std::string(PayChannelSupport::failedText) : code);
    }
    result->result = code;
    result->modelPay = modelPay;
    if (auto block = blockCompletion)
        block(protectedSelf, result);
}
