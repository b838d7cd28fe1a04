/*
 * Turns a numeric page code into something that can be shown, and shows it. Jumps enter through
 * pushToMyTulosVC and cell taps through the two btnClick methods; both lead to pushSubNavigation,
 * which picks a builder by the code's hundred, gives the result a tracking source and opens it.
 * The builders treat their special codes themselves and leave the rest to getFloor1VC, which
 * searches one table for every range. strComeProper27, strFromVCType and toMyTuloVCType carry a
 * jump's details from one call to a later one, and the outcomes of the login sheet and the wallet
 * password act on that state.
 */
#include "src/account/centre/TLFShouYeBaseVC.h"

#include "src/account/TLDLoginViewDelegate.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFShouYeBaseVC, TULO_PROPERTY(strComeProper27), TULO_PROPERTY(toMyTuloVCType),
    TULO_PROPERTY(strFromVCType), TULO_PROPERTY(isComeFromInSide), TULO_PROPERTY(intLocationCount),
    TULO_METHOD("pushToMyTulosVC:",
        [](TLFShouYeBaseVC& self, const Values& arguments) {
            self.pushToMyTulosVC(arguments.empty() ? nullptr : arguments[0].objectAs<TLMJumpToMyTuloParam>());
            return Value();
        }),
    TULO_METHOD("pushSubNavigation:withType:",
        [](TLFShouYeBaseVC& self, const Values& arguments) {
            // A missing second argument becomes code 0, which pushSubNavigation turns away because
            // it is below 100.
            auto* code = arguments.size() > 1 ? arguments[1].json() : nullptr;
            self.pushSubNavigation(arguments.empty() ? nullptr : arguments[0].objectAs<UINavigationController>(),
                code ? JsonNumber::integerOr<long long>(*code, 0) : 0);
            return Value();
        }),
    TULO_METHOD("LoginOut",
        [](TLFShouYeBaseVC& self, const Values&) {
            self.LoginOut();
            return Value();
        }),
    TULO_METHOD(TLDLoginViewDelegate::loginSuccessAndWillDismiss.data(),
        [](TLFShouYeBaseVC& self, const Values&) {
            self.loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD(TLDLoginViewDelegate::noLoginAndCancel.data(),
        [](TLFShouYeBaseVC& self, const Values&) {
            self.noLoginAndCancel();
            return Value();
        }),
    TULO_METHOD("succeedInputSecret",
        [](TLFShouYeBaseVC& self, const Values&) {
            self.succeedInputSecret();
            return Value();
        }),
    TULO_METHOD("succeedSetSecret",
        [](TLFShouYeBaseVC& self, const Values&) {
            self.succeedSetSecret();
            return Value();
        }),
    TULO_METHOD("backNoJump", [](TLFShouYeBaseVC& self, const Values&) {
        self.backNoJump();
        return Value();
    }))

namespace {

// Codes below this are no account page.
constexpr long long firstPageCode = 100;

// A page of the table that is a screen of a registered class, with what is set on it before it opens.
struct ScreenPage {
    long long code;
    const char* className;
    const char* key { nullptr };
    long long value { 0 };
    const char* secondKey { nullptr };
    long long secondValue { 0 };
};

// A null key means there is nothing to set, while 0 is a real value: 303 does set xdkType to 0.
// Codes that need a delegate, a URL or an initializer call don't fit these columns and are built
// in the getFloor methods.
constexpr ScreenPage screenPages[] = {
    { 102, "TLFMTZhangHuVC" },
    { 103, "TLFMTXiaoXiVC" },
    { 105, "TLMyFootprintViewController" },
    { 106, "TLFShouCangVC", "intType", 1 },
    { 107, "TLFShouCangVC", "intType", 2 },
    { 108, "TLStoreViewController" },
    { 109, "TLNearestStoreViewController", "isLocation", 1 },
    { 204, "TLFWdtlTHHMainVC" },
    { 301, "TLFAccountYuEVC" },
    { 302, "TLFMTCouponVC" },
    { 303, "TLFXingDianKaVC", "xdkType", 0 },
    { 304, "TLFXingDianKaVC", "xdkType", 1 },
    { 306, "TLFMenDianJiFenVC", "isFrmeMyTulo", 1, "typeController", 4 },
    { 402, "TLMyYuYueVC" },
    { 506, "TLFXDKOrderVC", "isWaitPay", 1 },
    { 507, "TLFXDKOrderVC" },
    { 508, "TLFHYMTBangZhuVC" },
    { 509, "TLFShouHuoDiZhiVC" },
    { 510, "TLZhangHuAnQuanVC" },
    { 511, "TLFXDKBangdingVC" },
    { 512, "TLSuggestionViewController" },
    { 513, "TLFActivateTicketVC", "typeController", 4 },
};

// Flags are set as booleans, the rest as integers: the screens declare them so.
bool isFlagKey(const char* key)
{
    // string_view compares the characters; comparing the bare pointers would depend on where the
    // compiler puts equal literals.
    return std::string_view(key) == "isLocation" || std::string_view(key) == "isFrmeMyTulo"
        || std::string_view(key) == "isWaitPay";
}

// With isLocation a value of 1 is set as true, with typeController 4 stays the integer 4. A new
// boolean key in the table must also be added to isFlagKey, or it is set as a number.
void setPageValue(NSObject& page, const char* key, long long value)
{
    if (!key)
        return;
    NamedSetters::setKey(page, key, isFlagKey(key) ? Value(value != 0) : Value(value));
}

// The order list opens on one of its tabs; the label names that tab in the tracking action.
struct OrderListPage {
    long long code;
    long long realGoodType;
    const char* label;
};

// The tab number doesn't follow from the code: 205 opens tab 0. Code 204 is absent on purpose of
// lookup, since it has its own screen in screenPages.
constexpr OrderListPage orderListPages[] = {
    { 201, 1, "待支付" },
    { 202, 2, "待收货" },
    { 203, 3, "待评价" },
    { 205, 0, "全部订单" },
};

// The header's elements and the page codes they open; the store locator asks first.
constexpr long long storeLocatorTag = 1507311545;
constexpr std::pair<long long, long long> topCellPages[] = {
    { 1507311542, 106 },
    { 1507311543, 107 },
    { 1507311544, 105 },
    { 1507311547, 102 },
    { 1507311548, 104 },
    { 1507311549, 103 },
    { 1507311550, 101 },
};

// The order, wallet and grid entries and the page codes they open.
constexpr std::pair<long long, long long> buttonCellPages[] = {
    { 1508111711, 201 },
    { 1508111712, 202 },
    { 1508111713, 203 },
    { 1508111714, 204 },
    { 1508111715, 205 },
    { 1508111716, 301 },
    { 1508111717, 302 },
    { 1508111718, 307 },
    { 1508111719, 303 },
    { 1508111720, 305 },
    { 1508111721, 401 },
    { 1508111722, 408 },
    { 1508111723, 402 },
    { 1508111724, 406 },
    { 1508111726, 403 },
    { 1508111728, 407 },
    { 1508111729, 306 },
    { 1508111730, 404 },
};

constexpr long locateAlertButton = 1;

// The class is known only by name, and an object that is not a view controller comes out as
// nullptr, so callers check the result before setting anything on it.
Ref<NSObject> makeScreen(const char* className)
{
    return std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
}

// Reads the source where each kind of page keeps it: a field of the app's own screens, strProp27
// of a web page model, otherwise the key "prop27". A value that is not a string counts as no
// source. The page must not be null.
std::string tabSource(const Ref<NSObject>& page)
{
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(page))
        return screen->prop27;
    if (auto scheme = std::dynamic_pointer_cast<TLFSchemeModel>(page))
        return scheme->strProp27;
    auto value = page->valueForKey("prop27");
    auto* text = value.json();
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

// Has to follow the same order of cases as tabSource, so that a source is written to the place it
// is read from.
void setSource(const Ref<NSObject>& page, const std::string& source)
{
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(page))
        screen->prop27 = source;
    else if (auto scheme = std::dynamic_pointer_cast<TLFSchemeModel>(page))
        scheme->strProp27 = source;
    else
        NamedSetters::setKey(*page, "prop27", Value(source));
}

// The store's mobile web site, without a trailing "/".
std::string mobileWebHost()
{
    // Callers append paths that begin with "/", so a host ending in "/" or "//" would otherwise
    // give a doubled slash before "my_level.html".
    auto host = TLComUtilReqURL::wapDefaultUrl();
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

}

Value TLFShouYeBaseVC::appDelegateCall(std::string_view selector, Values arguments)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate)
        return Value();
    return ClassRegistry::shared().performOn(*delegate, selector, std::move(arguments));
}

