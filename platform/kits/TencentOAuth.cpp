/*
 * Answers QQ logins from a script. authorize either queues the answer on the main queue or parks
 * the block until handleOpenURL sees a login return, and resetForTesting drops a parked block
 * unanswered.
 */
#include "platform/kits/TencentOAuth.h"

#include "platform/core/DispatchQueue.h"

#include <nlohmann/json.hpp>

namespace {

Json tencentDefaultAnswer()
{
    return { { "accessToken", "demo-qq-token" }, { "expirationDate", "2099-12-31" }, { "openId", "demo-open-id" },
        { "nickname", "途洛QQ用户" } };
}

}

TencentOAuth::TencentOAuth()
    : scriptedAnswer(tencentDefaultAnswer())
{
}

Ref<TencentOAuth> TencentOAuth::shared()
{
    static auto instance = std::make_shared<TencentOAuth>();
    return instance;
}

void TencentOAuth::authorize(const std::vector<std::string>& permissions, AuthBlock block)
{
    std::string joined;
    // A comma goes in once joined has text: "a" and "b" give "a,b", and no permissions give
    // "authorize:".
    for (auto& permission : permissions)
        joined += (joined.empty() ? "" : ",") + permission;
    calls.push_back("authorize:" + joined);
    if (answersThroughReturnURL) {
        // Replaces a login already waiting, whose block then never runs.
        _pendingLogin = std::move(block);
        return;
    }
    // This path fixes the answer at the request; the return path reads the script when the URL
    // arrives.
    bool success = isSuccess;
    Json answer = success ? scriptedAnswer : Json();
    DispatchQueue::main()->async([block = std::move(block), success, answer] {
        if (block)
            block(success, answer);
    });
}

bool TencentOAuth::handleOpenURL(const std::string& url)
{
    calls.push_back("handleOpenURL:" + url);
    // The login's return only; a share's return belongs to the send interface.
    bool isLogin = url.rfind("tencent", 0) == 0 && url.find("://qzapp") != std::string::npos;
    if (isLogin && _pendingLogin) {
        auto block = std::move(_pendingLogin);
        // Emptied before the call, so the block can start another login without losing it.
        _pendingLogin = nullptr;
        block(isSuccess, isSuccess ? scriptedAnswer : Json());
    }
    // True for a login URL even when no login waited.
    return isLogin;
}

void TencentOAuth::resetForTesting()
{
    isSuccess = true;
    scriptedAnswer = tencentDefaultAnswer();
    calls.clear();
    answersThroughReturnURL = false;
    _pendingLogin = nullptr;
}
