#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The WeChat kit: whether the WeChat app is installed, and an authorisation that answers with a code or an
// error. The stand-in answers as scripted (installed, code "demo-wechat-code" by default), on the main queue,
// and records each call. Main thread only.
class WXApi final : public NSObject {
    TULO_OBJECT(WXApi, NSObject)
public:
    using AuthBlock = std::function<void(const std::optional<std::string>& code, const std::string& error)>;

    static Ref<WXApi> shared();
    static bool isWXAppInstalled();
    // Asks the WeChat app for a login authorisation; the block runs once, on the main queue.
    void sendAuthReq(const std::string& scope, AuthBlock block);
    // A URL the WeChat app sent back: handled when it carries the kit's scheme.
    bool handleOpenURL(const std::string& url);

    // The script.
    bool isInstalled { true };
    std::optional<std::string> scriptedCode { "demo-wechat-code" };
    std::string scriptedError { "用户取消" };
    std::vector<std::string> calls;
    void resetForTesting();
};
