#include "src/payment/PayChannel.h"

#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierPayModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(PayChannel)

Ref<NSObject> PayChannel::startPayment(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    modelPay = model;
    _fromVC = fromVC;
    blockCompletion = std::move(completion);
    auto protectedSelf = self<PayChannel>();
    if (!model)
        return protectedSelf;
    PayChannelSupport::sendPayInfo(
        *model, fromVC, [protectedSelf](const Json& reply) { protectedSelf->handleSuccess(reply); },
        [protectedSelf](const Json& reply) { protectedSelf->handleFailed(reply); });
    return protectedSelf;
}

void PayChannel::handleFailed(const Json& reply)
{
    PayChannelSupport::showFailedReply(reply);
    // The store refused a payment of the order (its time ran out, it was cancelled or paid meanwhile): the cashier's
    // desk is out of step with it and is read again, so that it stops offering a payment the store refuses.
    if (JsonField::text(reply, "failReason").empty())
        return;
    if (auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(_fromVC.lock()))
        cashier->req_queryCashierInfo_URL();
}
