#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/kits/PayKitScript.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The payment kits' return calls: when a payment app sends the user back, the app hands each kit the URL it
// was opened with, and the kit reads the payment result out of it. The stand-ins record every URL in order and
// answer the callback with a scripted result; without a script the callback is not called (as when the kit
// reports the result elsewhere). Main thread only. Alipay's return calls are on AlipaySDK, beside its login.

// The kits' result callback: the result dictionary.
using PaymentResultBlock = std::function<void(const Json& resultDic)>;

// What the Bestpay app is asked to pay: the signed order text the server gave, how to launch and the scheme
// to return with.
struct BestpayNativeModel {
    std::string orderInfo;
    long long launchType { 0 };
    std::string scheme;
};

class BestpaySDK final : public NSObject {
    TULO_OBJECT(BestpaySDK, NSObject)
public:
    // Hands the order to the Bestpay app; the callback receives {"<scheme>://resultCode": code, "result": text}
    // at most once, as payScript says ("00" paid, "01" failed, "02" cancelled). The stand-in records
    // "payWithOrder:<scheme>" (the order text only in lastOrderInfo) and a new payment drops the one before.
    static void payWithOrder(
        const BestpayNativeModel& order, const Ref<UIViewController>& fromViewController, PaymentResultBlock callback);
    static PayKitScript& payScript();
    static std::vector<std::string> payCalls();
    static std::string lastOrderInfo();
    static bool hasPendingPayment();
    // The URL the Bestpay app returns with, in the stand-in's own form.
    static std::string paymentReturnURL();
    // A pending payment's answer for the stand-in's return URL; false for any other URL.
    static bool answerPendingPayment(const std::string& url, const PaymentResultBlock& standbyCallback);

    static void processOrderWithPaymentResult(const std::string& url, PaymentResultBlock standbyCallback);

    // "processOrderWithPaymentResult:<url>".
    static std::vector<std::string> calls();
    static void setScriptedResult(std::optional<Json> result);
    static void resetForTesting();

private:
    static void resetPaymentForTesting();
};

class UPPaymentControl final : public NSObject {
    TULO_OBJECT(UPPaymentControl, NSObject)
public:
    // The code ("success", "fail", "cancel") and the signed data.
    using CompletionBlock = std::function<void(const std::string& code, const Json& data)>;

    static Ref<UPPaymentControl> defaultControl();
    // Starts a payment of the transaction number; the answer comes back through the app's return URL (or, with
    // an AtOnce script, straight to the app's slot below). Records "startPay:<scheme> mode <mode>", never the
    // number, which it keeps for tests in lastTransactionNumber. False when the number is empty.
    bool startPay(const std::string& transactionNumber, const std::string& scheme, const std::string& mode,
        const Ref<UIViewController>& viewController);
    // Answers a pending payment when the URL is the stand-in's own return URL, as payScript says; otherwise with
    // scriptedResult when there is one.
    void handlePaymentResult(const std::string& url, CompletionBlock completeBlock);

    // The app's own slot on the shared control, where its pay flow leaves the block that hears the code.
    CompletionBlock completionBlock4UPPaymentControl;

    // "startPay:…" and "handlePaymentResult:<url>", in order.
    std::vector<std::string> calls() const { return _calls; }
    std::optional<std::pair<std::string, Json>> scriptedResult;
    PayKitScript payScript { "success" };
    std::string lastTransactionNumber;
    bool hasPendingPayment() const { return _hasPendingPayment; }
    std::string paymentReturnURL() const { return _pendingScheme + "://paid?standIn=unionpay"; }
    void resetForTesting();

private:
    std::vector<std::string> _calls;
    bool _hasPendingPayment { false };
    std::string _pendingScheme { "unionPay4TuloEShop" };
};
