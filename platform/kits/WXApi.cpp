/*
 * Plays the WeChat app for logins, payments and messages. Each request is recorded, then either
 * answered through the main queue or parked in a pending slot of its own. handleOpenURL matches a
 * returning URL to at most one slot, empties it and runs its block directly. A slot holds one
 * block, so a newer parked request displaces the older one without an answer.
 */
#include "platform/kits/WXApi.h"

#include "platform/kits/PayReq.h"
#include "platform/kits/SendMessageToWXReq.h"

#include "platform/core/DispatchQueue.h"

#include <string>

namespace {

int weChatScriptCode(const PayKitScript& script)
{
    try {
        // std::stoi takes leading digits, so "-2" gives -2 and "12x" gives 12; text without a
        // number, or out of range, throws and gives -1.
        return std::stoi(script.code);
    } catch (...) {
        return -1;
    }
}

}

Ref<WXApi> WXApi::shared()
{
    static auto instance = std::make_shared<WXApi>();
    return instance;
}

bool WXApi::isWXAppInstalled() { return shared()->isInstalled; }

Ref<SendAuthResp> WXApi::authResponse(const std::string& state) const
{
    auto response = std::make_shared<SendAuthResp>();
    // A missing app overrides the scripted code, so the login then fails with scriptedAuthErrCode
    // and scriptedError.
    auto code = isInstalled ? scriptedCode : std::nullopt;
    response->errCode = code ? 0 : scriptedAuthErrCode;
    response->errStr = code ? std::string() : scriptedError;
    response->code = code.value_or("");
    response->state = scriptedState.value_or(state);
    return response;
}

void WXApi::sendAuthReq(const std::string& scope, const std::string& state, AuthBlock block)
{
    calls.push_back("sendAuthReq:" + scope);
    // With the app missing no return would come, so the error is queued even when answers go
    // through the URL.
    if (answersLoginThroughReturnURL && isInstalled) {
        _pendingLogin = std::move(block);
        _pendingLoginState = state;
        return;
    }
    // The response is built now, so later script changes don't reach a queued answer.
    DispatchQueue::main()->async([block = std::move(block), response = authResponse(state)] {
        if (block)
            block(response);
    });
}

bool WXApi::handleOpenURL(const std::string& url)
{
    calls.push_back("handleOpenURL:" + url);
    bool isOurs = url.rfind("wx", 0) == 0;
    // The order matters: payment and login each need their own marker in the URL, while a waiting
    // message takes any other "wx" URL and so must come last.
    if (isOurs && _pendingPayment && url.find("://pay/?standIn=wechat") != std::string::npos) {
        auto block = std::move(_pendingPayment);
        // Emptied before the block runs, so a payment started inside it stays pending.
        _pendingPayment = nullptr;
        // With any other delivery the return ends the wait but the block is dropped unheard, and
        // the URL still counts as handled.
        if (payScript.delivery == PayKitScript::Delivery::ThroughReturnURL)
            block(weChatScriptCode(payScript), payScript.memo);
        return true;
    }
    if (isOurs && _pendingLogin && url.find("://oauth") != std::string::npos) {
        auto block = std::move(_pendingLogin);
        _pendingLogin = nullptr;
        block(authResponse(_pendingLoginState));
        return true;
    }
    if (isOurs && _pendingMessage) {
        auto block = std::move(_pendingMessage);
        _pendingMessage = nullptr;
        block(scriptedMessageErrCode, scriptedMessageErrStr);
    }
    return isOurs;
}

bool WXApi::sendReq(const Ref<PayReq>& request, MessageBlock block)
{
    if (!request)
        return false;
    calls.push_back("sendReq:PayReq");
    if (!isInstalled)
        return false;
    sentPayments.push_back(request);
    // A new payment abandons the one still waiting, even when the new one is answered at once.
    _pendingPayment = nullptr;
    if (payScript.delivery == PayKitScript::Delivery::AtOnce) {
        DispatchQueue::main()->async(
            [block = std::move(block), code = weChatScriptCode(payScript), text = payScript.memo] {
                if (block)
                    block(code, text);
            });
        return true;
    }
    // Parked for every delivery but AtOnce; whether the block is heard is settled in
    // handleOpenURL.
    _pendingPayment = std::move(block);
    return true;
}

bool WXApi::sendReq(const Ref<SendMessageToWXReq>& request, MessageBlock block)
{
    if (!request)
        return false;
    // A message without a link for the timeline is recorded as "sendReq: scene 1".
    calls.push_back("sendReq:" + request->webpageUrl + " scene " + std::to_string(request->scene));
    if (!isInstalled)
        return false;
    sentMessages.push_back(request);
    if (answersMessageThroughReturnURL) {
        _pendingMessage = std::move(block);
        return true;
    }
    DispatchQueue::main()->async(
        [block = std::move(block), code = scriptedMessageErrCode, text = scriptedMessageErrStr] {
            if (block)
                block(code, text);
        });
    return true;
}

void WXApi::resetForTesting()
{
    isInstalled = true;
    scriptedCode = "demo-wechat-code";
    scriptedError = "用户取消";
    scriptedAuthErrCode = -4;
    answersLoginThroughReturnURL = false;
    _pendingLogin = nullptr;
    _pendingLoginState.clear();
    scriptedState.reset();
    calls.clear();
    sentMessages.clear();
    scriptedMessageErrCode = 0;
    scriptedMessageErrStr.clear();
    answersMessageThroughReturnURL = false;
    _pendingMessage = nullptr;
    payScript = PayKitScript { "0" };
    sentPayments.clear();
    _pendingPayment = nullptr;
}
