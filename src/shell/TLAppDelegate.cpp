#include "src/shell/TLAppDelegate.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLCURLCache.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/shell/TLAppGlobals.h"
#include "src/shell/TLDelegateLogic.h"
#include "src/shell/TLFADImageView.h"
#include "src/shell/TLFJumpOperation.h"
#include "src/shell/TLFPhoneInfo.h"
#include "src/shell/TLFRoutes.h"
#include "src/shell/TLFSchemeData.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/shell/TLFWebJumpManage.h"
#include "src/shell/TLLocalNotificationLogic.h"
#include "src/shell/TLPingFenLogic.h"
#include "src/shell/TLRGetAddressIP.h"
#include "src/shell/TLRGetGlobalConfig.h"
#include "src/shell/TLRUpGrade.h"
#include "src/shell/TLRemoteNotificationLogic.h"
#include "src/shell/TLUseGuideVC.h"
#include "src/shell/TLZhiShiPicView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/kits/BaiDuAppSearch.h"
#include "platform/kits/IFlySpeechUtility.h"
#include "platform/ui/SwipeBackNavigation.h"
#include "platform/ui/UIApplicationLaunchOptions.h"
#include "platform/ui/UIApplicationShortcutItem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>

using ShellSupport::isYes;
using ShellSupport::make;
using ShellSupport::perform;
using ShellSupport::performOn;

namespace {

// Notifications of the life cycle, posted by name only.
constexpr const char* didEnterBackgroundNotification = "applicationDidEnterBackground";
constexpr const char* willEnterForegroundNotification = "applicationWillEnterForeground";
constexpr const char* didBecomeActiveNotification = "applicationDidBecomeActive";
// The setting that holds the speech service's application id.
constexpr const char* speechAppIdSetting = "TLAppDelegate.speechAppId";
// Milliseconds.
constexpr const char* speechTimeout = "20000";
// The skip type of the rush-buy start reminder, and the push it stands for.
constexpr long long rushBuyReminderSkipType = 1003;
// The oldest version whose browsing history survives an update.
constexpr const char* historyKeptFromVersion = "49.0.1";

Json rushBuyPushPayload() { return Json { { "sT", "3" }, { "curIndex", "2" } }; }

// The alert text of a push payload: "aps"/"alert" as a dictionary's "body" or as the text itself.
std::string pushMessage(const Json& payload)
{
    if (!payload.is_object())
        return {};
    auto aps = payload.find("aps");
    if (aps == payload.end() || !aps->is_object())
        return {};
    auto alert = aps->find("alert");
    if (alert == aps->end())
        return {};
    if (alert->is_object())
        return JsonField::text(*alert, "body");
    return alert->is_string() ? alert->get<std::string>() : std::string();
}

// The seconds since 1970 of a stored date: a number, or an ISO 8601 text as property lists write dates.
std::optional<double> storedDateSeconds(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    NSDateFormatter formatter;
    formatter.setTimeZone("UTC");
    formatter.setDateFormat("yyyy-MM-dd'T'HH:mm:ss'Z'");
    auto date = formatter.dateFromString(value.get<std::string>());
    return date ? std::optional<double>(date->timeIntervalSince1970()) : std::nullopt;
}

// The URL's scheme as written, or "" when it has none.
std::string schemeOf(const std::string& url)
{
    auto colon = url.find(':');
    return colon == std::string::npos ? std::string() : url.substr(0, colon);
}

// The start image file's picture: bytes written as data come back as base64 text.
Ref<UIImage> startImage(const Json& record)
{
    auto data = JsonField::text(record, "appStartImageData");
    if (data.empty())
        return nullptr;
    if (auto decoded = Encoding::base64Decode(data)) {
        if (auto image = UIImage::imageWithData(*decoded))
            return image;
    }
    return UIImage::imageWithData(data);
}

}

