#include "platform/kits/WXApi.h"

#include "platform/core/DispatchQueue.h"

Ref<WXApi> WXApi::shared()
{
    static auto instance = std::make_shared<WXApi>();
    return instance;
}

bool WXApi::isWXAppInstalled() { return shared()->isInstalled; }

void WXApi::sendAuthReq(const std::string& scope, AuthBlock block)
{
    calls.push_back("sendAuthReq:" + scope);
    auto code = isInstalled ? scriptedCode : std::nullopt;
    auto error = code ? std::string() : scriptedError;
    DispatchQueue::main()->async([block = std::move(block), code, error] {
        if (block)
            block(code, error);
    });
}

bool WXApi::handleOpenURL(const std::string& url)
{
    calls.push_back("handleOpenURL:" + url);
    return url.rfind("wx", 0) == 0;
}

void WXApi::resetForTesting()
{
    isInstalled = true;
    scriptedCode = "demo-wechat-code";
    scriptedError = "用户取消";
    calls.clear();
}
