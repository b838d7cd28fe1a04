#include "src/shell/TLURLHandle.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLFSchemeData.h"
#include "src/shell/TLFWebJumpManage.h"
#include "src/shell/URLText.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::string urlHandleTextArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return {};
    auto* json = arguments[index].json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

// The host of the URL, lower-cased; "" when the text is no absolute URL.
std::string urlHandleHostOf(const std::string& URL)
{
    auto parsed = ParsedURL::parse(URL);
    return parsed ? parsed->host : std::string();
}

// The store's cookie domain without its leading dot, lower-cased.
std::string urlHandleCookieDomain()
{
    auto domain = Text::lowercase(TLBTool::getDomainOfEnvironment());
    return Text::hasPrefix(domain, ".") ? domain.substr(1) : domain;
}

bool urlHandleLiesInDomain(const std::string& host, const std::string& domain)
{
    return !domain.empty() && (host == domain || Text::hasSuffix(host, "." + domain));
}

// True when a service host setting of the build ("<owner>.host.<name>.<environment>" and the promotion bases)
// names the host, whatever the environment.
bool urlHandleIsBuiltInServiceHost(const std::string& host)
{
    auto bundle = NSBundle::mainBundle();
    auto file = FileIO::readFile(bundle->pathForResource("settings", "json"));
    if (!file)
        return false;
    auto settings = JsonDescription::parse(*file).value_or(Json());
    if (!settings.is_object())
        return false;
    for (const auto& [name, ignored] : settings.items()) {
        if (name.find(".host.") == std::string::npos && name.find(".promotionBase.") == std::string::npos)
            continue;
        auto value = bundle->setting(name);
        if (value.is_string() && urlHandleHostOf(value.get<std::string>()) == host)
            return true;
    }
    return false;
}

// The "skipType" parameter as a number; nothing when it is absent or no number.
std::optional<long long> urlHandleSkipType(const Json& parameters)
{
    auto found = parameters.find("skipType");
    if (found == parameters.end())
        return std::nullopt;
    if (found->is_number_integer())
        return JsonNumber::integer<long long>(*found);
    if (found->is_string()) {
        const auto& text = found->get_ref<const std::string&>();
        char* end = nullptr;
        auto number = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && end && *end == '\0')
            return number;
        return -1; // Present but unreadable: loads like any other value.
    }
    return -1;
}

}

TULO_REGISTER_CLASS(TLURLHandle,
    TULO_CLASS_METHOD("checkIsTuloHostWithURL:",
        [](const Values& arguments) {
            return Value(TLURLHandle::checkIsTuloHostWithURL(urlHandleTextArgument(arguments, 0)));
        }),
    TULO_CLASS_METHOD("assemblyRequestWithRequest:",
        [](const Values& arguments) {
            return Value(Json(TLURLHandle::assemblyRequestWithRequest(urlHandleTextArgument(arguments, 0))));
        }),
    TULO_CLASS_METHOD("deleteJsonAndUserMessageWithURL:",
        [](const Values& arguments) {
            auto* json = arguments.empty() ? nullptr : arguments[0].json();
            return Value(Json(TLURLHandle::deleteJsonAndUserMessageWithURL(json ? *json : Json())));
        }),
    TULO_CLASS_METHOD("handleWithRequest:byPushVC:",
        [](const Values& arguments) {
            auto screen = arguments.size() > 1 ? arguments[1].objectAs<UIViewController>() : nullptr;
            return Value(TLURLHandle::handleWithRequest(urlHandleTextArgument(arguments, 0), screen));
        }),
    TULO_CLASS_METHOD("UrlDecodeString:",
        [](const Values& arguments) {
            return Value(Json(TLURLHandle::UrlDecodeString(urlHandleTextArgument(arguments, 0))));
        }),
    TULO_CLASS_METHOD("isSetNewsAlert:", [](const Values& arguments) {
        return Value(TLURLHandle::isSetNewsAlert(urlHandleTextArgument(arguments, 0)));
    }))

