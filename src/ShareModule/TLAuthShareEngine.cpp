#include "src/ShareModule/TLAuthShareEngine.h"

#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/WXApi.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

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
    TULO_CLASS_METHOD("handleOpenURL:", [](const Values& arguments) {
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

}

void TLAuthShareEngine::shareWithContent(
    const Ref<TLMShareModel>& content, long objetType, long scene, ResultBlock success, ResultBlock fail)
{
    auto failNow = [fail](long long code, const std::string& reason) {
        DispatchQueue::main()->async([fail, code, reason] {
            auto result = std::make_shared<TLFAuthShareResult>();
            result->intFailCode = code;
            result->strFailReason = reason;
            if (fail)
                fail(*result);
        });
    };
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
    bool sent = WXApi::shared()->sendReq(request, [success, fail](int code, const std::string& text) {
        auto result = std::make_shared<TLFAuthShareResult>();
        result->isSuccessed = code == 0;
        result->intFailCode = code;
        result->strFailReason = code == 0 ? std::string() : weChatFailReason(code, text);
        auto& block = code == 0 ? success : fail;
        if (block)
            block(*result);
    });
    if (!sent)
        failNow(shareClientMissingCode, "没有安装客户端");
}