// An empty source or caller kind in the parameter doesn't erase the stored one, so a value still
// waiting from an earlier jump applies to this one too.
void TLFShouYeBaseVC::pushToMyTulosVC(const Ref<TLMJumpToMyTuloParam>& parameter)
{
    if (!parameter || parameter->jumpToMyTuloVCType < firstPageCode)
        return;
    // Holds this screen until the method returns, even if opening the page releases its last other
    // owner.
    auto protectedSelf = self<TLFShouYeBaseVC>();
    if (!parameter->strProp27.empty())
        strComeProper27 = parameter->strProp27;
    // Kept beyond this call: loginSuccessAndWillDismiss reads a value above 0 as a jump that came
    // before the login.
    toMyTuloVCType = parameter->jumpToMyTuloVCType;
    if (!parameter->strFormVCType.empty())
        strFromVCType = parameter->strFormVCType;
    nav = parameter->nav;
    pushSubNavigation(parameter->nav, toMyTuloVCType);
}

void TLFShouYeBaseVC::pushSubNavigation(const Ref<UINavigationController>& navigation, long long code)
{
    if (code < firstPageCode)
        return;
    auto protectedSelf = self<TLFShouYeBaseVC>();
    auto own = navigationController();
    if (!navigation || navigation == own)
        isComeFromInSide = true;
    auto target = navigation ? navigation : own;
    // Set only while the builders run, because code 503 hands it to a module that does its own
    // pushing. It is a strong reference, so it is reset right after; kept longer, it could form a
    // cycle with the navigation controller that holds this screen.
    _buildingTarget = target;
    Ref<NSObject> page;
    // Picks the builder by hundred; everything from 500 up goes to the last one. Code 306, for
    // example, reaches getFloor3VC, is not special there, and is found by getFloor1VC in the table
    // with isFrmeMyTulo true and typeController 4.
    if (code < 200)
        page = getFloor1VC(code);
    else if (code < 300)
        page = getFloor2VC(code);
    else if (code < 400)
        page = getFloor3VC(code);
    else if (code < 500)
        page = getFloor4VC(code);
    else
        page = getFloor5VC(code);
    _buildingTarget.reset();
    // Leaving here also keeps currentNav at the controller of the last page that was built.
    if (!page)
        return;

    // The pending source wins over the page's own, and the default fills in only when both are
    // empty. This must come before the page is opened, so that it already carries its source when
    // it appears.
    if (!strComeProper27.empty())
        setSource(page, strComeProper27);
    else if (tabSource(page).empty())
        setSource(page, defaultPageSource);
    strComeProper27.clear();

    // A web page is only a model at this point and has no view to push, so it needs the opener.
    if (auto scheme = std::dynamic_pointer_cast<TLFSchemeModel>(page)) {
        auto opener = std::make_shared<TLFSchemeVC>();
        opener->initSchemeVC(target, scheme, Json());
    } else if (auto screen = std::dynamic_pointer_cast<UIViewController>(page); screen && target) {
        target->pushViewController(screen, true);
    }
    // Remembered so that pushToWenQianDai can later put the wallet on the same navigation
    // controller.
    currentNav = target;
}

