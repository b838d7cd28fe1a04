#pragma once

#include "src/payment/PayChannel.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLMCashierPayModel;
class UIViewController;

// Pays through the UnionPay kit: asks the mobile API for the transaction number, leaves its block in the app's
// slot on the kit's control and starts the kit. The block reaches the channel weakly and takes itself out of the
// slot when it hears the code, so each payment reports once. Main thread.
class TLUnionPay : public PayChannel {
    TULO_OBJECT(TLUnionPay, PayChannel)
public:
    static Ref<TLUnionPay> unionPay();
    Ref<NSObject> unionPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void endWait() override { _report.replace(); }
    void handleSuccess(const Json& reply) override;
    // "success", "fail" or "cancel"; anything else counts as a failure.
    void UPPayPluginResult(const std::string& code);

private:
    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
};