bool TLURLHandle::checkIsTuloHostWithURL(const std::string& URL)
{
    // A store page is fetched over http or https: "javascript://" or "file://" with a store host is no store page.
    auto parsed = ParsedURL::parse(URL);
    if (!parsed || !parsed->isHTTP() || parsed->host.empty())
        return false;
    const auto& host = parsed->host;
    const auto& domainList = TLBAppInfo::shared()->domainList;
    if (!domainList.empty()) {
        for (const auto& listed : domainList) {
            if (Text::lowercase(listed) == host)
                return true;
        }
        return false;
    }
    return TLFSchemeData::shareInstance()->parseHost(host) || urlHandleLiesInDomain(host, urlHandleCookieDomain())
        || urlHandleIsBuiltInServiceHost(host);
}

std::string TLURLHandle::assemblyRequestWithRequest(const std::string& URL)
{
    auto user = TLFUserInfo::shared();
    if (!user->baseInfo || !user->baseInfo->isLogined)
        return URL;
    auto host = urlHandleHostOf(URL);
    auto domain = TLBTool::getDomainOfEnvironment();
    if (!host.empty() && (domain.empty() || !Text::hasSuffix(host, Text::lowercase(domain))))
        return URL;
    std::string confirm;
    std::string userId;
    for (const auto& cookie : TLFNetCookie::getAllCookiesSendReq()) {
        if (cookie->name() == "DYN_USER_CONFIRM")
            confirm = cookie->value();
        else if (cookie->name() == "DYN_USER_ID")
            userId = cookie->value();
    }
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    auto store = [&](const char* name, const std::string& value) {
        if (value.empty())
            return;
        auto cookie = NSHTTPCookie::cookieWithProperties(
            Json { { "Name", name }, { "Value", value }, { "Domain", domain }, { "Path", "/" }, { "Version", "1" } });
        if (cookie)
            storage.setCookie(cookie);
    };
    store("DYN_USER_CONFIRM", confirm.empty() ? confirm : TLBTool::UrlValueEncode(confirm));
    store("DNY_USER_ID", userId);
    store("GDF", TLBaseAppInfo::shared()->strDeviceFingerprints());
    return URL;
}

std::string TLURLHandle::deleteJsonAndUserMessageWithURL(const Json& URL)
{
    if (!URL.is_string() || URL.get_ref<const std::string&>().empty())
        return {};
    const auto& text = URL.get_ref<const std::string&>();
    auto parameters = TLBTool::getParameterWithURL(text);
    for (const auto* removed : { "cityjson", "DYN_USER_CONFIRM", "DNY_USER_ID", "SCN" })
        parameters.erase(removed);
    return TLBTool::combinationURL(std::string_view(text).substr(0, text.find('?')), parameters);
}

bool TLURLHandle::handleWithRequest(const std::string& URL, const Ref<UIViewController>& screen)
{
    auto manager = TLFWebJumpManage::sharedManager();
    auto parameters = TLBTool::getParameterWithURL(URL);
    Values arguments { parameters, Value(std::static_pointer_cast<NSObject>(screen)), Json(URL) };
    if (!ShellSupport::isYes(manager->wapJumpToClient()(arguments)))
        return false;
    auto skipType = urlHandleSkipType(parameters);
    if (!skipType || *skipType == 1)
        return ShellSupport::isYes(manager->jumpToLoginVC()(arguments));
    if (*skipType == 2)
        return ShellSupport::isYes(manager->wapJumpToClient()(arguments));
    if (*skipType == 0) {
        auto application = UIApplication::sharedApplication();
        if (application && application->canOpenURL(URL)) {
            application->openURL(URL);
            return false;
        }
        return true;
    }
    return true;
}

std::string TLURLHandle::UrlDecodeString(const std::string& text) { return Text::percentUnescape(text).value_or(text); }

bool TLURLHandle::isSetNewsAlert(const std::string& time)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    auto date = formatter.dateFromString(time);
    if (!date)
        return false;
    auto seconds = static_cast<long long>(date->timeIntervalSince1970())
        - static_cast<long long>(NSDate::date().timeIntervalSince1970());
    return seconds >= 300;
}