TULO_REGISTER_CLASS(TLAppDelegate,
    TULO_METHOD("window", [](TLAppDelegate& self, const Values&) { return Value(self.window()); }),
    TULO_METHOD("paymentManage", [](TLAppDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("userGuide", [](TLAppDelegate& self, const Values&) { return Value(self.userGuide); }),
    TULO_METHOD("updateBottomViewImages",
        [](TLAppDelegate& self, const Values&) {
            self.updateBottomViewImages();
            return Value();
        }),
    TULO_METHOD("thirdDtouchJumpToVC",
        [](TLAppDelegate& self, const Values&) {
            self.thirdDtouchJumpToVC();
            return Value();
        }),
    TULO_METHOD("releaseFirstUseView",
        [](TLAppDelegate& self, const Values&) {
            self.releaseFirstUseView();
            return Value();
        }),
    // The app-wide services.
    TULO_METHOD("postStopTimerNotity",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.postStopTimerNotity();
            return Value();
        }),
    TULO_METHOD("cleanModalViewController",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.cleanModalViewController();
            return Value();
        }),
    TULO_METHOD("cleanSubView",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.cleanSubView();
            return Value();
        }),
    TULO_METHOD("popCurVC_AllSubVCAndViews",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.popCurVC_AllSubVCAndViews();
            return Value();
        }),
    TULO_METHOD("popCurVC_AllSubVCAndViewsNoWait",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.popCurVC_AllSubVCAndViewsNoWait();
            return Value();
        }),
    TULO_METHOD("backToFirstNavController",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.backToFirstNavController();
            return Value();
        }),
    TULO_METHOD("backToFenLeiNavController",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.backToFenLeiNavController();
            return Value();
        }),
    TULO_METHOD("updateShoppingCartNumber",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.updateShoppingCartNumber();
            return Value();
        }),
    TULO_METHOD("handleSessionOut",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.handleSessionOut();
            return Value();
        }),
    TULO_METHOD("handleSessionOutReLoginWithChangeUser",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.handleSessionOutReLoginWithChangeUser();
            return Value();
        }),
    TULO_METHOD("pushToLoginVC",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.pushToLoginVC();
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.tldOp_noLoginAndCancel();
            return Value();
        }),
    TULO_METHOD("toHomeVCWithType:data:tempData:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.toHomeVCWithType(JsonDescription::longLongValue(argumentAt(arguments, 0).jsonOr(Json())),
                argumentAt(arguments, 1), argumentAt(arguments, 2));
            return Value();
        }),
    TULO_METHOD("pushToMyTulosVC:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.pushToMyTulosVC(argumentAt(arguments, 0).object());
            return Value();
        }),
    TULO_METHOD("toGouWuCheVCWithType:data:tempData:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.toGouWuCheVCWithType(JsonDescription::longLongValue(argumentAt(arguments, 0).jsonOr(Json())),
                argumentAt(arguments, 1), argumentAt(arguments, 2));
            return Value();
        }),
    TULO_METHOD("toNewGouWuCheVCFromNav:WithData:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.toNewGouWuCheVCFromNav(
                argumentAt(arguments, 0).objectAs<UINavigationController>(), argumentAt(arguments, 1));
            return Value();
        }),
    TULO_METHOD("isDefalutGouWuCheVc:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            return Value(self.isDefalutGouWuCheVc(argumentAt(arguments, 0).object()));
        }),
    TULO_METHOD("getCurNavControllerIndex",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            return Value(static_cast<long long>(self.getCurNavControllerIndex()));
        }),
    TULO_METHOD("getLastSelectedTabPageName",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            return Value(self.getLastSelectedTabPageName());
        }),
    TULO_METHOD("showBottomView:animation:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.showBottomView(argumentAt(arguments, 0).isYes(), argumentAt(arguments, 1).isYes());
            return Value();
        }),
    TULO_METHOD("getCarCountNumber:",
        [](TLAppDelegate& self, const Values& arguments) {
            std::function<void()> completion;
            if (auto* block = argumentAt(arguments, 0).callback())
                completion = [block = *block] { block({}); };
            self.getCarCountNumber(std::move(completion));
            return Value();
        }),
    TULO_METHOD("setBadgeNumber:",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            self.setBadgeNumber(argumentAt(arguments, 0).jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("getBadgeNumber",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) { return Value(self.getBadgeNumber()); }),
    TULO_METHOD("checkShowLoginVC",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) { return Value(self.checkShowLoginVC()); }),
    TULO_METHOD("getTuloCacheFilePath",
        [](TLAppDelegate& self, [[maybe_unused]] const Values& arguments) {
            return Value(self.getTuloCacheFilePath());
        }),
    // The bus hands the three arguments on unchanged; the argument array travels as the object it came as.
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](TLAppDelegate&, const Values& arguments) {
            perform("TLPluginManager", "synHandleMethodPluginName:MethodName:paramAray:", arguments);
            return Value();
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](TLAppDelegate&, const Values& arguments) {
            return perform("TLPluginManager", "synHandleMethodBackPluginName:MethodName:paramAray:", arguments);
        }),
    // Internal route URLs go to the route dispatcher, with no return block.
    TULO_METHOD("synHandleMethodPluginUrl:nav:",
        [](TLAppDelegate&, const Values& arguments) {
            auto* URL = arguments.size() > 0 ? arguments[0].json() : nullptr;
            auto navigation = arguments.size() > 1 ? arguments[1].objectAs<UINavigationController>() : nullptr;
            return Value(URL && URL->is_string() && TLFRoutes::routeURL(URL->get<std::string>(), navigation));
        }),
    TULO_METHOD("synHandleMethodBackPluginUrl:nav:", [](TLAppDelegate&, const Values& arguments) {
        auto* URL = arguments.size() > 0 ? arguments[0].json() : nullptr;
        auto navigation = arguments.size() > 1 ? arguments[1].objectAs<UINavigationController>() : nullptr;
        return URL && URL->is_string() ? TLFRoutes::routeURLReturn(URL->get<std::string>(), navigation) : Value(false);
    }))

