/*
 * Starts a payment through the inherited startPayment and, when the reply arrives in
 * handleSuccess, opens a web page screen for it. The page's address comes out of the reply's SDK
 * information; the payment model, the caller's screen and the completion are passed on to the
 * page.
 */
#include "src/payment/TLCmbNetPay.h"

#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLCmbNetPayController.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCmbNetPay)

Ref<TLCmbNetPay> TLCmbNetPay::CmbNetPay() { return std::make_shared<TLCmbNetPay>(); }

Ref<NSObject> TLCmbNetPay::CmbNetPay(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    return startPayment(model, fromVC, std::move(completion));
}

void TLCmbNetPay::handleSuccess(const Json& reply)
{
    auto sdkInfo = PayChannelSupport::sdkInfoObject(reply);
    auto address = sdkInfo ? PayChannelSupport::keyText(*sdkInfo) : std::nullopt;
    // Either the SDK information or the address in it may be absent; both cases end here, before a
    // page is made.
    if (!address) {
        PayChannelSupport::showUnusableReply();
        return;
    }
    modelActivity = TLMCashierActivityModel::activityModelWithDict(reply.value("activityInfo", Json()));
    auto from = fromVC();
    auto page = TLCmbNetPayController::cmbNetPayWithURL(*address, modelPay, from, blockCompletion);
    page->modelActivity = modelActivity;
    if (auto navigation = from ? from->navigationController() : nullptr)
        navigation->pushViewController(page, true);
}
