#pragma once

#include "src/payment/PayChannel.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

class TLMCashierPayModel;
class UIViewController;

// Pays through the bank's one-net payment page: asks the mobile API for the page's address and pushes the page
// screen, which then owns the payment and reports it. Main thread.
class TLCmbNetPay : public PayChannel {
    TULO_OBJECT(TLCmbNetPay, PayChannel)
public:
    static Ref<TLCmbNetPay> CmbNetPay();
    Ref<NSObject> CmbNetPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void handleSuccess(const Json& reply) override;
};