TLAppDelegate::TLAppDelegate() = default;

TLAppDelegate::~TLAppDelegate() { NSNotificationCenter::defaultCenter().removeObserver(this); }

// MARK: - Launch

std::optional<bool> TLAppDelegate::applicationDidFinishLaunchingWithOptions(
    UIApplication& application, const Ref<UIApplicationLaunchOptions>& launchOptions)
{
    auto protectedSelf = self<TLAppDelegate>();
    NSURLCache::setSharedURLCache(std::make_shared<TLCURLCache>());
    perform("TLFZXKFPodManager", "easemobApplication:didFinishLaunchingWithOptions:",
        { Value(application.self<UIApplication>()), Value(launchOptions) });
    setUpSwipeBack();
    TLDelegateLogic::cleanOldFile();
    TLCNetworkManager::shareManager()->startReachNotifier();
    initVariable();
    perform("TLAppCount", "appdelegateShengMingZhouQiMaima");
    TLComUtilReqURL::setURLWithDefaultMobileInfo();
    WeakRef<TLAppDelegate> weakSelf = protectedSelf;
    NSNotificationCenter::defaultCenter().addObserver(
        protectedSelf, TLFUserInfo::savedNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->saveUserInfor(notification);
        });
    postRequest();
    initViews();
    scheduleDelayedWork();
    startSpeechKit();
    if (launchOptions) {
        auto remoteNotification = launchOptions->objectForKey(UIApplicationLaunchOptionsRemoteNotificationKey);
        if (auto* payload = remoteNotification.json())
            applicationDidReceiveRemoteNotification(application, *payload);
    }
    TLLocalNotificationLogic::sendOfflineLocalNotification();
    if (TLBAppInfo::shared()->isFirstInstallOrUpdate)
        initFirstUseView();
    else
        initADImage();
    BaiDuAppSearch::sharedInstance()->onAppStart();
    perform("TLPluginManager", "registerPlugins");
    TLBCommonTool::sendMessageToPodManager("TLFHybridAppPodManager", "regestHybridScheme", {});
    setWebJumpHooks();
    if (launchOptions) {
        auto notification = launchOptions->objectForKey(UIApplicationLaunchOptionsLocalNotificationKey)
                                .objectAs<UILocalNotification>();
        if (notification && notification->userInfo.is_object() && notification->userInfo.contains("sT")
            && JsonDescription::longLongValue(notification->userInfo["sT"]) == rushBuyReminderSkipType) {
            pushDict = rushBuyPushPayload();
            handlePushNotify();
        }
    }
    return true;
}

void TLAppDelegate::setUpSwipeBack()
{
    if (DeviceProfile::shared().systemVersionNumber() < 7.0)
        return;
    SwipeBackNavigation::shared().enable(
        SwipeBackGestureMode::LeftEdgePan,
        [](UIViewController& controller) {
            return controller.isKindOfClass("SBViewController") || controller.isKindOfClass("UITabBarController")
                || controller.isKindOfClass("TLFBybridBaseVC");
        },
        [](UIViewController& controller) { return !TLBUITools::notAllowUseHandleBack(controller.self()); });
}

