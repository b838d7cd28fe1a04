#include "src/ShareModule/TLAuthShareEngine.h"

#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/WXApi.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>

TULO_REGISTER_CLASS(TLAuthShareEngine,
    TULO_CLASS_METHOD("authShareEngine:",
        [](const Values& arguments) {
            auto* type = arguments.empty() ? nullptr : arguments[0].json();
            long value = type && type->is_number() ? type->get<long>() : TLAuthShareEngine::typeWeChat;
            return Value(std::static_pointer_cast<NSObject>(TLAuthShareEngine::authShareEngine(value)));
        }),
    TULO_CLASS_METHOD("canHandleOpenURL:",
        [](const Values& arguments) {
            auto* url = arguments.empty() ? nullptr : arguments[0].json();
            return Value(url && url->is_string() && TLAuthShareEngine::canHandleOpenURL(url->get<std::string>()));
        }),
    TULO_CLASS_METHOD("handleOpenURL:",
        [](const Values& arguments) {
            auto* url = arguments.empty() ? nullptr : arguments[0].json();
            return Value(url && url->is_string() && TLAuthShareEngine::handleOpenURL(url->get<std::string>()));
        }),
    // The app delegate asks the engine it made for a type, so the return URL calls answer on an instance too.
    TULO_METHOD("canHandleOpenURL:",
        [](TLAuthShareEngine&, const Values& arguments) {
            auto* url = arguments.empty() ? nullptr : arguments[0].json();
            return Value(url && url->is_string() && TLAuthShareEngine::canHandleOpenURL(url->get<std::string>()));
        }),
    TULO_METHOD("handleOpenURL:", [](TLAuthShareEngine&, const Values& arguments) {
        auto* url = arguments.empty() ? nullptr : arguments[0].json();
        return Value(url && url->is_string() && TLAuthShareEngine::handleOpenURL(url->get<std::string>()));
    }))

Ref<TLAuthShareEngine> TLAuthShareEngine::authShareEngine(long type)
{
    auto engine = std::make_shared<TLAuthShareEngine>();
    engine->type = type;
    return engine;
}

bool TLAuthShareEngine::isInstalled() const { return type == typeWeChat ? WXApi::isWXAppInstalled() : true; }

void TLAuthShareEngine::authWithSuccessCallBack(ResultBlock success, ResultBlock fail)
{
    auto finish = [success = std::move(success), fail = std::move(fail)](bool isSuccess, const Json& answer) {
        auto result = std::make_shared<TLFAuthShareResult>();
        result->isSuccessed = isSuccess;
        result->mdicResponse = answer;
        auto& block = isSuccess ? success : fail;
        if (block)
            block(*result);
    };
    if (type == typeWeChat) {
        WXApi::shared()->sendAuthReq(
            "snsapi_userinfo", [finish](const std::optional<std::string>& code, const std::string&) {
                finish(code.has_value(), code ? Json { { "code", *code } } : Json());
            });
        return;
    }
    TencentOAuth::shared()->authorize({ "get_user_info" }, finish);
}

bool TLAuthShareEngine::canHandleOpenURL(const std::string& url)
{
    return url.rfind("wx", 0) == 0 || url.rfind("tencent", 0) == 0;
}

bool TLAuthShareEngine::handleOpenURL(const std::string& url)
{
    if (url.rfind("wx", 0) == 0)
        return WXApi::shared()->handleOpenURL(url);
    if (url.rfind("tencent", 0) == 0)
        return TencentOAuth::shared()->handleOpenURL(url);
    return false;
}

