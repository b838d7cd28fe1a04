#include "src/hybrid/lottery/LotteryPageSupport.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

namespace LotteryPageSupport {

bool has(const Json& parameters, const char* key)
{
    return parameters.is_object() && parameters.contains(key) && !parameters.at(key).is_null();
}

std::string decoded(const std::string& text) { return Text::percentUnescape(text).value_or(text); }

std::string escapedForURL(const std::string& text)
{
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~:/?#[]@!$&'()*+,;=");
    return Text::percentEscape(text, allowed);
}

std::string lotteryAddress() { return TLComUtilReqURL::wapDefaultUrl() + "/index.php"; }

bool hasLoginCookie(const std::string& URL)
{
    for (const auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(URL)) {
        if (cookie->name() == "DYN_USER_CONFIRM" || cookie->name() == "DNY_USER_ID")
            return true;
    }
    return false;
}

void assemblyRequest(const std::string& URL)
{
    ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { URL });
}

void presentLoginSheet(const Ref<NSObject>& screen)
{
    ClassRegistry::shared().perform("TLFLoginTool", "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
        { Value(screen), Value(screen), Value(), Value(Value::Callback([](const Values&) { return Value(); })) });
}

bool openOutside(const std::string& URL)
{
    auto application = UIApplication::sharedApplication();
    if (!application->canOpenURL(URL))
        return false;
    application->openURL(URL);
    return true;
}

bool decideBySkipType(const std::string& URL, const Json& parameters, const std::function<bool()>& pageRules,
    const std::function<bool()>& nativeJump)
{
    if (!has(parameters, "skipType"))
        return pageRules();
    switch (JsonField::longLongValue(parameters, "skipType")) {
    case 1:
        return pageRules();
    case 2:
        return nativeJump();
    case 0:
        return !openOutside(URL);
    default:
        return true;
    }
}

Value callAppDelegate(const char* selector, Values arguments)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate)
        return {};
    return ClassRegistry::shared().performOn(*delegate, selector, std::move(arguments));
}

}
