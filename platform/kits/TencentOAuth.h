#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <vector>

// The QQ kit: an authorisation that answers with the user's "accessToken", "openId" and "nickname", or fails.
// The stand-in answers as scripted, on the main queue, and records each call. Main thread only.
class TencentOAuth final : public NSObject {
    TULO_OBJECT(TencentOAuth, NSObject)
public:
    // The answer: true with the user's fields, or false with nothing.
    using AuthBlock = std::function<void(bool isSuccess, const Json& answer)>;

    static Ref<TencentOAuth> shared();
    void authorize(const std::vector<std::string>& permissions, AuthBlock block);
    bool handleOpenURL(const std::string& url);

    // The script.
    bool isSuccess { true };
    Json scriptedAnswer;
    std::vector<std::string> calls;
    void resetForTesting();

    TencentOAuth();
};