// The visit is tracked when the model is built, not when it is shown, so calling a builder without
// opening its result still reports one. The source is left empty for pushSubNavigation to fill.
Ref<NSObject> TLFShouYeBaseVC::webPage(const std::string& url, const std::string& title)
{
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = url;
    scheme->strTitle = title;
    TLMyTuloBCL::sendWoDeTuloTrackStateBCL(Json(title));
    return scheme;
}

// Also the fallback of the other four builders, which is why it searches the whole table and not
// just codes below 200. An unknown code ends as nullptr.
Ref<NSObject> TLFShouYeBaseVC::getFloor1VC(long long code)
{
    // The settings screen needs this object as its delegate, which the table's integer columns
    // can't hold.
    if (code == 101) {
        auto settings = makeScreen("TLFSheZhiVC");
        if (settings)
            NamedSetters::setKey(*settings, "delegate", Value(self<TLFShouYeBaseVC>()));
        return settings;
    }
    if (code == 104)
        return webPage(mobileWebHost() + "/my_level.html", "会员等级");
    for (auto& page : screenPages) {
        if (page.code != code)
            continue;
        auto screen = makeScreen(page.className);
        if (screen) {
            setPageValue(*screen, page.key, page.value);
            setPageValue(*screen, page.secondKey, page.secondValue);
        }
        return screen;
    }
    return nullptr;
}

