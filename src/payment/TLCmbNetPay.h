#pragma once

#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

class TLMCashierActivityModel;
class TLMCashierPayModel;
class UIViewController;

// Pays through the bank's one-net payment page: asks the mobile API for the page's address and pushes the page
// screen, which then owns the payment and reports it. Main thread.
class TLCmbNetPay : public NSObject {
    TULO_OBJECT(TLCmbNetPay, NSObject)
public:
    static Ref<TLCmbNetPay> CmbNetPay();
    Ref<NSObject> CmbNetPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void handleSuccess(const Json& reply);
    void handleFailed(const Json& reply);

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

    Ref<TLMCashierPayModel> modelPay;
    TLFPayManager::Completion blockCompletion;
    Ref<TLMCashierActivityModel> modelActivity;

private:
    std::weak_ptr<UIViewController> _fromVC;
};
