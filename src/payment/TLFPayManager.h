#pragma once

#include "src/foundation/TLBTapGuard.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <vector>

class TLMCashierPayModel;
class TLMCashierResultModel;
class UIViewController;

// Picks the channel of a payment by bank code (and, for two codes, pay mode), starts it and keeps it until the next
// dispatch to a channel. Main thread, but for the
// completion, which runs on the channel's thread.
class TLFPayManager : public NSObject {
    TULO_OBJECT(TLFPayManager, NSObject)
public:
    // The sender and the result; a nil result is the cashier's error case.
    using Completion = std::function<void(const Ref<NSObject>& sender, const Ref<TLMCashierResultModel>& result)>;

    static Ref<TLFPayManager> payManager();
    static void resetForTesting();

    void gotoPayWith(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, Completion completion);
    // Hands the result to the cashier's block, then posts its pay-step record from a background queue. The block
    // belongs to the current payment: once another payment has been dispatched, it reports only a success, and only
    // while the payments are for one order; a success ends every payment of the order, so nothing after it is heard.
    Completion payCompletion();

    // The channel of a code (and mode); None for a code without a channel. Codes compare in full, case-sensitively.
    enum class Channel { None, AliPay, WXPay, PayForAnother, UnionPay, UnionInstalmentsPay, CmbNetPay };
    static Channel channelFor(const std::string& bankCode, const std::string& payMode);

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

    Ref<TLMCashierPayModel> modelPay;
    Completion blockCompletion;
    Ref<NSObject> selectedPayPlugin;
    // Held while a channel's pay order ("/pay/payInfo.jsp") is on its way and then, for a payment handed to a pay
    // app, until the app answers: a second tap on the same pay row then starts no second payment, which would also
    // drop what the first one reports.
    TLBTapGuard payInfoGuard;

private:
    // A payment a newer one of the same order replaced, kept with its channel: the person may have paid in the pay
    // app left without an answer.
    struct ReplacedPayment {
        unsigned payment;
        Ref<NSObject> channel;
    };
    bool takesResult(unsigned payment, const Ref<TLMCashierResultModel>& result);

    std::weak_ptr<UIViewController> _fromVC;
    // Counts the payments dispatched to a channel.
    unsigned _payment { 0 };
    std::string _intentInFlight; // The order and channel the pay-order guard holds for.
    std::string _paymentOrder; // The order of the current payment.
    bool _isPaymentSettled { false }; // A replaced payment's success has ended the current one.
    std::vector<ReplacedPayment> _replaced;
};