// Code 203 opens the list with realGoodType 3; code 204 matches no tab and goes on to the table.
Ref<NSObject> TLFShouYeBaseVC::getFloor2VC(long long code)
{
    for (auto& page : orderListPages) {
        if (page.code != code)
            continue;
        auto list = makeScreen("TLFOrderListMainVC");
        // Sent before the null check, so the action is tracked even when the list could not be
        // created.
        TLMyTuloBCL::sendMaiMaWithDingDanType(Json(page.label));
        if (!list)
            return nullptr;
        NamedSetters::setKey(*list, "segementViewType", Value(0LL));
        NamedSetters::setKey(*list, "realGoodType", Value(page.realGoodType));
        return list;
    }
    return getFloor1VC(code);
}

// Code 305 gets its screen from another module, which may give back no object; the result is then
// nullptr and nothing opens.
Ref<NSObject> TLFShouYeBaseVC::getFloor3VC(long long code)
{
    if (code == 305)
        return TLBCommonTool::sendMessageToPodManagerCanBack("TLFJRPodManager", "podReturnJRMineVC", {}).object();
    if (code == 307)
        return webPage(TLFUserInfo::shared()->shanxingActivity, "我的闪星");
    return getFloor1VC(code);
}

// The addresses are read from the app info at each call, so a value updated while the app runs is
// used by the next tap. Code 402 has no case here and comes from the table.
Ref<NSObject> TLFShouYeBaseVC::getFloor4VC(long long code)
{
    auto info = TLBAppInfo::shared();
    switch (code) {
    case 401:
        return webPage(info->memberClubUrl, "会员俱乐部");
    case 403:
        return webPage(info->tuloBeansMailUrl, "闪星商城");
    case 404:
        return webPage(info->giftPurchaseUrl, "礼物购");
    case 405:
        return webPage(info->oneDianaUrl, "1元夺宝");
    case 406:
        return webPage(info->fightGroupUrl, "拼团");
    case 407:
        return webPage(info->couponCenterUrl, "领券中心");
    case 408:
        return webPage(shareEarningsURL(), "分享收益");
    default:
        return getFloor1VC(code);
    }
}

// Gives one address on the first use and another afterwards. With isFirstInstallOrUpdate set and
// no stored flag, the first call returns the share URL followed by the profile id; the second
// finds the flag and returns the configured host, "/wap/index/" and the id.
std::string TLFShouYeBaseVC::shareEarningsURL()
{
    // The profile id goes into a query value or a path: escaped so that it can change nothing else of the URL.
    auto profile = TLComUtilReqURL::UrlValueEncode(TLFUserInfo::shared()->profileID);
    auto seen = TLBTool::getNSUserDefaultsValueForKey(shareEarningsSeenKey);
    // The stored flag may be a boolean or a number; anything else, including a missing value,
    // counts as not seen.
    bool isSeen = seen.is_boolean() ? seen.get<bool>() : (seen.is_number() && seen.get<double>() != 0);
    if (TLBAppInfo::shared()->isFirstInstallOrUpdate && !isSeen) {
        // Written as soon as the address is asked for, so merely building the page uses up the
        // first visit.
        TLBTool::setNSUserDefaultsValue(Json(true), shareEarningsSeenKey);
        return TLComUtilURL::getShareUrl() + profile;
    }
    return ServiceHosts::setting("TLFShouYeBaseVC.shareLinkHost") + "/wap/index/" + profile;
}

