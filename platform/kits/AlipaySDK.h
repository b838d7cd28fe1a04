#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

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

    // --- The return calls: the URL a payment or an authorisation came back with. ---
    // The stand-in records "processOrderWithPaymentResult:<url>" and "processAuth_V2Result:<url>" in order and
    // answers the callback with scriptedResult; without one the callback is not called.
    void processOrderWithPaymentResult(const std::string& url, CompletionBlock standbyCallback);
    void processAuth_V2Result(const std::string& url, CompletionBlock standbyCallback);
    std::vector<std::string> calls() const { return _calls; }
    std::optional<Json> scriptedResult;
    void resetForTesting();

    AlipaySDK();

private:
    std::vector<std::string> _calls;
};
