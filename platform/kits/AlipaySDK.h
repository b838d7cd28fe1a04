#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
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

    AlipaySDK();
};