// Holds the pages that need more than a class name and two values. Codes such as 506 to 513 are
// plain table entries and take the default branch.
Ref<NSObject> TLFShouYeBaseVC::getFloor5VC(long long code)
{
    switch (code) {
    case 501: {
        auto gifts = makeScreen("TLFGiftOrderVC");
        // The caller kind is used once: clearing it makes the next opening of 501 start without
        // giftType. It is kept if the screen could not be created.
        if (gifts && strFromVCType == giftPaySuccessSource) {
            NamedSetters::setKey(*gifts, "giftType", Value(1LL));
            strFromVCType.clear();
        }
        return gifts;
    }
    case 502: {
        auto orders = makeScreen("TLFJPOrderListVC");
        if (orders)
            ClassRegistry::shared().performOn(*orders, "initWithFromeType:", { Value(0LL) });
        return orders;
    }
    // The module pushes the list itself, so nullptr tells pushSubNavigation to open nothing more.
    // With no target, the null marker keeps the other two arguments in their positions.
    case 503:
        TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushHuaFeiOrderListVCFromNav:pro27:waitPay:",
            { _buildingTarget ? Value(_buildingTarget) : Value(NullMarker {}), Value("我的途洛:订单查询:全部订单"),
                Value(false) });
        return nullptr;
    case 504: {
        auto lottery = makeScreen("TLCaipiaoVC");
        if (lottery) {
            // The address comes from the user defaults; when none is stored as a string, the
            // screen is initialized with an empty one.
            auto url = TLBTool::getNSUserDefaultsValueForKey("CaiPiaoReturnURL");
            ClassRegistry::shared().performOn(*lottery, "initWithURL:title:",
                { Value(url.is_string() ? url.get<std::string>() : std::string()), Value("彩票订单") });
        }
        return lottery;
    }
    // No source is passed to the module here, because pushSubNavigation sets it on the returned
    // screen; pushToWenQianDai, which bypasses that method, passes it directly.
    case 505:
        return TLBCommonTool::sendMessageToPodManagerCanBack(
            "TLFJRPodManager", "podReturnWenQianDaiHomeVCFormSY:Pro27:", { Value(true), Value(NullMarker {}) })
            .object();
    default:
        return getFloor1VC(code);
    }
}

// A null navigation controller means this screen's own. A tag found in neither place is ignored.
void TLFShouYeBaseVC::btnClickTopCell(long long tag)
{
    if (tag == storeLocatorTag) {
        goToShenBianTuLuo();
        return;
    }
    for (auto& [cellTag, code] : topCellPages) {
        if (cellTag == tag) {
            pushSubNavigation(nullptr, code);
            return;
        }
    }
}

// The tags are those TLFShouYeBtnCell puts on its buttons' image views, so both files must change
// together. Tag 1508111728, for example, gives code 407, the coupon centre web page.
void TLFShouYeBaseVC::btnClickBtnCell(long long tag)
{
    for (auto& [cellTag, code] : buttonCellPages) {
        if (cellTag == tag) {
            pushSubNavigation(nullptr, code);
            return;
        }
    }
}