void TLAppDelegate::initVariable()
{
    // Read before the app information records this version under the same key.
    auto previousVersion = TLBTool::getAppVersionInUserDefaut();
    isGoToWoDeTuLuo = false;
    isBack = false;
    TLDelegateLogic::initVariable();
    if (TLBAppInfo::shared()->isFirstInstallOrUpdate) {
        if (previousVersion && *previousVersion < historyKeptFromVersion)
            DispatchQueue::global()->async([] { TLSqlite::deleteHistoryTable(); });
    } else {
        TLSqlite::checkTableColum();
    }
    perform("TLFHybridFileManager", "defautHybridFileManager");
}

void TLAppDelegate::postRequest()
{
    req_URL_autoLogin();
    req_URL_getGlobalConfig();
    getAddressByGPS();
}

void TLAppDelegate::req_URL_autoLogin()
{
    reqAutoLogin = make("TLRAutoLogin");
    Value::Callback success = [](const Values&) {
        TLBAppInfo::shared()->isLoginStateChanged = true;
        return Value();
    };
    performOn(
        reqAutoLogin, "reqWithView:timeOutSeconds:success:failed:", { Value(), Value(5.0), Value(success), Value() });
}

void TLAppDelegate::req_URL_getGlobalConfig()
{
    auto request = std::make_shared<TLRGetGlobalConfig>();
    reqGetGlobalConfig = request;
    request->reqWithView(nullptr, nullptr, nullptr);
}

void TLAppDelegate::getAddressByGPS()
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    auto area = defaults->dictionaryForKey("areaInfo");
    auto has = [&](const char* key) { return area && area->contains(key) && !(*area)[key].is_null(); };
    if (has("provinceDict") && has("cityDict") && has("districtDict")) {
        // A located area is refreshed after three days; one the user chose is never replaced here. A missing
        // save time counts as stale.
        auto saved = storedDateSeconds(defaults->objectForKey("saveAreaInfoTime"));
        bool isStale = !saved || NSDate::date().timeIntervalSince1970() - *saved > areaInfoFreshSeconds;
        if (!isStale || defaults->stringForKey("isUserChangeAreaInfo") != "N")
            return;
    }
    locationManager = make("TLLocationManager");
    performOn(locationManager, "setIsGetAddress:", { Value(true) });
    performOn(locationManager, "turningOnLocation");
}

void TLAppDelegate::initViews() { initMainViews(); }

void TLAppDelegate::initMainViews()
{
    initBottomView();
    updateBottomViewImages();
}

void TLAppDelegate::scheduleDelayedWork()
{
    WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
    DispatchQueue::main()->after(delayFuncSeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->delayFunc();
    });
    DispatchQueue::main()->after(delayFuncHighSeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->delayFunc_High();
    });
}

void TLAppDelegate::startSpeechKit()
{
    // The application id is a setting of the build; it is handed to the kit and never shown.
    auto appId = NSBundle::mainBundle()->setting(speechAppIdSetting);
    IFlySpeechUtility::createUtility(
        "appid=" + (appId.is_string() ? appId.get<std::string>() : std::string()) + ",timeout=" + speechTimeout);
}

namespace {

// The page address a web view hands its jump hooks; none when it gave no text.
std::optional<std::string> hookURLText(const Value& argument)
{
    auto* text = argument.json();
    if (!text || !text->is_string())
        return std::nullopt;
    return text->get<std::string>();
}

}

void TLAppDelegate::setWebJumpHooks()
{
    Value::Callback jsJump = [](const Values& arguments) {
        auto argument = [&](size_t index) -> const Value& { return argumentAt(arguments, index); };
        TLFJumpOperation::operationJsAction(dynamicCast<UIViewController>(argument(1).object()),
            argument(0).jsonOr(Json()), argument(2).jsonOr(Json()));
        return Value(false);
    };
    Value::Callback loginJump = [](const Values& arguments) {
        auto argument = [&](size_t index) -> const Value& { return argumentAt(arguments, index); };
        return Value(TLFJumpOperation::operationJumpAction(
            dynamicCast<UIViewController>(argument(1).object()), argument(0).jsonOr(Json()), hookURLText(argument(2))));
    };
    Value::Callback wapJump = [](const Values& arguments) {
        auto argument = [&](size_t index) -> const Value& { return argumentAt(arguments, index); };
        auto* URL = argument(2).json();
        auto text = URL && URL->is_string() ? URL->get<std::string>() : std::string();
        auto table = TLFSchemeData::shareInstance();
        if (table->isSchemeUrl(text))
            return Value(table->schemeUrl(text, argument(0).jsonOr(Json()), argument(1).object()));
        return Value(TLFJumpOperation::operationWapJumpToAppAction(
            dynamicCast<UIViewController>(argument(1).object()), argument(0).jsonOr(Json()), hookURLText(argument(2))));
    };
    auto manager = TLFWebJumpManage::sharedManager();
    manager->setJsJumpToTargetVC(jsJump);
    manager->setJumpToLoginVC(loginJump);
    manager->setWapJumpToClient(wapJump);
}

