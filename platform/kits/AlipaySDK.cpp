#include "platform/kits/AlipaySDK.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(AlipaySDK, TULO_SHARED(&AlipaySDK::defaultService))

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

// --- The return calls. ---

void AlipaySDK::processOrderWithPaymentResult(const std::string& url, CompletionBlock standbyCallback)
{
    _calls.push_back("processOrderWithPaymentResult:" + url);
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
}
