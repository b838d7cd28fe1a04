#include "src/shell/TLTodayExtensionJumpLogic.h"

#include "src/shell/JumpSupport.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/shell/TLHomeJumpType.h"
#include "src/shell/TPTabBarManager.h"

#include "src/analytics/tables/TLTodayExtensionBCL.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLTodayExtensionJumpLogic, TULO_CLASS_METHOD("handle3rdAppOpenParam:", [](const Values& arguments) {
    return Value(
        TLTodayExtensionJumpLogic::handle3rdAppOpenParam(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
}))

bool TLTodayExtensionJumpLogic::handle3rdAppOpenParam(const Json& parameters)
{
    auto todayType = JumpSupport::nonEmptyText(parameters, "todayType");
    if (!todayType)
        return false;
    JumpSupport::callDelegate("popCurVC_AllSubVCAndViewsNoWait");
    auto navigation = TPTabBarManager::share()->curNavController();
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
    switch (JsonDescription::longLongValue(Json(*todayType))) {
    case 3:
        JumpSupport::openScreen(navigation, "TLFQGSYTabBarVC", {});
        TLTodayExtensionBCL::todayExtensionToQiangGouList();
        break;
    case 2:
        if (auto itemId = JumpSupport::nonEmptyText(parameters, "rushBuyItemId")) {
            JumpSupport::openScreen(navigation, "TLFQGDetailVC", { { "strRushBuyId", Value(*itemId) } });
            TLTodayExtensionBCL::todayExtensionToQiangGouDetail(
                JsonDescription::longLongValue(JumpSupport::valueFor(parameters, "index")));
        }
        break;
    case 1: {
        auto defaults = NSUserDefaults::initWithSuiteName(TL3rdAppJumpLogic::todayGroupSuite);
        auto item = defaults ? defaults->dictionaryForKey(TL3rdAppJumpLogic::todayDictionaryKey) : std::nullopt;
        if (item && item->is_object()
            && JsonDescription::longLongValue(JumpSupport::valueFor(parameters, "canGoToAdd")) == 1) {
            auto root = navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().front()
                                                                             : nullptr;
            auto from = JsonField::textOrNumber(*item, "activityId") + "-app-sy-sj-1";
            TLHomeJumpType::jumpTypeWithoutFloorArray(Json::array({ *item }), 0, root, from);
            TLTodayExtensionBCL::todayExtensionToHomeAdd();
        } else {
            TLTodayExtensionBCL::todayExtensionToHomePage();
        }
        break;
    }
    default:
        break;
    }
    return true;
}
