/*
 * Holds one settings object for the whole app and fills it with start values. shared() makes the
 * object empty under a lock; initInfo then attaches the device facts and runs initTuloAppInfo,
 * which reads bundle settings and user defaults. The lock covers only the making and dropping of
 * the instance, not its fields.
 */
#include "src/foundation/TLBAppInfo.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLComUtil.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <mutex>

TULO_REGISTER_CLASS(TLBAppInfo, TULO_SHARED(&TLBAppInfo::shared))

namespace {

constexpr const char* voiceSearchKey = "isSupportedVoiceSearch";

struct SharedState {
    std::mutex mutex;
    Ref<TLBAppInfo> instance; // Guarded by mutex.
};

SharedState& sharedState()
{
    static SharedState state;
    return state;
}

std::string appInfoSetting(const std::string& name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    // A missing setting, or one that is not text, reads as the empty text.
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The environments the debug screen offers: the label is what the host selection recognises, the setting
// holds the mobile API host of that environment.
struct Environment {
    const char* label;
    const char* hostSetting;
};
constexpr Environment environments[] = {
    { "生产", "TLBAppInfo.host.production" },
    { "预生产", "TLBAppInfo.host.preProduction" },
    { "准生产", "TLBAppInfo.host.staging" },
    { "UAT", "TLBAppInfo.host.uat" },
};

}

Ref<TLBAppInfo> TLBAppInfo::shared()
{
    auto& state = sharedState();
    std::lock_guard lock(state.mutex);
    if (!state.instance)
        state.instance = std::make_shared<TLBAppInfo>();
    return state.instance;
}

// Holders of the old reference keep their object alive; the next shared() makes a new, unfilled
// one.
void TLBAppInfo::resetForTesting()
{
    auto& state = sharedState();
    std::lock_guard lock(state.mutex);
    state.instance = nullptr;
}

void TLBAppInfo::initInfo()
{
    // Must come first: initTuloAppInfo ends by writing the local IP into baseInfo.
    baseInfo = TLBaseAppInfo::shared();
    initTuloAppInfo();
}

void TLBAppInfo::initTuloAppInfo()
{
    // Emptied before the loop appends, so a second run leaves four entries and not eight.
    aryIP.clear();
    for (const auto& environment : environments)
        aryIP.push_back(std::string(environment.label) + "-" + appInfoSetting(environment.hostSetting));
    urlAppStore = appInfoSetting("TLBAppInfo.appStoreURL");
    strUserAgent = "Iphone TuloShopApp " + std::string(appVersion) + ";";
    isAlwaysCaptcha = true;
    str3rdAPPScheme.clear();
    // Set directly, since the setter would write the value just read back to the user defaults.
    _isSupportedVoiceSearch = TLBTool::getNSUserDefaultsBoolForKey(voiceSearchKey);
    isShowMemberClub = false;
    // The list holds pointers so that the members themselves are cleared, not copies.
    for (auto* text : { &memberClubUrl, &couponCenterUrl, &giftPurchaseUrl, &tuloBeansMailUrl, &oneDianaUrl,
             &fightGroupTitle, &fightGroupUrl })
        text->clear();
    isShowOneDiana = false;
    intPCBusinessID = 0;
    isFromGoodsDetail = false;
    isFromHotSearch = false;
    isHaveFJPRuKou = false;
    isFirstInstallOrUpdate = TLBTool::isFirstInstallOrUpdate();
    if (baseInfo)
        baseInfo->setStrIP(TLComUtil::getPhoneIP());
}

void TLBAppInfo::setIsSupportedVoiceSearch(bool value)
{
    _isSupportedVoiceSearch = value;
    TLBTool::setNSUserDefaultsBool(value, voiceSearchKey);
}

void TLBAppInfo::setStrAppStoreURL(const std::string& value)
{
    // The stored text is usually the escaped one, so a plain text that needed escaping differs
    // from it and is processed again when set twice.
    if (value == _strAppStoreURL)
        return;
    _strAppStoreURL = value;
    // An empty value clears only strAppStoreURL; urlAppStore keeps its last address.
    if (value.empty())
        return;
    // A text the URL type still refuses once escaped keeps its plain form, and urlAppStore stays as it was.
    if (auto escaped = TLBExtension::tlChangeToURL(value)) {
        _strAppStoreURL = *escaped;
        urlAppStore = *escaped;
    }
}
