#include "src/discovery/DiscoverySupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

namespace DiscoverySupport {

std::string textOf(const Json& object, const char* key)
{
    if (!object.is_object())
        return {};
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string shownText(const Json& object, const char* key)
{
    if (!object.is_object())
        return {};
    auto found = object.find(key);
    if (found == object.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    return found->is_number() ? JsonDescription::describe(*found) : std::string();
}

long long integerOf(const std::string& text) { return JsonDescription::intValue(Json(text)); }

bool isLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

bool isPad()
{
    auto info = TLBAppInfo::shared();
    return info && info->baseInfo && info->baseInfo->isPad;
}

Ref<UIColor> trendPageColour() { return ControlStyle::rgbColor(44, 50, 58); }

}
