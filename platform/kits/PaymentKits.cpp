/*
 * Turns the URL a payment app returns with into an answer for the app's callback. Each kit logs
 * the URL first, then lets a pending payment claim it, and falls back to the scripted result only
 * for an unclaimed URL. The registrations offer the same calls by selector name and check the
 * loosely typed arguments before passing them on. Bestpay's log and script live in one static
 * record, UnionPay's state in the shared control.
 */
#include "platform/kits/PaymentKits.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

// The block given by name answers (code, data).
UPPaymentControl::CompletionBlock unionPayBlockOf(const Value& block)
{
    // An empty block, not a wrapper around nothing, lets handlePaymentResult see that there is
    // nobody to answer.
    if (!block.isCallback())
        return nullptr;
    return [block](const std::string& code, const Json& data) { block.call({ Value(code), Value(data) }); };
}

}

// The app hands the Bestpay app's return address to the kit by name, as it does the other pay kits'.
TULO_REGISTER_CLASS(
    BestpaySDK, TULO_CLASS_METHOD("processOrderWithPaymentResult:standbyCallback:", [](const Values& arguments) {
        auto* url = arguments.empty() ? nullptr : arguments[0].json();
        // A missing or non-string URL ends here, before the call is logged.
        if (!url || !url->is_string())
            return Value();
        Value standby = arguments.size() > 1 ? arguments[1] : Value();
        PaymentResultBlock block;
        if (standby.isCallback())
            block = [standby](const Json& result) { standby.call({ Value(result) }); };
        BestpaySDK::processOrderWithPaymentResult(url->get<std::string>(), std::move(block));
        return Value();
    }))
TULO_REGISTER_CLASS(UPPaymentControl, TULO_SHARED(&UPPaymentControl::defaultControl),
    TULO_METHOD("handlePaymentResult:completeBlock:",
        [](UPPaymentControl& control, const Values& arguments) {
            auto* url = arguments.empty() ? nullptr : arguments[0].json();
            if (url && url->is_string())
                control.handlePaymentResult(
                    url->get<std::string>(), unionPayBlockOf(arguments.size() > 1 ? arguments[1] : Value()));
            return Value();
        }),
    TULO_METHOD("completionBlock4UPPaymentControl", [](UPPaymentControl& control, const Values&) {
        // The returned callback holds its own copy of the block, so it still works after the slot
        // is cleared or replaced.
        auto slot = control.completionBlock4UPPaymentControl;
        if (!slot)
            return Value();
        return Value(Value::Callback([slot](const Values& arguments) {
            auto* code = arguments.empty() ? nullptr : arguments[0].json();
            // A code that is missing or not a string arrives as an empty string, and missing data
            // as a null JSON value.
            slot(code && code->is_string() ? code->get<std::string>() : std::string(),
                arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json());
            return Value();
        }));
    }))

namespace {

struct BestpayRecord {
    std::vector<std::string> calls;
    // Unset means no answer at all, which differs from a script holding an empty result.
    std::optional<Json> scriptedResult;
};

BestpayRecord& bestpayRecord()
{
    static BestpayRecord record;
    return record;
}

}

void BestpaySDK::processOrderWithPaymentResult(const std::string& url, PaymentResultBlock standbyCallback)
{
    auto& record = bestpayRecord();
    record.calls.push_back("processOrderWithPaymentResult:" + url);
    // A claimed URL stops here, so one return can't also deliver the scripted result.
    if (answerPendingPayment(url, standbyCallback))
        return;
    if (record.scriptedResult && standbyCallback)
        standbyCallback(*record.scriptedResult);
}

std::vector<std::string> BestpaySDK::calls() { return bestpayRecord().calls; }

void BestpaySDK::setScriptedResult(std::optional<Json> result) { bestpayRecord().scriptedResult = std::move(result); }

void BestpaySDK::resetForTesting()
{
    // Clears the log and the script; the payment's own state is reset separately below.
    bestpayRecord() = {};
    resetPaymentForTesting();
}

Ref<UPPaymentControl> UPPaymentControl::defaultControl()
{
    static const auto instance = std::make_shared<UPPaymentControl>();
    return instance;
}

bool UPPaymentControl::startPay(const std::string& transactionNumber, const std::string& scheme,
    const std::string& mode, const Ref<UIViewController>&)
{
    _calls.push_back("startPay:" + scheme + " mode " + mode);
    lastTransactionNumber = transactionNumber;
    // A new call drops the payment before it, even when the empty number then makes this one fail.
    _hasPendingPayment = false;
    if (transactionNumber.empty())
        return false;
    // Set only after the check, so a refused call leaves paymentReturnURL with the former scheme.
    _pendingScheme = scheme;
    if (payScript.delivery == PayKitScript::Delivery::AtOnce) {
        std::weak_ptr<UPPaymentControl> weakSelf = self<UPPaymentControl>();
        // The code is fixed now, but the slot is read when the block runs. Changing payScript
        // afterwards has no effect on this payment, while a block put in the slot after startPay
        // returns is still called. Nothing is marked pending on this path.
        DispatchQueue::main()->async([weakSelf, code = payScript.code] {
            auto strongSelf = weakSelf.lock();
            if (auto slot = strongSelf ? strongSelf->completionBlock4UPPaymentControl : nullptr)
                slot(code, Json::object());
        });
        return true;
    }
    _hasPendingPayment = true;
    return true;
}

void UPPaymentControl::handlePaymentResult(const std::string& url, CompletionBlock completeBlock)
{
    _calls.push_back("handlePaymentResult:" + url);
    // The text may stand anywhere in the URL, with any scheme before it and further parameters
    // after it.
    if (_hasPendingPayment && url.find("://paid?standIn=unionpay") != std::string::npos) {
        // Cleared before the callback runs, so the payment is answered at most once and a payment
        // started from inside the callback keeps its own pending mark.
        _hasPendingPayment = false;
        if (payScript.delivery == PayKitScript::Delivery::ThroughReturnURL && completeBlock)
            completeBlock(payScript.code, Json::object());
        // The URL is used up even when no callback was made; scriptedResult is not consulted.
        return;
    }
    if (scriptedResult && completeBlock)
        completeBlock(scriptedResult->first, scriptedResult->second);
}

void UPPaymentControl::resetForTesting()
{
    _calls.clear();
    scriptedResult.reset();
    // An answer already queued by startPay finds the slot empty and calls nobody, unless a new
    // block is set first.
    completionBlock4UPPaymentControl = nullptr;
    // Back to a successful payment answered through the return URL, the script's default delivery.
    payScript = PayKitScript { "success" };
    lastTransactionNumber.clear();
    _hasPendingPayment = false;
    _pendingScheme = "unionPay4TuloEShop";
}
