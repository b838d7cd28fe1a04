#include "src/shell/TLRemoteNotificationLogic.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLAppDelegate.h"
#include "src/shell/TLURLHandle.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/kits/PushService.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <mutex>

using ShellSupport::make;
using ShellSupport::makeAndPerform;
using ShellSupport::performOn;

namespace {

constexpr const char* deviceTokenKey = "deviceToken";
constexpr const char* isRegisteredKey = "isResigerNotification";
constexpr const char* isSentKey = "isSended";
constexpr const char* systemVersionKey = "systemVersion";
constexpr const char* activationAddressKey = "DeviceActivationAddress";
// Seconds between storing a token and registering it with the push server.
constexpr double registrationDelay = 15;
constexpr unsigned allNotificationTypes
    = UIUserNotificationTypeBadge | UIUserNotificationTypeSound | UIUserNotificationTypeAlert;

Ref<TLRemoteNotificationLogic>& pushSharedSlot()
{
    static Ref<TLRemoteNotificationLogic> instance;
    return instance;
}

std::mutex& pushSharedSlotMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A stored or payload value as text: a text as it is, a number as written; "" for anything else.
std::string pushText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return JsonDescription::jsonText(value);
    return {};
}

// The parts of a ";"-joined value; a missing part is "".
std::string pushPartOf(const std::vector<std::string>& parts, size_t index)
{
    return index < parts.size() ? parts[index] : std::string();
}

// The token data's description: "<" hex groups of four bytes ">", as the platform writes data.
std::string pushTokenDataDescription(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text = "<";
    for (size_t index = 0; index < bytes.size(); ++index) {
        if (index > 0 && index % 4 == 0)
            text += ' ';
        auto byte = static_cast<unsigned char>(bytes[index]);
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text + ">";
}

std::string pushCurrentSystemVersion()
{
    auto info = TLBAppInfo::shared()->baseInfo;
    return info ? info->strSysVersion : TLBaseAppInfo::shared()->strSysVersion;
}

Ref<TLBaseAppInfo> pushDeviceFacts()
{
    auto info = TLBAppInfo::shared()->baseInfo;
    return info ? info : TLBaseAppInfo::shared();
}

bool pushHasStoredToken()
{
    if (!TLRemoteNotificationLogic::getPushNotificationToken().empty())
        return true;
    TLBTool::setNSUserDefaultsBool(false, isRegisteredKey);
    return false;
}

// Cancels and drops the previous request of a kind, then sends a new one to the push server.
void pushSendToServer(
    Ref<SBRequest>& slot, const std::string& path, const Json& parameters, TLBaseDataRequest::RequestBlock success)
{
    if (slot)
        slot->cancelRequest();
    slot = std::make_shared<SBRequest>();
    slot->reqWithViewParamsUrl(
        nullptr, parameters, TLComUtilReqURL::getRemotePushUrl() + path, std::move(success), [](TLBaseDataRequest&) {});
}

// Only store pages open from a push: web addresses whose host the store owns.
bool pushIsOpenableWebPage(const std::string& URL)
{
    auto lowered = Text::lowercase(URL);
    if (!Text::hasPrefix(lowered, "http://") && !Text::hasPrefix(lowered, "https://"))
        return false;
    return TLURLHandle::checkIsTuloHostWithURL(URL);
}

void openPushWebPage(const std::string& URL, const std::string& title, const std::string& shareDesc,
    const std::string& trackingTitle, const Ref<NSObject>& navigation)
{
    if (!pushIsOpenableWebPage(URL))
        return;
    auto tracking = TLWebBCLParams1503::getCuXiaoListBCL(
        Json(trackingTitle), Json(""), Json(TLRemoteNotificationLogic::pushProp27));
    TLRemoteNotificationLogic::enterWeb(
        Json(URL), Json(title), Json(shareDesc), Json(TLRemoteNotificationLogic::pushProp27), tracking, navigation);
}

// A screen of a later feature, made by name; nothing for an unknown name.
Ref<UIViewController> pushMakeScreen(const char* className)
{
    auto screen = dynamicCast<UIViewController>(make(className));
    if (auto base = dynamicCast<SBViewController>(screen))
        base->prop27 = TLRemoteNotificationLogic::pushProp27;
    return screen;
}

void pushShow(const Ref<UIViewController>& screen, const Ref<UINavigationController>& navigation)
{
    if (screen && navigation)
        navigation->pushViewController(screen, true);
}

bool pushIsLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user->isLoggedIn();
}

