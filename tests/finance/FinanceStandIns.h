#pragma once

#include "platform/testing/ScreenStandIns.h"

// The product family managers and centre that later parts of the module build, as recording
// stand-ins; every test of the program registers the same lists, whichever runs first.
namespace FinanceStandIns {

inline void registerNeighbours()
{
    ScreenStandIns::registerManager("TLMPJFManager", { "pushPJHomeVCFromNav:Pro27:" });
    ScreenStandIns::registerManager("TLMP2PFManager", { "pushP2PHomeVCFromNav:Pro27:" });
    ScreenStandIns::registerManager("TLMGSFManager", { "pushGSHomeVCFromNav:Pro27:" });
    ScreenStandIns::registerManager("TLMQHFManager",
        { "pushQianHeHomeVCFromNav:Pro27:", "pushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:" });
    ScreenStandIns::registerScreen("TLCJRTabBarController", { "prop27", "isFromSY" }, { "selectVC:pro27:" });
    ScreenStandIns::registerScreen("TLFJRBookFillOrderVC", { "prop27" });
    ScreenStandIns::registerScreen("TLFWQDHomeVC", { "isFormSY", "prop27" });
    ScreenStandIns::registerScreen("TLFWQDResultVC", {});
    ScreenStandIns::registerScreen("TLFZCHomePage20150820VC", { "prop27" });
    ScreenStandIns::registerScreen("TLFJRVipListVC", { "prop27", "strPackageType", "strVipType" });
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
