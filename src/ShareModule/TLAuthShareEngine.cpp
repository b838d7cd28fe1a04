#include "src/ShareModule/TLAuthShareEngine.h"

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/Registration.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/WXApi.h"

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
