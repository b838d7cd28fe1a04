#pragma once

#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLMCashierActivityModel;
class TLMCashierPayModel;
class TLMCashierResultModel;
class UIViewController;

// Pays through the Alipay app: asks the mobile API for the order string, hands it to the kit and reports the kit's
// answer once. The answer is the app's claim only; the cashier's landing pages read the order from the server.
// Main thread.
class TLAliPay : public NSObject {
    TULO_OBJECT(TLAliPay, NSObject)
public:
    static Ref<TLAliPay> aliPay();
    // Sends the pay-info request and answers the channel itself, which the pay manager keeps.
    Ref<NSObject> aliPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void handleSuccess(const Json& reply);
    void handleFailed(const Json& reply);
    // The kit's result dictionary; anything but a dictionary with entries is ignored.
    void paymentResult(const Json& result);
    void verifySuccess();
    void verifyFailed(const std::string& message);
    void cancel(const std::string& message);
    void callback(const Ref<TLMCashierResultModel>& result);

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

    Ref<TLMCashierPayModel> modelPay;
    TLFPayManager::Completion blockCompletion;
    Ref<TLMCashierActivityModel> modelActivity;

private:
    void finish(unsigned long long outcome, const char* resultText, const std::string& alertMessage);

    std::weak_ptr<UIViewController> _fromVC;
    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
};
