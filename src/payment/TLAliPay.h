#pragma once

#include "src/payment/PayChannel.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLMCashierPayModel;
class TLMCashierResultModel;
class UIViewController;

// Pays through the Alipay app: asks the mobile API for the order string, hands it to the kit and reports the kit's
// answer once. The answer is the app's claim only; the cashier's landing pages read the order from the server.
// Main thread.
class TLAliPay : public PayChannel {
    TULO_OBJECT(TLAliPay, PayChannel)
public:
    static Ref<TLAliPay> aliPay();
    // Sends the pay-info request and answers the channel itself, which the pay manager keeps.
    Ref<NSObject> aliPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void endWait() override { _report.replace(); }
    void handleSuccess(const Json& reply) override;
    // The kit's result dictionary; anything but a dictionary with entries is ignored.
    void paymentResult(const Json& result);
    void verifySuccess();
    void verifyFailed(const std::string& message);
    void cancel(const std::string& message);
    void callback(const Ref<TLMCashierResultModel>& result);

private:
    void finish(unsigned long long outcome, const char* resultText, const std::string& alertMessage);

    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
};
