#pragma once

#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <memory>

class TLMCashierActivityModel;
class TLMCashierPayModel;
class UIViewController;

// What the cashier's app pay channels hold (the payment, the screen it started from and the completion) and how
// each starts: the pay-info request, whose answer goes to handleSuccess or handleFailed. Main thread.
class PayChannel : public NSObject {
    TULO_OBJECT(PayChannel, NSObject)
public:
    virtual void handleSuccess(const Json& reply) = 0;
    // The alert of a failed pay-info request.
    void handleFailed(const Json& reply);
    // The pay manager has moved to another payment of the order: the kit's answer to this one, when it comes, shows
    // and reports nothing unless it is a success.
    virtual void endWait() { }

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

    Ref<TLMCashierPayModel> modelPay;
    TLFPayManager::Completion blockCompletion;
    Ref<TLMCashierActivityModel> modelActivity;

protected:
    // Keeps the payment and, when there is a pay model, sends the pay-info request, which holds the channel until
    // it answers. Answers the channel itself, which the pay manager keeps.
    Ref<NSObject> startPayment(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

private:
    std::weak_ptr<UIViewController> _fromVC;
};
