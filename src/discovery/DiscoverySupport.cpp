/*
 * Answers small questions for the discovery screens from the shared user and app records, reading
 * them afresh on each call.
 */
#include "src/discovery/DiscoverySupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

namespace DiscoverySupport {

// The text is wrapped as a JSON string, so it is converted by the same rules as a field of a
// reply.
long long integerOf(const std::string& text) { return JsonDescription::intValue(Json(text)); }

bool isLoggedIn()
{
    // A missing user or base record counts as logged out.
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