// Runs the step now when a user is logged in, else after a login on the login sheet.
void pushAfterLogin(const Ref<UINavigationController>& navigation, std::function<void()> step)
{
    if (pushIsLoggedIn()) {
        step();
        return;
    }
    TLFLoginTool::toLoginVCWithCurrentVC(navigation, Json(), std::move(step));
}

void openRushBuyChannel(const Ref<UINavigationController>& navigation, long long pageIndex)
{
    auto screen = pushMakeScreen("TLFQGSYTabBarVC");
    if (screen)
        NamedSetters::setKey(*screen, "curPageIndex", Value(pageIndex));
    pushShow(screen, navigation);
}

void openAccountPage(const Ref<UINavigationController>& navigation, long long pageType)
{
    pushAfterLogin(navigation, [navigation, pageType] {
        auto parameter = make("TLMJumpToMyTuloParam");
        if (!parameter)
            return;
        NamedSetters::setKey(*parameter, "nav", Value(std::static_pointer_cast<NSObject>(navigation)));
        NamedSetters::setKey(*parameter, "jumpToMyTuloVCType", Value(pageType));
        NamedSetters::setKey(*parameter, "strProp27", Value(TLRemoteNotificationLogic::pushProp27));
        ShellSupport::perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
    });
}

void openFinanceHome(const Ref<UINavigationController>& navigation, const char* method)
{
    auto top = navigation ? navigation->topViewController() : nullptr;
    TLBCommonTool::sendMessageToPodManager(
        "TLFJRPodManager", method, { Value(top), Value(TLRemoteNotificationLogic::pushProp27) });
}

void openTopUp(const Ref<UINavigationController>& navigation, const char* jumpType)
{
    Values arguments { Value(navigation), Value(TLRemoteNotificationLogic::pushProp27) };
    if (!jumpType) {
        TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", arguments);
        return;
    }
    arguments.emplace_back(jumpType);
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushMobileChargeVCFromNav:pro27:jumpType:", arguments);
}

std::string pushMobileAPIBase() { return TLComUtilReqURL::getDefaultUrl() + "/mobile"; }

void openActivityList(const Ref<UINavigationController>& navigation, const char* className, const std::string& spid,
    const char* activityType, const std::string& path, const char* title)
{
    auto screen = pushMakeScreen(className);
    if (!screen)
        return;
    NamedSetters::setKey(*screen, "isPushNotification", Value(true));
    if (title)
        NamedSetters::setKey(*screen, "title", Value(title));
    NamedSetters::setKey(
        *screen, "paramDict", Value(Json { { "activityId", spid }, { "activityType", activityType } }));
    NamedSetters::setKey(*screen, "requestString", Value(pushMobileAPIBase() + path));
    pushShow(screen, navigation);
}

// A screen given two keys from the two parts of "spid"; nothing opens with fewer than two parts.
void openWithParts(const Ref<UINavigationController>& navigation, const char* className,
    const std::vector<std::string>& parts, const char* firstKey, const char* secondKey)
{
    if (parts.size() < 2)
        return;
    auto screen = pushMakeScreen(className);
    if (!screen)
        return;
    NamedSetters::setKey(*screen, firstKey, Value(parts[0]));
    NamedSetters::setKey(*screen, secondKey, Value(parts[1]));
    pushShow(screen, navigation);
}