// MARK: - Guide and start advertisement

void TLAppDelegate::initFirstUseView()
{
    auto root = _window ? _window->rootViewController() : nullptr;
    if (!root)
        return;
    auto rootView = root->view();
    auto hint = std::make_shared<TLZhiShiPicView>();
    hint->init();
    floorGestureView = hint;
    rootView->addSubview(hint);
    auto guide = std::make_shared<TLUseGuideVC>();
    userGuide = guide;
    rootView->addSubview(guide->view());
}

void TLAppDelegate::releaseFirstUseView()
{
    userGuide = nullptr;
    floorGestureView = nullptr;
}

void TLAppDelegate::initADImage()
{
    if (TLDelegateLogic::isStartImageExpirationDate())
        return;
    auto record = PropertyList::readFile(TLBTool::getFilePathWithTuloCaches() + "/appStartImageInfo");
    auto image = record ? startImage(*record) : nullptr;
    auto root = _window ? _window->rootViewController() : nullptr;
    if (!image || !root)
        return;
    auto advertisement = std::make_shared<TLFADImageView>();
    advertisement->initWithImage(image);
    advertisement->strWapTitle = JsonField::text(*record, "appStartImageToLinkTitle");
    advertisement->strWapUrl = JsonField::text(*record, "appStartImageToLink");
    root->view()->addSubview(advertisement);
    _adImageView = advertisement;
    TLBAppInfo::shared()->isHaveAppAdImage = true;
}

bool TLAppDelegate::isLaunchOverlayShowing() const
{
    auto advertisement = _adImageView.lock();
    return userGuide || floorGestureView || (advertisement && advertisement->superview());
}

void TLAppDelegate::saveUserInfor(const NSNotification&)
{
    auto user = TLFUserInfo::shared();
    TLSqlite::updateUserPhotoData(user->memberIcon, user->gradeName, user->strShowName());
}

// MARK: - Deferred work

void TLAppDelegate::delayFunc()
{
    auto protectedSelf = self<TLAppDelegate>();
    req_URL_addressIp();
    TLDelegateLogic::regApps();
    reguestBaiduMap();
    paymentManage = make("TLPaymentManage");
    TLRemoteNotificationLogic::handlePushNotificationLogic();
    UIApplication::sharedApplication()->applicationSupportsShakeToEdit = true;
    TLPingFenLogic::resetPingFenLogin();
    TLRemoteNotificationLogic::deletePushNotification();
}

void TLAppDelegate::req_URL_addressIp()
{
    auto request = std::make_shared<TLRGetAddressIP>();
    reqAddressIp = request;
    WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
    // The upgrade check follows the outer address, with or without it.
    auto upgrade = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_upGrade(versionCode);
    };
    request->sendRequestWithSuccess(upgrade, upgrade);
}

void TLAppDelegate::req_URL_upGrade(const std::string& version)
{
    auto request = std::make_shared<TLRUpGrade>();
    reqUpGrade = request;
    request->strVersion = version;
    request->reqWithView(nullptr, nullptr, nullptr);
}

void TLAppDelegate::reguestBaiduMap()
{
    _mapManager = std::make_shared<BMKMapManager>();
    _mapManager->start(
        TLBCommonCrypto::keyOfBaiduMap(), std::static_pointer_cast<BMKGeneralDelegate>(self<TLAppDelegate>()));
}

void TLAppDelegate::delayFunc_High()
{
    auto protectedSelf = self<TLAppDelegate>();
    req_URL_YY_mobilead_active();
    exceptionManager = make("TLMexceptionManager");
    performOn(exceptionManager, "ExceptionHandler");
    if (TLBaseAppInfo::shared()->strDeviceFingerprints().empty())
        TLFPhoneInfo::shared()->getPhoneInfo([](const std::string&) {});
}

void TLAppDelegate::req_URL_YY_mobilead_active()
{
    reqMobileadActive = make("TLRYYMobileadActive");
    performOn(reqMobileadActive, "reqWithView:success:failed:", { Value(), Value(), Value() });
}

