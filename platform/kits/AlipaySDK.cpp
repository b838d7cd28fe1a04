#include "platform/kits/AlipaySDK.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

// The app's return handling calls these by name with the URL and a standby callback.
Value alipayReturnCall(AlipaySDK& kit, const Values& arguments, bool isAuth)
{
    auto* url = arguments.empty() ? nullptr : arguments[0].json();
    if (!url || !url->is_string())
        return Value();
    Value standby = arguments.size() > 1 ? arguments[1] : Value();
    AlipaySDK::CompletionBlock block = [standby](const Json& result) { standby.call({ Value(result) }); };
    if (isAuth)
        kit.processAuth_V2Result(url->get<std::string>(), std::move(block));
    else
        kit.processOrderWithPaymentResult(url->get<std::string>(), std::move(block));
    return Value();
}

}

TULO_REGISTER_CLASS(AlipaySDK, TULO_SHARED(&AlipaySDK::defaultService),
    TULO_METHOD("processOrderWithPaymentResult:standbyCallback:",
        [](AlipaySDK& kit, const Values& arguments) { return alipayReturnCall(kit, arguments, false); }),
    TULO_METHOD("processAuth_V2Result:standbyCallback:",
        [](AlipaySDK& kit, const Values& arguments) { return alipayReturnCall(kit, arguments, true); }))

Ref<AlipaySDK> AlipaySDK::defaultService()
{
    static auto instance = std::make_shared<AlipaySDK>();
    return instance;
}

// --- The quick-login authorisation. ---

namespace {

Json alipayDefaultAuthResult()
{
    return { { "resultStatus", "9000" },
        { "result",
            "success=\"true\"&auth_code=\"demo-alipay-auth\"&result_code=\"200\"&user_id=\"2088000000000000\"" } };
}

}

AlipaySDK::AlipaySDK()
    : scriptedAuthResult(alipayDefaultAuthResult())
{
}

void AlipaySDK::auth_V2WithInfo(const std::string&, const std::string& scheme, CompletionBlock callback)
{
    authCalls.push_back("auth_V2WithInfo:" + scheme);
    Json result = scriptedAuthResult;
    DispatchQueue::main()->async([callback = std::move(callback), result] {
        if (callback)
            callback(result);
    });
}

void AlipaySDK::resetAuthForTesting()
{
    scriptedAuthResult = alipayDefaultAuthResult();
    authCalls.clear();
}

// --- Payment. ---

namespace {

Json alipayPaymentResult(const PayKitScript& script)
{
    return { { "resultStatus", script.code }, { "memo", script.memo }, { "result", script.result } };
}

}

void AlipaySDK::payOrder(const std::string& orderString, const std::string& scheme, CompletionBlock callback)
{
    payCalls.push_back("payOrder:" + scheme);
    lastOrderString = orderString;
    _pendingPayment = nullptr;
    if (payScript.delivery == PayKitScript::Delivery::AtOnce) {
        DispatchQueue::main()->async([callback = std::move(callback), result = alipayPaymentResult(payScript)] {
            if (callback)
                callback(result);
        });
        return;
    }
    _pendingPayment = std::move(callback);
    _pendingScheme = scheme;
}

std::string AlipaySDK::paymentReturnURL() const
{
    return (_pendingScheme.empty() ? std::string("TuloEShop") : _pendingScheme) + "://safepay/?standIn=alipay";
}

void AlipaySDK::resetPaymentForTesting()
{
    payScript = PayKitScript { "9000" };
    payCalls.clear();
    lastOrderString.clear();
    _pendingPayment = nullptr;
    _pendingScheme.clear();
}

// --- The return calls. ---

void AlipaySDK::processOrderWithPaymentResult(const std::string& url, CompletionBlock standbyCallback)
{
    _calls.push_back("processOrderWithPaymentResult:" + url);
    if (_pendingPayment && url.find("://safepay/?standIn=alipay") != std::string::npos) {
        // The answer goes to one place only and the payment is over either way.
        auto pending = std::move(_pendingPayment);
        _pendingPayment = nullptr;
        auto result = alipayPaymentResult(payScript);
        if (payScript.delivery == PayKitScript::Delivery::ThroughReturnURL)
            pending(result);
        else if (payScript.delivery == PayKitScript::Delivery::StandbyOnly && standbyCallback)
            standbyCallback(result);
        return;
    }
    if (scriptedResult && standbyCallback)
        standbyCallback(*scriptedResult);
}

void AlipaySDK::processAuth_V2Result(const std::string& url, CompletionBlock standbyCallback)
{
    _calls.push_back("processAuth_V2Result:" + url);
    if (scriptedResult && standbyCallback)
        standbyCallback(*scriptedResult);
}

void AlipaySDK::resetForTesting()
{
    _calls.clear();
    scriptedResult.reset();
    resetPaymentForTesting();
}
