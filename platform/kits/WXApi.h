#pragma once

#include "platform/core/NSObject.h"
#include "platform/kits/PayKitScript.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The WeChat kit: whether the WeChat app is installed, and an authorisation that answers with a code or an
// error. The stand-in answers as scripted (installed, code "demo-wechat-code" by default), on the main queue,
// and records each call. Main thread only.
class PayReq;
class SendAuthResp;
class SendMessageToWXReq;

class WXApi final : public NSObject {
    TULO_OBJECT(WXApi, NSObject)
public:
    // The answer to a login: a code with errCode 0, or the error.
    using AuthBlock = std::function<void(const Ref<SendAuthResp>& response)>;

    static Ref<WXApi> shared();
    static bool isWXAppInstalled();
    // Asks the WeChat app for a login authorisation; the block runs once, on the main queue, with the state the
    // request carried (scriptedState, when set, stands for a forged answer); with answersLoginThroughReturnURL,
    // when the WeChat app returns through its URL instead.
    void sendAuthReq(const std::string& scope, const std::string& state, AuthBlock block);
    // A URL the WeChat app sent back: handled when it carries the kit's scheme. It also answers a message that
    // waits for the return (answersMessageThroughReturnURL).
    bool handleOpenURL(const std::string& url);

    // The WeChat app's answer to a message: 0 sent, else its error code and text.
    using MessageBlock = std::function<void(int errCode, const std::string& errStr)>;
    // Hands a message to the WeChat app; false when the app is missing. The block runs once, on the main queue: at
    // once, or when the app returns through its URL.
    bool sendReq(const Ref<SendMessageToWXReq>& request, MessageBlock block);

    // Hands a payment to the WeChat app; false when the app is missing. The block hears the app's answer at most
    // once, as payScript says ("code" the error code in decimal, "memo" its text). Records "sendReq:PayReq"; the
    // request itself is kept in sentPayments for tests and never logged.
    bool sendReq(const Ref<PayReq>& request, MessageBlock block);
    PayKitScript payScript { "0" };
    std::vector<Ref<PayReq>> sentPayments;
    bool hasPendingPayment() const { return static_cast<bool>(_pendingPayment); }
    std::string paymentReturnURL() const { return "wxdemo://pay/?standIn=wechat"; }

    // The script.
    bool isInstalled { true };
    std::optional<std::string> scriptedCode { "demo-wechat-code" };
    std::string scriptedError { "用户取消" };
    // The error code of a login without a scripted code.
    int scriptedAuthErrCode { -4 };
    bool answersLoginThroughReturnURL { false };
    bool hasPendingLogin() const { return static_cast<bool>(_pendingLogin); }
    bool hasPendingMessage() const { return static_cast<bool>(_pendingMessage); }
    std::optional<std::string> scriptedState;
    std::vector<std::string> calls;
    std::vector<Ref<SendMessageToWXReq>> sentMessages;
    int scriptedMessageErrCode { 0 };
    std::string scriptedMessageErrStr;
    bool answersMessageThroughReturnURL { false };
    void resetForTesting();

private:
    Ref<SendAuthResp> authResponse(const std::string& state) const;

    AuthBlock _pendingLogin;
    std::string _pendingLoginState;
    MessageBlock _pendingMessage;
    MessageBlock _pendingPayment;
};