// MARK: - Life cycle

void TLAppDelegate::applicationDidEnterBackground(UIApplication&)
{
    gBackgroundSeconds = 0;
    originDate = NSDate::date();
    NSNotificationCenter::defaultCenter().postNotificationName(didEnterBackgroundNotification);
    // The wallet's gesture lock must be passed again after a stay away.
    perform("TLWQDSSMMTool", "setIsHasValidSYMM:", { Value(false) });
}

void TLAppDelegate::applicationWillEnterForeground(UIApplication&)
{
    double away = originDate ? NSDate::date().timeIntervalSinceDate(*originDate) : 0;
    gBackgroundSeconds = static_cast<unsigned long>(std::max(0.0, std::floor(away))) + 1;
    NSNotificationCenter::defaultCenter().postNotificationName(willEnterForegroundNotification);
    isBack = true;
}

void TLAppDelegate::applicationDidBecomeActive(UIApplication&)
{
    NSNotificationCenter::defaultCenter().postNotificationName(didBecomeActiveNotification);
}

// MARK: - URLs and shortcuts

std::optional<bool> TLAppDelegate::applicationOpenURLSourceApplicationAnnotation(
    UIApplication&, const std::string& url, const std::string&, const Json&)
{
    auto protectedSelf = self<TLAppDelegate>();
    // A share or login kit takes its own return URLs.
    auto kitTakes = [&](int type) {
        auto engine = perform("TLAuthShareEngine", "authShareEngine:", { Value(type) }).object();
        if (!isYes(performOn(engine, "canHandleOpenURL:", { Value(url) })))
            return false;
        performOn(engine, "handleOpenURL:", { Value(url) });
        return true;
    };
    if (kitTakes(2) || kitTakes(1) || TL3rdAppJumpLogic::checkIsBestPayOpenURL(url)
        || TL3rdAppJumpLogic::checkIsUnionPayOpenURL(url) || kitTakes(6))
        return true;
    if (TL3rdAppJumpLogic::handle3rdAppOpenURL(url)) {
        BaiDuAppSearch::sharedInstance()->parseRequest(url);
        return true;
    }
    if (TL3rdAppJumpLogic::checkIsAlipayOpenURL(url))
        return true;
    if (schemeOf(url) == "appsearch0004")
        BaiDuAppSearch::sharedInstance()->parseRequest(url);
    return true;
}

void TLAppDelegate::applicationPerformActionForShortcutItemCompletionHandler(
    UIApplication&, const Ref<UIApplicationShortcutItem>& item, std::function<void(bool)>)
{
    shortcutItem = item;
    if (isBack) {
        thirdDtouchJumpToVC();
        isBack = false;
        return;
    }
    // A cold start: the guide or the advertisement acts on the shortcut when it ends. Without either, nothing
    // would end, so the shortcut acts now rather than being lost.
    if (!isLaunchOverlayShowing())
        thirdDtouchJumpToVC();
}

void TLAppDelegate::thirdDtouchJumpToVC()
{
    if (!shortcutItem)
        return;
    auto protectedSelf = self<TLAppDelegate>();
    auto manager = TPTabBarManager::share();
    const auto& type = shortcutItem->type;
    if (type == "waitgoods") {
        auto user = TLFUserInfo::shared();
        if (user->isLoggedIn()) {
            popCurVC_AllSubVCAndViews();
            manager->jumpToNav(104);
            isGoToWoDeTuLuo = true;
            auto parameter = make("TLMJumpToMyTuloParam");
            if (parameter)
                NamedSetters::setKey(*parameter, "jumpToMyTuloVCType", Value(202));
            pushToMyTulosVC(parameter);
        } else {
            isGoToWoDeTuLuo = true;
            if (!checkShowLoginVC())
                presentLoginSheet(manager->pushRootVC);
        }
    } else if (type == "couponscenter") {
        popCurVC_AllSubVCAndViews();
        manager->jumpToNav(100);
        auto home = homeScreen(true);
        if (!home)
            return;
        auto model = std::make_shared<TLFSchemeModel>();
        model->strURL = TLComUtilReqURL::wapDefaultUrl() + "/coupons_center.html";
        model->strTitle = "领券中心";
        std::make_shared<TLFSchemeVC>()->initSchemeVC(home, model, Json());
    } else if (type == "search") {
        popCurVC_AllSubVCAndViews();
        manager->jumpToNav(101);
    } else if (type == "panicbuy") {
        popCurVC_AllSubVCAndViews();
        manager->jumpToNav(100);
        WeakRef<UIViewController> weakHome = homeScreen(true);
        DispatchQueue::main()->async([weakHome] {
            auto home = weakHome.lock();
            auto navigation = home ? home->navigationController() : nullptr;
            auto channel = dynamicCast<UIViewController>(make("TLFQGSYTabBarVC"));
            if (navigation && channel)
                navigation->pushViewController(channel, true);
        });
    }
}

