#pragma once

#include "src/finance/centre/TLCJRTabBarController.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UINavigationController.h"

#include <string>

// The screens that later parts of the module build, as recording
// stand-ins; every test of the program registers the same lists, whichever runs first. A screen the program has is
// replaced until ScreenStandIns::restoreReplaced.
namespace FinanceStandIns {

inline void registerNeighbours()
{
    ScreenStandIns::replaceScreen("TLFJRBookFillOrderVC", { "prop27", "isRefresh", "strBookId" });
    ScreenStandIns::registerScreen("TLFZCHomePage20150820VC", { "prop27" });
    // The program has the QianHe product page; these tests only see what reaches it.
    ScreenStandIns::replaceScreen("TLFQHDetailVC", { "strProductId", "strSkuid", "prop27" });
    ScreenStandIns::reset();
}

// A finance centre as "centre on tab N, referrer R[, from home]"; "no centre" for anything else.
inline std::string describeCentre(const Ref<NSObject>& object)
{
    auto centre = std::dynamic_pointer_cast<TLCJRTabBarController>(object);
    if (!centre)
        return "no centre";
    return "centre on tab " + std::to_string(centre->selectedIndex()) + ", referrer " + centre->prop27
        + (centre->isFromSY ? ", from home" : "");
}

// The same for the screen on top of a navigation stack.
inline std::string describeTopCentre(const Ref<UINavigationController>& nav)
{
    return describeCentre(nav ? nav->topViewController() : nullptr);
}

// The product families' managers in place, to see what reaches them; ScreenStandIns::restoreReplaced puts them
// back.
inline void recordFamilies()
{
    ScreenStandIns::replaceManager("TLMPJFManager", { "pushPJHomeVCFromNav:Pro27:" });
    ScreenStandIns::replaceManager("TLMP2PFManager", { "pushP2PHomeVCFromNav:Pro27:" });
    ScreenStandIns::replaceManager("TLMGSFManager", { "pushGSHomeVCFromNav:Pro27:" });
    ScreenStandIns::replaceManager("TLMQHFManager",
        { "pushQianHeHomeVCFromNav:Pro27:", "pushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:" });
    ScreenStandIns::reset();
}

// The hub in place, to see what reaches it; ScreenStandIns::restoreReplaced puts it back.
inline void recordHub()
{
    ScreenStandIns::replaceManager("TLMJinRongFManager",
        { "pushJRHomeVCFromNav:Pro27:", "pushJRMineVCFromNav:Pro27:", "pushToJROneWinningHomeVC:prop27:",
            "pushJRVipListVCFromNav:Pro27:packageType:vipType:", "pushToJinRongBookTemplet:pageName:",
            "pushToZhongChouHomePage:prop27:", "pushToWenQianDaiHomePage:prop27:", "pushToMyCouponsPage:prop27:",
            "showJROneWinningPopViewWithVC:dicCheckJson:", "pushWebViewInteractionJS:url:pageName:" });
    ScreenStandIns::reset();
}

}
