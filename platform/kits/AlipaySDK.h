#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/kits/PayKitScript.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The Alipay kit.
class AlipaySDK final : public NSObject {
    TULO_OBJECT(AlipaySDK, NSObject)
public:
    using CompletionBlock = std::function<void(const Json& resultDic)>;

    static Ref<AlipaySDK> defaultService();

    // --- The quick-login authorisation. ---
    // Authorises with the signed text; the callback receives {"resultStatus", "result"} once, on the main queue.
    // The stand-in answers with its script ("9000" and an auth code of "demo-alipay-auth" by default) and
    // records each call as "auth_V2WithInfo:<scheme>".
    void auth_V2WithInfo(const std::string& info, const std::string& scheme, CompletionBlock callback);
    Json scriptedAuthResult;
    std::vector<std::string> authCalls;
    void resetAuthForTesting();

    // --- Payment. ---
    // Hands the order string to the Alipay app; the callback receives {"resultStatus", "memo", "result"} at most
    // once, as payScript says. The stand-in records "payOrder:<scheme>" (never the order string, which it keeps
    // for tests in lastOrderString) and holds the callback until it answers; a new payment drops the one before.
    void payOrder(const std::string& orderString, const std::string& scheme, CompletionBlock callback);
    PayKitScript payScript { "9000" };
    std::vector<std::string> payCalls;
    std::string lastOrderString;
    bool hasPendingPayment() const { return static_cast<bool>(_pendingPayment); }
    // The URL the Alipay app returns with, in the stand-in's own form.
    std::string paymentReturnURL() const;
    void resetPaymentForTesting();

    // --- The return calls: the URL a payment or an authorisation came back with. ---
    // The stand-in records "processOrderWithPaymentResult:<url>" and "processAuth_V2Result:<url>" in order and
    // answers the callback with scriptedResult; without one the callback is not called. The stand-in's own return
    // URL answers a pending payment first, as its script says.
    void processOrderWithPaymentResult(const std::string& url, CompletionBlock standbyCallback);
    void processAuth_V2Result(const std::string& url, CompletionBlock standbyCallback);
    std::vector<std::string> calls() const { return _calls; }
    std::optional<Json> scriptedResult;
    void resetForTesting();

    AlipaySDK();

private:
    std::vector<std::string> _calls;
    CompletionBlock _pendingPayment;
    std::string _pendingScheme;
};
