#include "RoutesTestSupport.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLCsessionManager.h"
#include "src/shell/TLFRoutes.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/ScreenStandIns.h"

TULO_REGISTER_CLASS(RoutesTestAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:", [](RoutesTestAppDelegate&, const Values& arguments) {
        // Missing arguments become null, and a message without a manager name, a method name or
        // TLBPluginArguments is dropped. The caller gets an empty Value in both cases, so the
        // answer does not tell whether a manager was called.
        auto* manager = arguments.size() > 0 ? arguments[0].json() : nullptr;
        auto* method = arguments.size() > 1 ? arguments[1].json() : nullptr;
        auto parameters = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr;
        if (manager && method && parameters)
            ClassRegistry::shared().perform(
                manager->get<std::string>(), method->get<std::string>(), parameters->values);
        return Value();
    }))

namespace {

void registerRoutingStandIns()
{
    // The lists after a screen's name are first its properties, then its methods. A property shows
    // up in the log as "TLFPTGoodsDetailController.goodsNo=123", a method as its selector followed
    // by the arguments.
    const std::string schemeData = "schemeData:dataWithURL:";
    ScreenStandIns::registerScreen("TLGroupDetailVC1405", { "salePromoItemId" }, { schemeData });
    ScreenStandIns::registerScreen("TLFQGDetailVC", { "strRushBuyId" }, { schemeData });
    ScreenStandIns::registerScreen("TLFPTGoodsDetailController", { "goodsNo", "skuId", "strModelId" }, { schemeData });
    for (auto* name : { "TLFPJXiangQingVC", "TLFGuShouGaiShuVC", "TLFP2PGaiShuVC" })
        ScreenStandIns::registerScreen(name, { "strPackageNo" }, { schemeData });
    for (auto* name :
        { "TLFTGShouYeVC", "TLFQGSYTabBarVC", "TL_ZPH_ViewController", "TLMovieTabBarC", "TLFMobileChargeVC" })
        ScreenStandIns::registerScreen(name, {}, { schemeData });
    ScreenStandIns::registerScreen("TLDPHomeVC", {}, { schemeData, "initWithMerchantId:" });
    ScreenStandIns::registerScreen("TLGoodListVC", { "searchGoodsType" },
        { "initWithCatId:keyWord:isFromSearch:", "initWithCatId:keyWord:isFromSearch:isOverseas:" });
    ScreenStandIns::registerScreen("TLSearchModuleVC", { "delegate" }, { "initWithFromHaiWaiGou:isFromTableBar:" });
    ScreenStandIns::registerScreen("TLZuiTuLuoVC", { "isShowFuWuShuoMing", "isZuiTuLuo" });
    ScreenStandIns::registerScreen("TLMovieDetailVC", { "firmId", "fromVc", "fromWap" });
    // The account jump is the account library's own; here only what it is asked.
    ScreenStandIns::replaceScreen("TLMJumpToMyTuloParam", { "nav", "jumpToMyTuloVCType" });
    // The real cart screen would query the store when shown.
    ScreenStandIns::replaceScreen("TLFSCHomeVC", {}, { "superPageName:data:" });
    // Plays the web page in the session check tests, which expect its reload request in the log.
    ScreenStandIns::registerScreen("RoutesWebPage", {}, { "reloadWebViewForURLReq:" });
    ScreenStandIns::registerManager("TLFJRPodManager",
        { "podPushJRHomeVCFromNav:Pro27:", "podPushJRLiCaiVCFromNav:Pro27:", "podPushQianHeHomeVCFromNav:Pro27:",
            "podPushZhongChouHomeVCFormNav:Pro27:", "podPushJRMineVCFromNav:Pro27:", "podPushJRBookVCFromNav:Pro27:",
            "podPushToJROneWinningHomeVC:Pro27:", "podPushJRVipListVCFromNav:Pro27:packageType:vipType:",
            "podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:", "pushToMyTulosWenQianDai:prop27:",
            "podPushCheckStandWithVc:orderId:orderType:", "podPushOneSnatchLogisticsFormNav:orderID:enumType:Pro27:" });
    ScreenStandIns::registerManager("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:jumpType:" });
    ScreenStandIns::replaceManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
    ScreenStandIns::registerManager("TLLocationManager", { "addressSaveWithDict:isPostNotice:" });
    // The reminder's scheduling is the notification logic's own business: here only what it is asked.
    ScreenStandIns::replaceManager(
        "TLLocalNotificationLogic", { "addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:startDate:" });
}

}

void RoutesTest::SetUp()
{
    ShellTestSupport::resetShell();
    NSHTTPCookieStorage::resetForTesting();
    TLCsessionManager::resetForTesting();
    TLFRoutes::resetForTesting();
    registerRoutingStandIns();
    ShellTestSupport::markVersionAsStarted();
    delegate = std::dynamic_pointer_cast<RoutesTestAppDelegate>(ShellTestSupport::launch("RoutesTestAppDelegate"));
    // A failed cast leaves delegate null, and the assertion ends SetUp here, before the login flag
    // is set.
    ASSERT_TRUE(delegate);
    // Logged in is the starting point; tests of the login sheet switch the flag off themselves.
    TLFUserInfo::shared()->baseInfo->isLogined = true;
    ScreenStandIns::reset();
}

void RoutesTest::TearDown()
{
    ScreenStandIns::reset();
    TLFRoutes::resetForTesting();
    TLCsessionManager::resetForTesting();
    NSHTTPCookieStorage::resetForTesting();
    ShellTestSupport::resetShell();
}
