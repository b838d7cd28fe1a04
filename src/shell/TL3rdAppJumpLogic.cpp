#include "src/shell/TL3rdAppJumpLogic.h"

#include "src/foundation/NamedSetters.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLTodayExtensionJumpLogic.h"
#include "src/shell/TLURLHandle.h"
#include "src/shell/TPTabBarManager.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

using JumpSupport::nonEmptyText;

namespace {

// The app's own URL schemes; a partner naming one of them as its own is not switched back to.
constexpr const char* appSchemeLowerCase = "tuloeshop";
constexpr const char* appURLPrefixes[] = { "TuloEShop://", "tuloeshop://", "appsearch0004://" };
constexpr double shopHomePauseSeconds = 0.5;

std::string lowerCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The URL's scheme as written: the text before the first ":", when it is one.
std::string writtenSchemeOf(const std::string& URL)
{
    auto colon = URL.find(':');
    return colon == std::string::npos ? std::string() : URL.substr(0, colon);
}

// A scheme name as URLs allow it: a letter, then letters, digits, "+", "-" or ".".
bool isValidSchemeName(const std::string& name)
{
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

// The jump type a parameter gives: only a text of digits counts.
std::optional<long long> digitsValue(const Json& parameters, const char* key)
{
    auto text = nonEmptyText(parameters, key);
    if (!text || !std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    long long value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

void recordCampaign(const Json& parameters)
{
    auto campaign = nonEmptyText(parameters, "cmpid");
    TLAppCount::sendState(
        "站位推广", Json { { "eVar55", campaign ? JumpSupport::percentDecoded(*campaign) : std::string("awake") } });
}

void removePartnerTime() { TLBTool::removeNSUserDefaultsDataForKey(TL3rdAppJumpLogic::partnerTimeKey); }

std::optional<std::string> storedText(const char* key)
{
    auto value = TLBTool::getNSUserDefaultsValueForKey(key);
    if (!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

void storeText(const std::optional<std::string>& text, const char* key)
{
    if (text)
        TLBTool::setNSUserDefaultsValue(*text, key);
    else
        TLBTool::removeNSUserDefaultsDataForKey(key);
}

std::optional<std::string> textParameter(const Json& parameters, const char* key)
{
    auto value = JumpSupport::valueFor(parameters, key);
    if (!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

// Opens the screen of a supported type on the current tab; false when a required parameter is missing.
bool openJumpType(const Json& parameters, long long type, const Ref<UINavigationController>& navigation)
{
    using JumpSupport::openScreen;
    auto navigationValue = navigation ? Value(navigation) : Value();
    switch (type) {
    case 0: {
        auto goodsNo = nonEmptyText(parameters, "goodsNo");
        if (!goodsNo)
            return false;
        auto skuID = nonEmptyText(parameters, "skuID");
        auto screen = JumpSupport::makeScreen("TLFPTGoodsDetailController");
        if (screen) {
            NamedSetters::setKey(*screen, "goodsNo", Value(*goodsNo));
            NamedSetters::setKey(*screen, "prop27", Value("首页"));
            if (skuID)
                NamedSetters::setKey(*screen, "skuId", Value(*skuID));
            JumpSupport::push(navigation, screen);
        }
        return true;
    }
    case 1: {
        auto itemId = nonEmptyText(parameters, "rushBuyItemId");
        if (!itemId)
            return false;
        openScreen(navigation, "TLFQGDetailVC", { { "strRushBuyId", Value(*itemId) } });
        return true;
    }
    case 2: {
        auto itemId = nonEmptyText(parameters, "salePromoItemId");
        if (!itemId)
            return false;
        openScreen(navigation, "TLGroupDetailVC1405", { { "salePromoItemId", Value(*itemId) } });
        return true;
    }
    case 10:
        JumpSupport::callDelegate("toHomeVCWithType:data:tempData:", { Value(0), Value(), Value() });
        return true;
    case 100: {
        auto merchantId = nonEmptyText(parameters, "merchantId");
        if (!merchantId)
            return false;
        auto screen = JumpSupport::makeScreen("TLDPHomeVC");
        if (screen && screen->respondsToSelector("initWithMerchantId:"))
            screen->performSelector("initWithMerchantId:", { Value(*merchantId) });
        // The shop home waits for the popped stack to settle.
        NSRunLoop::mainRunLoop().runMode(RunLoopMode::Default, shopHomePauseSeconds);
        JumpSupport::push(navigation, screen);
        return true;
    }
    case 101: {
        auto screen = JumpSupport::makeScreen("TLYuYinRecognizeVC");
        if (screen) {
            NamedSetters::setKey(*screen, "frome", Value(1));
            JumpSupport::push(navigation, screen, false);
        }
        return true;
    }
    case 102: {
        auto address = nonEmptyText(parameters, "actUrl");
        if (!address)
            return false;
        // Another app names the page: only a web page of the store's own hosts opens in the app.
        auto URL = JumpSupport::percentDecoded(*address);
        auto parts = ParsedURL::parse(URL);
        if (!parts || !parts->isHTTP() || !TLURLHandle::checkIsTuloHostWithURL(URL))
            return false;
        auto title = nonEmptyText(parameters, "actName");
        openScreen(navigation, "TLWebViewController", {},
            "initWithURL:title:", { Value(URL), Value(title ? JumpSupport::percentDecoded(*title) : std::string()) });
        return true;
    }
    case 103:
        JumpSupport::busCall("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", { navigationValue, Value("") });
        return true;
    case 104:
        JumpSupport::busCall("TLMAirTicketManager", "pushJPHomeVCFromNav:pro27:", { navigationValue, Value("") });
        return true;
    case 105:
        openScreen(navigation, "TLFTGShouYeVC", {});
        return true;
    case 106:
        openScreen(navigation, "TLFQGSYTabBarVC", {});
        return true;
    case 107: {
        auto top = navigation ? navigation->topViewController() : nullptr;
        JumpSupport::busCall(
            "TLFJRPodManager", "podPushJRHomeVCFromNav:Pro27:", { top ? Value(top) : Value(), Value() });
        return true;
    }
    case 108:
        JumpSupport::busCall("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:", { navigationValue, Value("主页") });
        return true;
    case 109:
        openScreen(navigation, "TLFZSZXMainVC", {});
        return true;
    case 110:
        JumpSupport::openAccountPage(205, navigationValue);
        return true;
    case 111:
        JumpSupport::openAccountPage(302, navigationValue);
        return true;
    case 112:
        JumpSupport::openAccountPage(513, navigationValue);
        return true;
    case 113: {
        auto category = JumpSupport::valueFor(parameters, "categoryid");
        auto keyword = JumpSupport::valueFor(parameters, "categorykws");
        openScreen(navigation, "TLGoodListVC", {}, "initWithCatId:keyWord:isFromSearch:",
            { category.is_null() ? Value() : Value(category), keyword.is_null() ? Value() : Value(keyword),
                Value(true) });
        return true;
    }
    default:
        return false;
    }
}

std::string urlArgument(const Values& arguments)
{
    return JumpSupport::textArgument(arguments, 0).value_or(std::string());
}

std::optional<std::string> optionalTextArgument(const Values& arguments)
{
    return JumpSupport::textArgument(arguments, 0);
}

}

TULO_REGISTER_CLASS(TL3rdAppJumpLogic,
    TULO_CLASS_METHOD("handle3rdAppOpenURL:",
        [](const Values& arguments) { return Value(TL3rdAppJumpLogic::handle3rdAppOpenURL(urlArgument(arguments))); }),
    TULO_CLASS_METHOD("checkIs3rdAppOpenURL:",
        [](const Values& arguments) { return Value(TL3rdAppJumpLogic::checkIs3rdAppOpenURL(urlArgument(arguments))); }),
    TULO_CLASS_METHOD("checkIsSupportType:",
        [](const Values& arguments) {
            auto* type = arguments.empty() ? nullptr : arguments[0].json();
            return Value(TL3rdAppJumpLogic::checkIsSupportType(type ? JsonDescription::longLongValue(*type) : 0));
        }),
    TULO_CLASS_METHOD("handleDataWithDict:intType:",
        [](const Values& arguments) {
            auto* type = arguments.size() > 1 ? arguments[1].json() : nullptr;
            return Value(TL3rdAppJumpLogic::handleDataWithDict(arguments.empty() ? Json() : arguments[0].jsonOr(Json()),
                type ? JsonDescription::longLongValue(*type) : 0));
        }),
    TULO_CLASS_METHOD("set3rdAPPInfoWithUUID:",
        [](const Values& arguments) {
            TL3rdAppJumpLogic::set3rdAPPInfoWithUUID(optionalTextArgument(arguments));
            return Value();
        }),
    TULO_CLASS_METHOD("get3rdAPPInfoWithUUID",
        [](const Values&) {
            auto value = TL3rdAppJumpLogic::get3rdAPPInfoWithUUID();
            return value ? Value(*value) : Value();
        }),
    TULO_CLASS_METHOD("set3rdAPPInfoWithEarnerInfoID:",
        [](const Values& arguments) {
            TL3rdAppJumpLogic::set3rdAPPInfoWithEarnerInfoID(optionalTextArgument(arguments));
            return Value();
        }),
    TULO_CLASS_METHOD("get3rdAPPInfoWithEarnerInfoID",
        [](const Values&) {
            auto value = TL3rdAppJumpLogic::get3rdAPPInfoWithEarnerInfoID();
            return value ? Value(*value) : Value();
        }),
    TULO_CLASS_METHOD("set3rdAPPServerTime:",
        [](const Values& arguments) {
            TL3rdAppJumpLogic::set3rdAPPServerTime(optionalTextArgument(arguments).value_or(std::string()));
            return Value();
        }),
    TULO_CLASS_METHOD("check3rdAPPOutOfDate:",
        [](const Values& arguments) {
            return Value(TL3rdAppJumpLogic::check3rdAPPOutOfDate(optionalTextArgument(arguments)));
        }),
    TULO_CLASS_METHOD("checkBackTo3rdApp", [](const Values&) { return Value(TL3rdAppJumpLogic::checkBackTo3rdApp()); }),
    TULO_CLASS_METHOD("checkIsBestPayOpenURL:",
        [](const Values& arguments) {
            return Value(TL3rdAppJumpLogic::checkIsBestPayOpenURL(urlArgument(arguments)));
        }),
    TULO_CLASS_METHOD("checkIsUnionPayOpenURL:",
        [](const Values& arguments) {
            return Value(TL3rdAppJumpLogic::checkIsUnionPayOpenURL(urlArgument(arguments)));
        }),
    TULO_CLASS_METHOD("checkIsAlipayOpenURL:",
        [](const Values& arguments) { return Value(TL3rdAppJumpLogic::checkIsAlipayOpenURL(urlArgument(arguments))); }),
    TULO_CLASS_METHOD("checkIsFromTodayExtention",
        [](const Values&) { return Value(TL3rdAppJumpLogic::checkIsFromTodayExtention()); }))

bool TL3rdAppJumpLogic::handle3rdAppOpenURL(const std::string& URL)
{
    auto parts = ParsedURL::parse(URL);
    if (writtenSchemeOf(URL) == appSchemeLowerCase && parts && !parts->host.empty()) {
        recordCampaign(TLComUtilReqURL::getParameterWithURL(URL));
        return ShellSupport::isYes(ShellSupport::perform("TLFSchemeData", "handleScheme:", { Value(URL) }));
    }
    if (!checkIs3rdAppOpenURL(URL))
        return false;
    TLBAppInfo::shared()->isHavePushOrThird = true;
    auto parameters = TLComUtilReqURL::getParameterWithURL(URL);
    if (TLTodayExtensionJumpLogic::handle3rdAppOpenParam(parameters))
        return true;
    if (auto type = digitsValue(parameters, "type"))
        return handleDataWithDict(parameters, *type);
    if (auto type = digitsValue(parameters, "browserSkipType"))
        return handleDataWithDict(parameters, *type);
    return false;
}

bool TL3rdAppJumpLogic::checkIs3rdAppOpenURL(const std::string& URL)
{
    return std::any_of(std::begin(appURLPrefixes), std::end(appURLPrefixes),
        [&](const char* prefix) { return URL.starts_with(prefix); });
}

bool TL3rdAppJumpLogic::checkIsSupportType(long long type)
{
    return type == 0 || type == 1 || type == 2 || type == 10 || (type >= 100 && type <= 113);
}

bool TL3rdAppJumpLogic::handleDataWithDict(const Json& parameters, long long intType)
{
    if (!checkIsSupportType(intType)) {
        removePartnerTime();
        return false;
    }
    JumpSupport::callDelegate("popCurVC_AllSubVCAndViews");
    auto navigation = TPTabBarManager::share()->curNavController();
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
    recordCampaign(parameters);
    if (!openJumpType(parameters, intType, navigation)) {
        removePartnerTime();
        return false;
    }
    if (nonEmptyText(parameters, "S_UUID") || nonEmptyText(parameters, "EarnerInfoID")) {
        set3rdAPPInfoWithUUID(textParameter(parameters, "S_UUID"));
        set3rdAPPInfoWithEarnerInfoID(textParameter(parameters, "EarnerInfoID"));
        set3rdAPPServerTime(JumpSupport::nowText());
    } else {
        removePartnerTime();
    }
    // Only another app's scheme is one to switch back to.
    if (auto scheme = nonEmptyText(parameters, "scheme");
        scheme && isValidSchemeName(*scheme) && lowerCased(*scheme) != appSchemeLowerCase)
        TLBAppInfo::shared()->str3rdAPPScheme = *scheme;
    return true;
}

void TL3rdAppJumpLogic::set3rdAPPInfoWithUUID(const std::optional<std::string>& UUID)
{
    storeText(UUID, partnerUserIdKey);
}

std::optional<std::string> TL3rdAppJumpLogic::get3rdAPPInfoWithUUID() { return storedText(partnerUserIdKey); }

void TL3rdAppJumpLogic::set3rdAPPInfoWithEarnerInfoID(const std::optional<std::string>& earnerInfoID)
{
    storeText(earnerInfoID, partnerEarnerIdKey);
}

std::optional<std::string> TL3rdAppJumpLogic::get3rdAPPInfoWithEarnerInfoID() { return storedText(partnerEarnerIdKey); }

void TL3rdAppJumpLogic::set3rdAPPServerTime(const std::string& time)
{
    auto hasId = [](const std::optional<std::string>& value) { return value && !value->empty(); };
    if (hasId(get3rdAPPInfoWithUUID()) || hasId(get3rdAPPInfoWithEarnerInfoID()))
        TLBTool::setNSUserDefaultsValue(time, partnerTimeKey);
    else
        removePartnerTime();
}

bool TL3rdAppJumpLogic::check3rdAPPOutOfDate(const std::optional<std::string>& time)
{
    auto stored = storedText(partnerTimeKey);
    if (stored && !stored->empty()) {
        auto now = time && !time->empty() ? *time : JumpSupport::nowText();
        if (!TLComUtil::isTimeoutNewTime(now, *stored, partnerIdsLifeSeconds))
            return false;
    }
    removePartnerTime();
    TLBTool::removeNSUserDefaultsDataForKey(partnerUserIdKey);
    TLBTool::removeNSUserDefaultsDataForKey(partnerEarnerIdKey);
    return true;
}

bool TL3rdAppJumpLogic::checkBackTo3rdApp()
{
    auto appInfo = TLBAppInfo::shared();
    if (appInfo->str3rdAPPScheme.empty())
        return false;
    auto URL = appInfo->str3rdAPPScheme + "://";
    auto application = UIApplication::sharedApplication();
    if (!application->canOpenURL(URL))
        return false;
    application->openURL(URL);
    appInfo->str3rdAPPScheme.clear();
    return true;
}

bool TL3rdAppJumpLogic::checkIsBestPayOpenURL(const std::string& URL)
{
    if (std::string_view(lowerCased(writtenSchemeOf(URL))) != "bestpay4tuloeshop")
        return false;
    Value::Callback ignored = [](const Values&) { return Value(); };
    ShellSupport::perform(
        "BestpaySDK", "processOrderWithPaymentResult:standbyCallback:", { Value(URL), Value(ignored) });
    return true;
}

bool TL3rdAppJumpLogic::checkIsUnionPayOpenURL(const std::string& URL)
{
    if (std::string_view(lowerCased(writtenSchemeOf(URL))) != "unionpay4tuloeshop")
        return false;
    // The pay flow stores its block on the control before it starts; the result goes on to it.
    Value::Callback completion = [](const Values& arguments) {
        auto block = ShellSupport::perform("UPPaymentControl", "completionBlock4UPPaymentControl");
        if (block.isCallback())
            block.call(arguments);
        return Value();
    };
    ShellSupport::perform("UPPaymentControl", "handlePaymentResult:completeBlock:", { Value(URL), Value(completion) });
    return true;
}

bool TL3rdAppJumpLogic::checkIsAlipayOpenURL(const std::string& URL)
{
    auto parts = ParsedURL::parse(URL);
    if (!parts || parts->host != "safepay")
        return false;
    Value::Callback ignored = [](const Values&) { return Value(); };
    ShellSupport::perform(
        "AlipaySDK", "processOrderWithPaymentResult:standbyCallback:", { Value(URL), Value(ignored) });
    ShellSupport::perform("AlipaySDK", "processAuth_V2Result:standbyCallback:", { Value(URL), Value(ignored) });
    return true;
}

bool TL3rdAppJumpLogic::checkIsFromTodayExtention()
{
    auto defaults = NSUserDefaults::initWithSuiteName(todayGroupSuite);
    if (!defaults)
        return false;
    bool value = defaults->boolForKey(fromTodayKey);
    defaults->setBool(false, fromTodayKey);
    defaults->synchronize();
    return value;
}