// MARK: - Notifications

void TLAppDelegate::applicationDidRegisterForRemoteNotificationsWithDeviceToken(
    UIApplication& application, const std::string& token)
{
    TLRemoteNotificationLogic::shareRemoteNotificationLogic()->savePushNotification(token);
    perform("TLFZXKFPodManager", "application:didRegisterForRemoteNotificationsWithDeviceToken:",
        { Value(application.self<UIApplication>()), Value(token) });
}

void TLAppDelegate::applicationDidFailToRegisterForRemoteNotificationsWithError(
    UIApplication& application, const Error& error)
{
    perform("TLFZXKFPodManager", "application:didFailToRegisterForRemoteNotificationsWithError:",
        { Value(application.self<UIApplication>()), Value(error.message) });
}

void TLAppDelegate::applicationDidReceiveRemoteNotification(UIApplication&, const Json& userInfo)
{
    TLBAppInfo::shared()->isHavePushOrThird = true;
    pushDict = userInfo;
    if (!pushDataArray.is_array())
        pushDataArray = Json::array();
    pushDataArray.push_back(userInfo);
    TLBUITools::showAlertWithTitle("通知", pushMessage(userInfo),
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLAppDelegate>()), pushAlertTag, std::string("忽略"),
        std::string("查看"));
    TLRemoteNotificationLogic::deletePushNotification();
}

void TLAppDelegate::applicationDidReceiveLocalNotification(
    UIApplication& application, const Ref<UILocalNotification>& notification)
{
    if (!notification)
        return;
    if (isYes(perform("TLFZXKFPodManager", "chatNotifationShow:", { Value(notification) })))
        return;
    auto& userInfo = notification->userInfo;
    if (userInfo.is_object() && !userInfo.empty() && userInfo.contains("sT")
        && JsonDescription::longLongValue(userInfo["sT"]) == rushBuyReminderSkipType) {
        pushDict = rushBuyPushPayload();
        if (application.applicationState != UIApplicationState::Active)
            handlePushNotify();
        else
            showRushBuyReminderAlert(notification->alertBody);
    }
    TLLocalNotificationLogic::handleLocalNotification(notification);
}

void TLAppDelegate::showRushBuyReminderAlert(const std::string& message)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("途洛在线", message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLAppDelegate>()),
        std::string("稍后再去"), { "立即去抢" });
    alert->tag = rushBuyReminderAlertTag;
    alert->show();
}

void TLAppDelegate::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    auto protectedSelf = self<TLAppDelegate>();
    if (alertView.tag == pushAlertTag)
        takePushAnswer(buttonIndex);
    else if (alertView.tag == rushBuyReminderAlertTag && buttonIndex == 1)
        handlePushNotify();
    else if (alertView.tag == sessionOutAlertTag)
        takeSessionOutAnswer(buttonIndex);
}

void TLAppDelegate::takePushAnswer(long buttonIndex)
{
    // Each answer takes the newest payload still waiting, whichever alert it came from.
    if (!pushDataArray.is_array() || pushDataArray.empty())
        return;
    pushDict = pushDataArray.back();
    pushDataArray.erase(pushDataArray.end() - 1);
    if (buttonIndex == 1)
        handlePushNotify();
}

void TLAppDelegate::handlePushNotify()
{
    auto protectedSelf = self<TLAppDelegate>();
    popCurVC_AllSubVCAndViews();
    auto navigation = TPTabBarManager::share()->curNavController();
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
    TLRemoteNotificationLogic::handlePushNotify(navigation, pushDict);
}

// MARK: - The login sheet

void TLAppDelegate::presentLoginSheet(const Ref<NSObject>& fromController)
{
    Value::Callback nothing = [](const Values&) { return Value(); };
    perform("TLFLoginTool", "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
        { Value(fromController), Value(self()), Value(), Value(nothing) });
}
