#include "platform/kits/AlipaySDK.h"

#include "platform/core/DispatchQueue.h"

#include <nlohmann/json.hpp>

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