// The count rises before the question is answered, so a cancelled question counts as a use: the
// first tap makes it 1 and asks, the second makes it 2 and opens 109 directly. It lives in this
// object, so a new screen asks again.
void TLFShouYeBaseVC::goToShenBianTuLuo()
{
    ++intLocationCount;
    if (intLocationCount > 1) {
        pushSubNavigation(nullptr, 109);
        return;
    }
    auto alert = std::make_shared<TLCusomAlertView>();
    // Passed weakly, so the alert doesn't keep this screen alive.
    WeakRef<TLCusomAlertViewDelegate> delegate = self<TLFShouYeBaseVC>();
    alert->initWithContentView(nullptr, std::nullopt, "是否需要定位您当前的位置？", false, delegate, "取消",
        std::vector<std::string> { "定位" });
    alert->show();
}

// Both answers open a page: index 1 the nearby stores with location (109), any other index the
// plain store screen (108).
void TLFShouYeBaseVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    pushSubNavigation(nullptr, buttonIndex == locateAlertButton ? 109 : 108);
}

// Clears the session first and redraws last, so that the reloaded table reads the logged-out
// state.
void TLFShouYeBaseVC::LoginOut()
{
    auto protectedSelf = self<TLFShouYeBaseVC>();
    auto user = TLFUserInfo::shared();
    user->setUserStatusWhenLogOut();
    if (user->baseInfo)
        user->baseInfo->isAutoLogin = false;
    TLFNetCookie::cleanCookie();
    TLBTool::removeNSUserDefaultsDataForKey("LDN");
    TLBTool::removeNSUserDefaultsDataForKey("HOME_XCTJ_ID");
    ClassRegistry::shared().perform("TLFZXKFPodManager", "loginOffEmAccount", {});
    TLBAppInfo::shared()->isLoginStateChanged = true;
    if (auto remembered = TLSqlite::queryUserLoginData()) {
        // Gives an empty string for a key that is missing or not a string, so an incomplete record
        // fails the check below and is left untouched.
        auto text = [&](const char* key) {
            auto found = remembered->find(key);
            return found != remembered->end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        if (!text("username").empty() && !text("userpwd").empty()) {
            // A login through a social or payment account is forgotten whole; a password login keeps its name.
            if (text("ThirdLogin") == "YES")
                TLSqlite::deleteUserLoginTableEx();
            else
                TLSqlite::updateUserLoginData(text("username"), "", "NO");
        }
    }
    reloadTable();
    scrollTableToTop();
    appDelegateCall("updateShoppingCartNumber");
}

// Code 1 is no page: it is below 100, so pushToMyTulosVC on this class returns before storing
// anything. The parameter has no navigation controller either, which is what makes the delegate
// bring the account tab forward.
void TLFShouYeBaseVC::loginSuccessAndWillDismiss()
{
    if (toMyTuloVCType > 0) {
        auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
        parameter->jumpToMyTuloVCType = 1;
        appDelegateCall("pushToMyTulosVC:", { Value(parameter) });
    }
    toMyTuloVCType = 0;
}

// Forgets the jump, so that a later login unrelated to it doesn't switch to the account tab.
void TLFShouYeBaseVC::noLoginAndCancel() { toMyTuloVCType = 0; }

// With currentNav empty, a later pushToWenQianDai uses this screen's own navigation controller.
void TLFShouYeBaseVC::backNoJump() { currentNav.reset(); }

// Opens the wallet home where the last page went. The pending source is consumed here even if the
// module returns no screen.
void TLFShouYeBaseVC::pushToWenQianDai()
{
    auto protectedSelf = self<TLFShouYeBaseVC>();
    isComeFromInSide = true;
    Value source(defaultPageSource);
    if (!strComeProper27.empty()) {
        source = Value(strComeProper27);
        strComeProper27.clear();
    }
    auto wallet = TLBCommonTool::sendMessageToPodManagerCanBack(
        "TLFJRPodManager", "podReturnWenQianDaiHomeVCFormSY:Pro27:", { Value(true), source })
                      .objectAs<UIViewController>();
    // currentNav is weak and may have expired since the last page; this screen's own controller
    // then takes over. It is reset so that the remembered target serves one opening only.
    auto target = currentNav.lock();
    currentNav.reset();
    if (!target)
        target = navigationController();
    if (wallet && target)
        target->pushViewController(wallet, false);
}
