#include "platform/kits/PaymentKits.h"

#include "platform/core/DispatchQueue.h"

#include <nlohmann/json.hpp>

namespace {

struct BestpayPayment {
    PayKitScript script { "00" };
    std::vector<std::string> calls;
    std::string orderInfo;
    std::string scheme { "bestPay4TuloEShop" };
    PaymentResultBlock pending;
};

BestpayPayment& bestpayPayment()
{
    static BestpayPayment payment;
    return payment;
}

Json bestpayResultOf(const PayKitScript& script, const std::string& scheme)
{
    Json result { { scheme + "://resultCode", script.code } };
    if (!script.result.empty())
        result["result"] = script.result;
    return result;
}

}

void BestpaySDK::payWithOrder(const BestpayNativeModel& order, const Ref<UIViewController>&, PaymentResultBlock callback)
{
    auto& payment = bestpayPayment();
    payment.calls.push_back("payWithOrder:" + order.scheme);
    payment.orderInfo = order.orderInfo;
    payment.scheme = order.scheme.empty() ? std::string("bestPay4TuloEShop") : order.scheme;
    payment.pending = nullptr;
    if (payment.script.delivery == PayKitScript::Delivery::AtOnce) {
        DispatchQueue::main()->async(
            [callback = std::move(callback), result = bestpayResultOf(payment.script, payment.scheme)] {
                if (callback)
                    callback(result);
            });
        return;
    }
    payment.pending = std::move(callback);
}

PayKitScript& BestpaySDK::payScript() { return bestpayPayment().script; }

std::vector<std::string> BestpaySDK::payCalls() { return bestpayPayment().calls; }

std::string BestpaySDK::lastOrderInfo() { return bestpayPayment().orderInfo; }

bool BestpaySDK::hasPendingPayment() { return static_cast<bool>(bestpayPayment().pending); }

std::string BestpaySDK::paymentReturnURL() { return bestpayPayment().scheme + "://paid?standIn=bestpay"; }

bool BestpaySDK::answerPendingPayment(const std::string& url, const PaymentResultBlock& standbyCallback)
{
    auto& payment = bestpayPayment();
    if (!payment.pending || url.find("://paid?standIn=bestpay") == std::string::npos)
        return false;
    // The answer goes to one place only and the payment is over either way.
    auto pending = std::move(payment.pending);
    payment.pending = nullptr;
    auto result = bestpayResultOf(payment.script, payment.scheme);
    if (payment.script.delivery == PayKitScript::Delivery::ThroughReturnURL)
        pending(result);
    else if (payment.script.delivery == PayKitScript::Delivery::StandbyOnly && standbyCallback)
        standbyCallback(result);
    return true;
}

void BestpaySDK::resetPaymentForTesting() { bestpayPayment() = {}; }
