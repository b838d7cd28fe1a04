#pragma once

#include "src/foundation/Forward.h"

#include <string>
#include <string_view>
#include <vector>

// The app-wide settings: the device facts, the service environments the debug screen offers, the fixed
// version and user agent every request sends, and the switches and entry URLs that the start-up
// configuration turns on. Filled once at start-up (initInfo, main thread) and read everywhere; request code
// on background queues reads only strUserAgent and baseInfo, which do not change afterwards.
class TLBAppInfo : public NSObject {
    TULO_OBJECT(TLBAppInfo, NSObject)
public:
    // The app's own version: what requests send and what the version record stores, not the bundle's.
    static constexpr std::string_view appVersion = "69.0.1";

    // Made empty on first use; initInfo fills it.
    static Ref<TLBAppInfo> shared();
    // Forgets the shared instance.
    static void resetForTesting();

    // Takes the shared device facts, then sets every property to its start value.
    void initInfo();
    // Records this version's first start (see TLBTool::isFirstInstallOrUpdate) and reads the local IP.
    void initTuloAppInfo();

    // Stores the flag and keeps it in the user defaults, so the next start begins with it.
    void setIsSupportedVoiceSearch(bool value);
    bool isSupportedVoiceSearch() const { return _isSupportedVoiceSearch; }
    // A value equal to the current one is ignored; a non-empty one is kept percent-escaped and also becomes
    // urlAppStore.
    void setStrAppStoreURL(const std::string& value);
    const std::string& strAppStoreURL() const { return _strAppStoreURL; }

    Ref<TLBaseAppInfo> baseInfo;
    // "<label>-<base URL of the mobile API host>": 生产, 预生产, 准生产, UAT, in this order.
    std::vector<std::string> aryIP;
    // The App Store page, as URL text.
    std::string urlAppStore;
    std::string strUserAgent;
    bool isFirstInstallOrUpdate { false };
    std::string str3rdAPPScheme;
    bool isAlwaysCaptcha { false };
    bool isShowMemberClub { false };
    std::string memberClubUrl;
    std::string couponCenterUrl;
    std::string giftPurchaseUrl;
    std::string tuloBeansMailUrl;
    std::string oneDianaUrl;
    std::string fightGroupTitle;
    std::string fightGroupUrl;
    bool isShowOneDiana { false };
    long long intPCBusinessID { 0 };
    std::string strMaiMaMyTuloAndMore;
    bool isFromCaipaioList { false };
    std::string strAllOrderCaiPiaoUrl;
    std::string strWaitOrderPayCaiPiaoUrl;
    bool isFromGoodsDetail { false };
    bool isFromNavPush { false };
    bool isFromHotSearch { false };
    bool isHaveFJPRuKou { false };
    bool isHavePushOrThird { false };
    bool isHaveAppAdImage { false };
    bool isLoginStateChanged { false };
    std::vector<std::string> domainList;

private:
    bool _isSupportedVoiceSearch { false };
    std::string _strAppStoreURL;
};