namespace {

constexpr long long shareUnsupportedCode = 0xff000f;
constexpr long long shareClientMissingCode = 0xff000b;
constexpr long long shareParameterErrorCode = 0xff000e;
constexpr long long shareUnknownErrorCode = 0xff0010;

// WeChat's error texts by code.
std::string weChatFailReason(int code, const std::string& text)
{
    switch (code) {
    case -1:
        return "普通错误类型";
    case -2:
        return "用户取消";
    case -3:
        return "发送失败";
    case -4:
        return "授权失败";
    case -5:
        return "微信不支持";
    default:
        return text;
    }
}

void failOnMainQueue(const TLAuthShareEngine::ResultBlock& fail, long long code, const std::string& reason)
{
    DispatchQueue::main()->async([fail, code, reason] {
        auto result = std::make_shared<TLFAuthShareResult>();
        result->intFailCode = code;
        result->strFailReason = reason;
        if (fail)
            fail(*result);
    });
}

// The WeChat app's answer to a message or a payment, to the block it belongs to.
WXApi::MessageBlock weChatAnswer(TLAuthShareEngine::ResultBlock success, TLAuthShareEngine::ResultBlock fail)
{
    return [success = std::move(success), fail = std::move(fail)](int code, const std::string& text) {
        auto result = std::make_shared<TLFAuthShareResult>();
        result->isSuccessed = code == 0;
        result->intFailCode = code;
        result->strFailReason = code == 0 ? std::string() : weChatFailReason(code, text);
        auto& block = code == 0 ? success : fail;
        if (block)
            block(*result);
    };
}

// A text property of the pay content, read by name; empty when it has none.
std::string payContentText(const NSObject& content, const char* name)
{
    auto* property = ClassRegistry::shared().findProperty(content.className(), name);
    auto text = property && property->accessor ? property->accessor->getString(content) : std::nullopt;
    return text.value_or(std::string());
}

// The time stamp's leading decimal digits as WeChat's 32-bit value; 0 when it is not a number.
uint32_t payTimeStamp(const std::string& text)
{
    uint64_t value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9')
            break;
        value = value * 10 + static_cast<uint64_t>(digit - '0');
        if (value > UINT32_MAX)
            return 0;
    }
    return static_cast<uint32_t>(value);
}

}

void TLAuthShareEngine::payWithContent(const Ref<NSObject>& content, ResultBlock success, ResultBlock fail)
{
    auto failNow = [fail](long long code, const std::string& reason) { failOnMainQueue(fail, code, reason); };
    if (type != typeWeChat) {
        failNow(shareUnsupportedCode, "不支持的操作类型");
        return;
    }
    if (!content) {
        failNow(shareParameterErrorCode, "发送参数错误");
        return;
    }
    auto request = std::make_shared<PayReq>();
    request->openID = payContentText(*content, "strOpenID");
    request->partnerId = payContentText(*content, "strPartnerId");
    request->prepayId = payContentText(*content, "strPrepayId");
    request->nonceStr = payContentText(*content, "strNonceStr");
    auto timeStamp = payContentText(*content, "strTimeStamp");
    request->timeStamp = payTimeStamp(timeStamp);
    request->package = payContentText(*content, "strPackage");
    request->sign = payContentText(*content, "strSign");
    if (!WXApi::isWXAppInstalled()) {
        failNow(shareClientMissingCode, "没有安装客户端");
        return;
    }
    for (auto* field : { &request->openID, &request->partnerId, &request->prepayId, &request->nonceStr, &timeStamp,
             &request->package, &request->sign }) {
        if (field->empty()) {
            failNow(shareParameterErrorCode, "发送参数错误");
            return;
        }
    }
    bool sent = WXApi::shared()->sendReq(request, weChatAnswer(success, fail));
    if (!sent)
        failNow(shareUnknownErrorCode, "未知错误");
}

void TLAuthShareEngine::shareWithContent(
    const Ref<TLMShareModel>& content, long objetType, long scene, ResultBlock success, ResultBlock fail)
{
    auto failNow = [fail](long long code, const std::string& reason) { failOnMainQueue(fail, code, reason); };
    if (type != typeWeChat || objetType != 0 || (scene != 16 && scene != 17) || !content) {
        failNow(shareUnsupportedCode, "不支持的操作类型");
        return;
    }
    auto request = std::make_shared<SendMessageToWXReq>();
    request->title = content->strTitle;
    request->description = content->strPlaceHolder;
    request->webpageUrl = content->strShareUrl;
    request->scene = scene == 16 ? SendMessageToWXReq::WXSceneSession : SendMessageToWXReq::WXSceneTimeline;
    if (!content->aryThumbImgUrlSet.empty()) {
        auto& thumb = content->aryThumbImgUrlSet.front();
        if (auto image = thumb.objectAs<UIImage>())
            request->thumbImage = image;
        else if (auto* address = thumb.json(); address && address->is_string())
            request->thumbURL = address->get<std::string>();
    }
    if (!request->thumbImage && request->thumbURL.empty())
        request->thumbImage = UIImage::imageNamed("share_logo");
    bool sent = WXApi::shared()->sendReq(request, weChatAnswer(success, fail));
    if (!sent)
        failNow(shareClientMissingCode, "没有安装客户端");
}