void openActivity(const Ref<UINavigationController>& navigation, const Json& payload)
{
    auto spid = JsonField::textOrNumberAsJson(payload, "spid");
    auto parts = Text::componentsSeparatedByString(spid, ";");
    switch (JsonField::longLongValue(payload, "spt")) {
    case 0:
        openActivityList(navigation, "TLActivityNormalListVC1407", spid, "0",
            "/promotion/homepageactivities/activitygoods/generalActivityGoods.jsp", nullptr);
        break;
    case 1:
        openActivityList(navigation, "TLActivityRushBuyListVC1407", spid, "1",
            "/promotion/homepageactivities/activitygoods/rushbuyActivityGoods.jsp", "限时抢购");
        break;
    case 2:
        if (auto screen = pushMakeScreen("TLGroupGridsListVC")) {
            NamedSetters::setKey(*screen, "activityId", Value(spid));
            NamedSetters::setKey(*screen, "activityType", Value(10));
            pushShow(screen, navigation);
        }
        break;
    case 3:
        openActivityList(
            navigation, "TLActivityNormalListVC1407", spid, "0", "/activities/generalActivityGoods.jsp", nullptr);
        break;
    case 4:
        openActivityList(
            navigation, "TLActivityRushBuyListVC1407", spid, "1", "/activities/rushbuyActivityGoods.jsp", nullptr);
        break;
    case 5:
    case 6:
        openWithParts(navigation, "TLPreSellAdsViewController", parts, "activityId", "activityType");
        break;
    case 7:
        openWithParts(navigation, "TLLingQuYouHuiQuanVC", parts, "activityId", "title");
        break;
    case 8:
        openWithParts(navigation, "TLHomepageFlashSaleVC", parts, "activityId", "activityName");
        break;
    case 9:
        openWithParts(navigation, "TLBlueCreditsDuiHuanVC", parts, "activityId", "title");
        break;
    case 10:
        openPushWebPage(pushPartOf(parts, 1), pushPartOf(parts, 0), "", pushPartOf(parts, 0), navigation);
        break;
    case 11: {
        auto URL = pushPartOf(parts, 1);
        if (parts.size() < 2 || !pushIsOpenableWebPage(URL))
            break;
        auto screen = pushMakeScreen("TLQiangHongBaoWapVC");
        if (!screen)
            break;
        performOn(screen, "initWithURL:title:", { Value(URL), Value(parts[0]) });
        NamedSetters::setKey(*screen, "shareDesc", Value(URL));
        pushShow(screen, navigation);
        break;
    }
    default:
        break;
    }
}

void pushOpenHomeTab()
{
    auto delegate = dynamicCast<TLAppDelegate>(UIApplication::sharedApplication()->delegate());
    if (delegate && delegate->getCurNavControllerIndex() != 0)
        delegate->toHomeVCWithType(0, Value(), Value());
}

void dispatchPush(const Ref<UINavigationController>& navigation, const Json& payload)
{
    auto spid = JsonField::textOrNumberAsJson(payload, "spid");
    auto parts = Text::componentsSeparatedByString(spid, ";");
    auto simple = [&](const char* className) { pushShow(pushMakeScreen(className), navigation); };
    switch (JsonField::longLongValue(payload, "sT")) {
    case 0:
        pushOpenHomeTab();
        break;
    case 1:
        if (auto screen = pushMakeScreen("TLNoticeDetailViewController")) {
            NamedSetters::setKey(*screen, "leftTitle", Value("首页"));
            NamedSetters::setKey(*screen, "newsid", Value(spid));
            NamedSetters::setKey(*screen, "isPushNotification", Value(true));
            pushShow(screen, navigation);
        }
        break;
    case 2:
        openActivity(navigation, payload);
        break;
    case 3: {
        auto pageIndex = JsonField::longLongValue(payload, "curIndex");
        if (pageIndex == 2)
            pushAfterLogin(navigation, [navigation, pageIndex] { openRushBuyChannel(navigation, pageIndex); });
        else
            openRushBuyChannel(navigation, pageIndex);
        break;
    }
    case 4:
        simple("TLNewHotDealViewController");
        break;
    case 5:
        simple("TLFTGShouYeVC");
        break;
    case 6:
        if (auto screen = pushMakeScreen(GoodsPage::className.data())) {
            GoodsPage::setKeys(*screen, GoodsPageLink { .skuId = spid }.keys());
            pushShow(screen, navigation);
        }
        break;
    case 7:
        openPushWebPage(
            pushPartOf(parts, 1), pushPartOf(parts, 0), pushPartOf(parts, 2), pushPartOf(parts, 0), navigation);
        break;
    case 8:
        if (spid.empty())
            simple("TLActivityViewController");
        else
            openPushWebPage(spid, "名品折扣", "", "名品折扣", navigation);
        break;
    case 9:
        openTopUp(navigation, nullptr);
        break;
    case 10:
        simple("TLServiceCenterVC");
        break;
    case 11:
        if (auto screen = pushMakeScreen("TLCaipiaoVC")) {
            performOn(screen, "initWithURL:title:",
                { Value(TLComUtilReqURL::wapDefaultUrl() + "/index.php?ctl=lottery&act=index"), Value("彩票大厅") });
            pushShow(screen, navigation);
        }
        break;
    case 12:
        simple("TLYaoYaoXingVC1406");
        break;
    case 13:
        if (auto screen = pushMakeScreen("TLZuiTuLuoVC")) {
            NamedSetters::setKey(*screen, "isShowFuWuShuoMing", Value(true));
            NamedSetters::setKey(*screen, "isZuiTuLuo", Value(true));
            pushShow(screen, navigation);
        }
        break;
    case 14:
        simple("TLFZSZXMainVC");
        break;
    case 15:
        if (auto screen = pushMakeScreen("TLZheKouQuanListVC")) {
            NamedSetters::setKey(*screen, "activityId", Value(spid));
            NamedSetters::setKey(*screen, "activityType", Value("24"));
            pushShow(screen, navigation);
        }
        break;
    case 16:
        openFinanceHome(navigation, "podPushJRHomeVCFromNav:Pro27:");
        break;
    case 17:
        openFinanceHome(navigation, "podPushPJHomeVCFromNav:Pro27:");
        break;
    case 18:
        openFinanceHome(navigation, "podPushP2PHomeVCFromNav:Pro27:");
        break;
    case 19:
        openFinanceHome(navigation, "podPushZhongChouHomeVCFormNav:Pro27:");
        break;
    case 20:
        openFinanceHome(navigation, "podPushGSHomeVCFromNav:Pro27:");
        break;
    case 21:
        openTopUp(navigation, "1");
        break;
    case 22:
        openTopUp(navigation, "2");
        break;
    case 23:
        openFinanceHome(navigation, "podPushQianHeHomeVCFromNav:Pro27:");
        break;
    case 24:
        openAccountPage(navigation, 302);
        break;
    case 25:
        openAccountPage(navigation, 205);
        break;
    case 26:
        openAccountPage(navigation, 501);
        break;
    case 27:
        openAccountPage(navigation, 203);
        break;
    case 28:
        openPushWebPage(pushPartOf(parts, 1), pushPartOf(parts, 0), "", pushPartOf(parts, 0), navigation);
        break;
    default:
        break;
    }
}

