#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <vector>

// The QQ kit: an authorisation that answers with the user's "accessToken", "openId" and "nickname", or fails.
// The stand-in answers as scripted, on the main queue (with answersThroughReturnURL, when the QQ app returns
// through its login URL), and records each call. Main thread only.
class TencentOAuth final : public NSObject {
    TULO_OBJECT(TencentOAuth, NSObject)
public:
    // The answer: true with the user's fields, or false with nothing.
    using AuthBlock = std::function<void(bool isSuccess, const Json& answer)>;

    static Ref<TencentOAuth> shared();
    void authorize(const std::vector<std::string>& permissions, AuthBlock block);
    // A login's return ("tencent…://qzapp…"): answers the waiting login. True for such a URL.
    bool handleOpenURL(const std::string& url);

    // The script.
    bool isSuccess { true };
    Json scriptedAnswer;
    std::vector<std::string> calls;
    bool answersThroughReturnURL { false };
    bool hasPendingLogin() const { return static_cast<bool>(_pendingLogin); }
    void resetForTesting();

    TencentOAuth();

private:
    AuthBlock _pendingLogin;
};
