/*
 * Chooses the base addresses of the app's services and registers the user agent text. Addresses
 * come from ServiceHosts settings, some following the current environment and others fixed to
 * production. The TULO_MOBILE_HOST variable can replace the default host, and the user tag address
 * falls back to that same default. The remaining functions take a URL apart or hand the work to
 * TLBTool.
 */
#include "src/network/TLComUtilReqURL.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/URLPath.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/Log.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/net/ParsedURL.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <vector>

namespace TLComUtilReqURL {

namespace {

    // The origin of a text that names nothing but an http or https origin; nothing otherwise.
    std::optional<std::string> originOf(std::string_view text)
    {
        // Trailing slashes go first, so a caller can append a path that starts with "/" without
        // doubling it.
        while (text.ends_with('/'))
            text.remove_suffix(1);
        auto url = ParsedURL::parse(text);
        if (!url || !url->isHTTP() || url->path != "/" || url->query || url->fragment)
            return std::nullopt;
        // Path, query and fragment are already ruled out, so an "@" here means user information
        // before the host, which is not part of an origin.
        if (text.find('@') != std::string_view::npos)
            return std::nullopt;
        return std::string(text);
    }

    std::string webSiteFor(ServiceHosts::Environment environment)
    {
        switch (environment) {
        case ServiceHosts::Environment::PreProduction:
            return ServiceHosts::setting("TLComUtil.host.wap.preProduction");
        case ServiceHosts::Environment::UAT:
            return ServiceHosts::setting("TLComUtil.host.wap.uat");
        // Production, SIT and an unrecognised environment all share the production site.
        default:
            return ServiceHosts::setting("TLComUtil.host.wap.production");
        }
    }

    // Replaces each "%@" with the next value in order. A placeholder beyond the last value
    // disappears and surplus values are ignored: "a%@b%@" with the single value "1" gives "a1b".
    std::string fill(const char* format, const std::vector<std::string>& values)
    {
        std::string result;
        size_t next = 0;
        for (const char* cursor = format; *cursor; ++cursor) {
            // Reading cursor[1] stays inside the text, as it is at worst the terminating zero; a
            // lone "%" is copied as it is.
            if (cursor[0] == '%' && cursor[1] == '@') {
                if (next < values.size())
                    result += values[next++];
                ++cursor;
            } else {
                result += *cursor;
            }
        }
        return result;
    }

}

std::string getDefaultUrl()
{
    if (const char* override = std::getenv("TULO_MOBILE_HOST"); override && *override) {
        if (auto origin = originOf(override))
            return *origin;
        // A static initialiser runs once per process, so a bad value is logged once although the
        // variable is read on every call.
        static const bool warned = [] {
            Log::warning("TULO_MOBILE_HOST is not an http or https origin; the production setting is used.");
            return true;
        }();
        (void)warned;
    }
    return ServiceHosts::setting("TLBAppInfo.host.production");
}

std::string wapDefaultUrl() { return webSiteFor(ServiceHosts::currentEnvironment()); }

std::string getDefaultCMSUrl() { return ServiceHosts::setting("TLComUtil.host.cms.production"); }

std::string getPushCMSUrl() { return webSiteFor(ServiceHosts::Environment::Production); }

std::string getUserTagUrl()
{
    switch (ServiceHosts::currentEnvironment()) {
    case ServiceHosts::Environment::Production: {
        auto chosen = TLBTool::getNSUserDefaultsValueForKey("environment");
        const auto& text = chosen.get_ref<const std::string&>();
        // Drops whatever precedes the first "http": "abc-httpX" is found at 4 and gives "httpX".
        // Without a match the default host is used.
        if (auto start = text.find("http"); start != std::string::npos)
            return text.substr(start);
        break;
    }
    case ServiceHosts::Environment::PreProduction:
    case ServiceHosts::Environment::UAT:
    case ServiceHosts::Environment::SIT:
        // An empty setting counts as missing and leads to the default host below.
        if (auto host = ServiceHosts::settingForEnvironment("TLComUtil.host.userTag"); !host.empty())
            return host;
        break;
    case ServiceHosts::Environment::Unrecognised:
        break;
    }
    return getDefaultUrl();
}

std::string getRemotePushUrl() { return ServiceHosts::settingForEnvironment("TLComUtil.host.remotePush"); }

void setURLWithDefaultMobileInfo()
{
    auto appInfo = TLBAppInfo::shared();
    auto facts = appInfo->baseInfo ? appInfo->baseInfo : TLBaseAppInfo::shared();
    static constexpr const char* format
        = "Mozilla/5.0 (iPhone; CPU iPhone OS %@ like Mac OS X) AppleWebKit/537.51.1 (KHTML, like Gecko) "
          "Mobile/11B508/tulo/iphone/%@/%@/%@/%@/%@";
    // The six values fill the six placeholders in order, the system version being used twice. The
    // network type is the one current at this call, so a later change shows only after another
    // call.
    auto userAgent = fill(format,
        { facts->strSysVersion, "69", facts->strUDID, facts->strSysVersion, facts->strNetType(), facts->strScreenWH });
    auto defaults = NSUserDefaults::standardUserDefaults();
    // Registered defaults are only a fallback: a "UserAgent" value set explicitly takes
    // precedence.
    defaults->registerDefaults(Json { { "UserAgent", userAgent } });
    defaults->synchronize();
}

std::string getUrlAddress(std::string_view url)
{
    auto parsed = ParsedURL::parse(url);
    if (!parsed)
        return {};
    return parsed->scheme + "://" + parsed->host + URLPath::pathOfURL(url);
}

std::string UrlValueEncode(std::string_view text) { return TLBTool::UrlValueEncode(text); }

Json getParameterWithURL(std::string_view url) { return TLBTool::getParameterWithURL(url); }

std::string combinationURL(std::string_view base, const Json& parameters)
{
    return TLBTool::combinationURL(base, parameters);
}

}