std::string pushCurrentLocalTime()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::date());
}

Json pushJsonArgument(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    return json ? *json : Json();
}

std::string pushStringArgument(const Values& arguments, size_t index)
{
    return pushText(pushJsonArgument(arguments, index));
}

Ref<NSObject> pushObjectArgument(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].object() : nullptr;
}

}

TULO_REGISTER_CLASS(TLRemoteNotificationLogic, TULO_SHARED(&TLRemoteNotificationLogic::shareRemoteNotificationLogic),
    TULO_CLASS_METHOD("handlePushNotificationLogic",
        [](const Values&) {
            TLRemoteNotificationLogic::handlePushNotificationLogic();
            return Value();
        }),
    TULO_CLASS_METHOD("registerForRemoteNotification",
        [](const Values&) {
            TLRemoteNotificationLogic::registerForRemoteNotification();
            return Value();
        }),
    TULO_CLASS_METHOD("getPushNotificationToken",
        [](const Values&) { return Value(TLRemoteNotificationLogic::getPushNotificationToken()); }),
    TULO_CLASS_METHOD("checkSystemVersionChange",
        [](const Values&) { return Value(TLRemoteNotificationLogic::checkSystemVersionChange()); }),
    TULO_CLASS_METHOD("deletePushNotification",
        [](const Values&) {
            TLRemoteNotificationLogic::deletePushNotification();
            return Value();
        }),
    TULO_CLASS_METHOD("sendPushBXL:title:",
        [](const Values& arguments) {
            TLRemoteNotificationLogic::sendPushBXL(pushStringArgument(arguments, 0), pushJsonArgument(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("deleteAllPushUserDefaults",
        [](const Values&) {
            TLRemoteNotificationLogic::deleteAllPushUserDefaults();
            return Value();
        }),
    TULO_CLASS_METHOD("enterWeb:title:shareDesc:prop27:dicWebBCL:controller:",
        [](const Values& arguments) {
            TLRemoteNotificationLogic::enterWeb(pushJsonArgument(arguments, 0), pushJsonArgument(arguments, 1),
                pushJsonArgument(arguments, 2), pushJsonArgument(arguments, 3), pushJsonArgument(arguments, 4),
                pushObjectArgument(arguments, 5));
            return Value();
        }),
    TULO_CLASS_METHOD("handlePushNotify:pushData:",
        [](const Values& arguments) {
            TLRemoteNotificationLogic::handlePushNotify(
                pushObjectArgument(arguments, 0), pushJsonArgument(arguments, 1));
            return Value();
        }),
    TULO_METHOD("savePushNotification:",
        [](TLRemoteNotificationLogic& logic, const Values& arguments) {
            // Only data counts; the platform hands the token over as raw bytes.
            auto token = argumentAt(arguments, 0);
            if (auto* json = token.json(); json && json->is_string())
                logic.savePushNotification(json->get<std::string>());
            return Value();
        }),
    TULO_METHOD("sendRegisterData",
        [](TLRemoteNotificationLogic& logic, const Values&) {
            logic.sendRegisterData();
            return Value();
        }),
    TULO_METHOD("req_DeviceNetworkStatus_URL",
        [](TLRemoteNotificationLogic& logic, const Values&) {
            logic.req_DeviceNetworkStatus_URL();
            return Value();
        }),
    TULO_METHOD("sendFeedbackData:", [](TLRemoteNotificationLogic& logic, const Values& arguments) {
        logic.sendFeedbackData(pushStringArgument(arguments, 0));
        return Value();
    }))

Ref<TLRemoteNotificationLogic> TLRemoteNotificationLogic::shareRemoteNotificationLogic()
{
    std::lock_guard lock(pushSharedSlotMutex());
    auto& instance = pushSharedSlot();
    if (!instance)
        instance = std::make_shared<TLRemoteNotificationLogic>();
    return instance;
}

void TLRemoteNotificationLogic::resetForTesting()
{
    std::lock_guard lock(pushSharedSlotMutex());
    auto& instance = pushSharedSlot();
    if (!instance)
        return;
    for (auto* request :
        { &instance->reqSendRegisterData, &instance->reqSendFeedbackData, &instance->reqDeviceNetworkPushStatus }) {
        if (*request)
            (*request)->cancelRequest();
    }
    instance.reset();
}

void TLRemoteNotificationLogic::handlePushNotificationLogic()
{
    if (TLBAppInfo::shared()->isFirstInstallOrUpdate) {
        registerForRemoteNotification();
        return;
    }
    if (!checkSystemVersionChange() && !getPushNotificationToken().empty()
        && TLBTool::getNSUserDefaultsBoolForKey(isRegisteredKey)) {
        auto logic = shareRemoteNotificationLogic();
        if (TLBTool::getNSUserDefaultsBoolForKey(isSentKey))
            logic->req_DeviceNetworkStatus_URL();
        else
            logic->sendRegisterData();
        return;
    }
    registerForRemoteNotification();
}

void TLRemoteNotificationLogic::registerForRemoteNotification()
{
    TLBTool::setNSUserDefaultsValue(Json(pushCurrentSystemVersion()), systemVersionKey);
    TLBTool::setNSUserDefaultsBool(false, isRegisteredKey);
    TLBTool::setNSUserDefaultsBool(false, isSentKey);
    auto service = PushService::shared();
    if (DeviceProfile::shared().systemVersionNumber() < 8.0) {
        service->registerForRemoteNotificationTypes(allNotificationTypes);
        return;
    }
    service->registerUserNotificationSettings(allNotificationTypes);
    service->registerForRemoteNotifications();
}

void TLRemoteNotificationLogic::savePushNotification(const std::string& tokenBytes)
{
    auto token = pushTokenDataDescription(tokenBytes);
    for (auto* removed : { "<", ">", " " })
        token = Text::replaceOccurrences(token, removed, "");
    if (token.empty()) {
        TLBTool::setNSUserDefaultsBool(false, isRegisteredKey);
        return;
    }
    TLBTool::setNSUserDefaultsValue(Json(token), deviceTokenKey);
    TLBTool::setNSUserDefaultsBool(true, isRegisteredKey);
    auto protectedSelf = self<TLRemoteNotificationLogic>();
    DispatchQueue::main()->after(registrationDelay, [protectedSelf] { protectedSelf->sendRegisterData(); });
}

std::string TLRemoteNotificationLogic::getPushNotificationToken()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey(deviceTokenKey);
    return stored.is_string() ? stored.get<std::string>() : std::string();
}

void TLRemoteNotificationLogic::sendRegisterData()
{
    if (!pushHasStoredToken())
        return;
    TLBTool::setNSUserDefaultsBool(false, isSentKey);
    auto facts = pushDeviceFacts();
    auto location = TLBTool::getNSUserDefaultsValueForKey(activationAddressKey);
    Json parameters {
        { "token", getPushNotificationToken() },
        { "mobileModel", facts->strModel },
        { "systemVersion", facts->strSysVersion },
        { "operator", facts->strCarrier },
        { "softwareVersion", softwareVersion },
        { "mobileImei", facts->strUDID },
        { "mobileMac", facts->strUDID },
        { "netType", facts->strNetType() },
        { "location", location.is_string() ? location.get<std::string>() : std::string() },
        { "screenResolution", facts->strScreenWH },
        { "deviceType", "iPhone" },
        { "mobileManufacturer", "apple" },
        { "boundTime", pushCurrentLocalTime() },
    };
    // The acknowledgement is recorded on the main thread, where the flags are read.
    pushSendToServer(reqSendRegisterData, "/MessagePush/UpdateDevice.ashx", parameters,
        [](TLBaseDataRequest&) { TLBTool::setNSUserDefaultsBool(true, isSentKey); });
}

void TLRemoteNotificationLogic::req_DeviceNetworkStatus_URL()
{
    if (!pushHasStoredToken())
        return;
    auto facts = pushDeviceFacts();
    Json parameters {
        { "deviceSoleId", facts->strUDID },
        { "token", getPushNotificationToken() },
        { "softwareVersion", softwareVersion },
        { "push", TLBTool::checkEnableRemoteNotification() ? "1" : "0" },
        { "netType", facts->strNetType() },
    };
    pushSendToServer(
        reqDeviceNetworkPushStatus, "/MessagePush/DeviceNetworkStatus.ashx", parameters, [](TLBaseDataRequest&) {});
}

void TLRemoteNotificationLogic::sendFeedbackData(const std::string& messageId)
{
    if (!pushHasStoredToken() || messageId.empty())
        return;
    Json parameters {
        { "deviceSoleId", getPushNotificationToken() },
        { "isArrivedOrWatch", "3" },
        { "messageId", messageId },
    };
    pushSendToServer(
        reqSendFeedbackData, "/MessagePush/UpdateMessageHistory.ashx", parameters, [](TLBaseDataRequest&) {});
}

bool TLRemoteNotificationLogic::checkSystemVersionChange()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey(systemVersionKey);
    return !(stored.is_string() && !stored.get<std::string>().empty()
        && stored.get<std::string>() == pushCurrentSystemVersion());
}

void TLRemoteNotificationLogic::deletePushNotification()
{
    auto application = UIApplication::sharedApplication();
    application->setApplicationIconBadgeNumber(1);
    application->setApplicationIconBadgeNumber(0);
}

void TLRemoteNotificationLogic::sendPushBXL(const std::string& messageId, const Json&)
{
    if (messageId.empty())
        return;
    TLAppCount::sendAction("推送", Json { { "eVar53", messageId } });
}

void TLRemoteNotificationLogic::deleteAllPushUserDefaults()
{
    for (auto* key : { deviceTokenKey, isRegisteredKey, isSentKey })
        TLBTool::removeNSUserDefaultsDataForKey(key);
}

void TLRemoteNotificationLogic::enterWeb(const Json& URL, const Json& title, const Json& shareDesc, const Json& prop27,
    const Json& dicWebBCL, const Ref<NSObject>& controller)
{
    auto model = make("TLFSchemeModel");
    if (model) {
        auto text = [](const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); };
        NamedSetters::setKey(*model, "strURL", Value(text(URL)));
        NamedSetters::setKey(*model, "strTitle", Value(text(title)));
        NamedSetters::setKey(*model, "strShareDesc", Value(text(shareDesc)));
        NamedSetters::setKey(*model, "strProp27", Value(text(prop27)));
        if (!dicWebBCL.is_null())
            NamedSetters::setKey(*model, "dicWebBCL", Value(dicWebBCL));
    }
    makeAndPerform("TLFSchemeVC", "initSchemeVC:schemeModel:dictData:", { Value(controller), Value(model), Value() });
}

void TLRemoteNotificationLogic::handlePushNotify(const Ref<NSObject>& navigation, const Json& pushData)
{
    dispatchPush(dynamicCast<UINavigationController>(navigation), pushData);
    auto messageId = JsonField::textOrNumberAsJson(pushData, "mId");
    if (messageId.empty())
        return;
    sendPushBXL(messageId, Json());
    shareRemoteNotificationLogic()->sendFeedbackData(messageId);
}
