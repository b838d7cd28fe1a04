/*
 * Maps the addresses of store web pages to screens of the app. parseUrl turns an address on a
 * known page host into a page name, and arySeparated takes the dash-separated arguments behind
 * that name. openInApp then serves links met inside the app and openFromOtherApp those from
 * outside, by partly different rules for the same name; both try the shared tables before their
 * chain of names. Mind the results: schemeUrl answers true when no page took the address,
 * handleScheme when one did. schemeUrl also remembers its controller, on which searchModuleFinish
 * later pushes the search results.
 */
#include "src/shell/TLFSchemeData.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLCsessionManager.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLAppDelegate.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/URLText.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <map>

using ShellSupport::make;
using ShellSupport::perform;
using ShellSupport::performOn;

namespace {

// The app's own URL scheme, lower-cased as the URL parser gives schemes: the links other apps open the app with.
constexpr const char* schemeDataAppScheme = "tuloeshop";

constexpr const char* financeManager = "TLFJRPodManager";
constexpr long long firstPublishSkipType = 1001;
// These 300 seconds are the 5 minutes named in the reminder text of wapJumpLogicWithUrl; the two
// must change together.
constexpr double firstPublishLeadSeconds = 300;

// Account pages by page name; a page without a code opens nothing once logged in.
const std::map<std::string, std::optional<long long>, std::less<>>& accountPages()
{
    // Names may hold a slash, since parseUrl keeps everything after the first character:
    // "/topayorder/order2.html" gives "topayorder/order2". The code of "my_collect" applies to
    // links from other apps; openInApp picks its own from the argument.
    static const std::map<std::string, std::optional<long long>, std::less<>> pages = {
        { "visit_history", 105 },
        { "gift_order_received", 501 },
        { "balance_account", 301 },
        { "my_coupons", 302 },
        { "my_subscribe", 402 },
        { "news_center", 103 },
        { "my_appraiseorder", 203 },
        { "topayorder/order2", 201 },
        { "topayorder/order3", 202 },
        { "my_order", 205 },
        { "trans_page", 204 },
        { "my_pointschange", 306 },
        { "topayorder/order8", std::nullopt },
        { "my_collect", 106 },
    };
    return pages;
}

// The finance sub-keys and their selectors (without the trailing "Pro27:").
const std::map<std::string, std::string, std::less<>>& financeSubKeys()
{
    // With "Pro27:" added, "licai" becomes "podPushJRLiCaiVCFromNav:Pro27:". Each finished
    // selector takes two arguments, and the callers send the screen and an empty value.
    static const std::map<std::string, std::string, std::less<>> keys = {
        { "index", "podPushJRHomeVCFromNav:" },
        { "licai", "podPushJRLiCaiVCFromNav:" },
        { "qianhe", "podPushQianHeHomeVCFromNav:" },
        { "crowdfund", "podPushZhongChouHomeVCFormNav:" },
        { "mycenter", "podPushJRMineVCFromNav:" },
        { "reservation", "podPushJRBookVCFromNav:" },
        { "duobao", "podPushToJROneWinningHomeVC:" },
    };
    return keys;
}

// Every page name the table knows.
const std::vector<std::string>& pageNames()
{
    // Account pages are added from their table, but every other name is listed by hand. A new row
    // in keyedScreens or plainScreens, or a new branch, needs its name here too, or isSchemeUrl
    // denies a page that openInApp would open.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = { "index", "search", "licai_p2p_list", "licai_gs_list", "licai_bill_list",
            "licai_xinshou_list", "my_tulo", "groupon_detail", "groupon", "category", "rushbuy_detail", "rushbuy",
            "product", "gift_product", "vipchannel", "best_tulo", "bill_detail", "qianhe_detail", "gs_detail",
            "p2p_survey", "shop", "recharge", "flow_recharge", "game_recharge", "film", "film_detail", "finance",
            "finance_reservation", "wenqiandai", "shopping_cart", "login", "duobao_cashierdesk", "duobao_ordertrace" };
        for (const auto& [name, ignored] : accountPages())
            all.push_back(name);
        return all;
    }();
    return names;
}

// Screens of the table that take one argument under one key, by page name: the in-app dictionary key and the
// property the other-app entry sets.
struct KeyedScreen {
    const char* className;
    const char* key;
    const char* property;
};
const std::map<std::string, KeyedScreen, std::less<>>& keyedScreens()
{
    // The in-app way puts the argument under the key in a dictionary for
    // "schemeData:dataWithURL:"; the other-app way sets the property on the screen itself. In each
    // row the two names are equal, but they are read independently.
    static const std::map<std::string, KeyedScreen, std::less<>> screens = {
        { "groupon_detail", { "TLGroupDetailVC1405", "salePromoItemId", "salePromoItemId" } },
        { "rushbuy_detail", { "TLFQGDetailVC", "strRushBuyId", "strRushBuyId" } },
        { "bill_detail", { "TLFPJXiangQingVC", "strPackageNo", "strPackageNo" } },
        { "gs_detail", { "TLFGuShouGaiShuVC", "strPackageNo", "strPackageNo" } },
        { "p2p_survey", { "TLFP2PGaiShuVC", "strPackageNo", "strPackageNo" } },
    };
    return screens;
}

// Screens opened without arguments, by page name.
const std::map<std::string, const char*, std::less<>>& plainScreens()
{
    static const std::map<std::string, const char*, std::less<>> screens = {
        { "groupon", "TLFTGShouYeVC" },
        { "rushbuy", "TLFQGSYTabBarVC" },
        { "vipchannel", "TL_ZPH_ViewController" },
        { "film", "TLMovieTabBarC" },
    };
    return screens;
}

// The goods number of the goods link the app shares and keeps in its browsing history, "/product/GOODSNO.html";
// nothing for any other path.
std::optional<std::string> shareLinkGoodsNo(std::string_view path)
{
    constexpr std::string_view prefix = "/product/";
    constexpr std::string_view page = ".html";
    // The strict length test demands at least one character between the two parts and keeps the
    // subtraction below from wrapping: "/product/.html" has exactly 9 + 5 characters and is
    // refused.
    if (!path.starts_with(prefix) || !path.ends_with(page) || path.size() <= prefix.size() + page.size())
        return std::nullopt;
    auto goodsNo = path.substr(prefix.size(), path.size() - prefix.size() - page.size());
    // "/product/123.html" gives "123". A further slash or a dash belongs to another form of
    // address, which is left to the general rule in parseUrl.
    if (goodsNo.find_first_of("/-") != std::string_view::npos)
        return std::nullopt;
    return std::string(goodsNo);
}

// A missing piece reads as an empty text, so callers may ask for any index without checking the
// count.
std::string schemeArgument(const std::vector<std::string>& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index] : std::string();
}

// A null object becomes an empty value instead of a value that holds a null object.
Value schemeObject(const Ref<NSObject>& object) { return object ? Value(object) : Value(); }

std::string schemeTextArgument(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

Ref<NSObject> schemeObjectArgument(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].object() : nullptr;
}

// Null when there is no application object or its delegate is of another class; callers then skip
// the step.
Ref<TLAppDelegate> schemeAppDelegate()
{
    auto application = UIApplication::sharedApplication();
    return application ? std::dynamic_pointer_cast<TLAppDelegate>(application->delegate()) : nullptr;
}

// An account page through the account area's jump; a parameter without a code opens nothing there.
void openAccountPage(const Ref<UINavigationController>& navigation, std::optional<long long> code)
{
    // The account area takes its input as one object filled by key: the navigation controller and,
    // if known, the page code. Without a code the type stays unset, but the jump is still made.
    auto parameter = make("TLMJumpToMyTuloParam");
    if (!parameter)
        return;
    NamedSetters::setKey(*parameter, "nav", schemeObject(navigation));
    if (code)
        NamedSetters::setKey(*parameter, "jumpToMyTuloVCType", Value(*code));
    perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
}

void sendToFinance(const std::string& selector, Values arguments)
{
    TLBCommonTool::sendMessageToPodManager(financeManager, selector, std::move(arguments));
}

// A screen made by class name and pushed after the keys are set; nothing for an unknown class.
void pushDirect(
    const char* className, const std::vector<std::pair<const char*, Value>>& keys, const Ref<NSObject>& controller)
{
    // The cast also gives null for a class that is no view controller, so only real screens get
    // keys and are pushed.
    auto screen = dynamicCast<UIViewController>(make(className));
    if (!screen)
        return;
    NamedSetters::setKeys(*screen, keys);
    TLFSchemeData::pushViewController(controller, screen);
}

// The first "/" of the path dropped; "" for an empty path.
std::string withoutFirstCharacter(const std::string& text) { return text.empty() ? text : text.substr(1); }

}

// By name, an argument that is missing or of the wrong type becomes an empty text, an empty value
// or null instead of an error, and the methods then take their usual path for empty input.
TULO_REGISTER_CLASS(TLFSchemeData, TULO_SHARED([] { return TLFSchemeData::shareInstance(); }),
    TULO_METHOD("parseHost:",
        [](TLFSchemeData& self, const Values& arguments) {
            return Value(self.parseHost(schemeTextArgument(arguments, 0)));
        }),
    TULO_METHOD("parseUrl:",
        [](TLFSchemeData& self, const Values& arguments) {
            auto name = self.parseUrl(schemeTextArgument(arguments, 0));
            return name ? Value(*name) : Value();
        }),
    TULO_METHOD("arySeparated:className:",
        [](TLFSchemeData& self, const Values& arguments) {
            auto pieces = self.arySeparated(schemeTextArgument(arguments, 0), schemeTextArgument(arguments, 1));
            return pieces ? Value(Json(*pieces)) : Value();
        }),
    TULO_METHOD("isSchemeUrl:",
        [](TLFSchemeData& self, const Values& arguments) {
            return Value(self.isSchemeUrl(schemeTextArgument(arguments, 0)));
        }),
    TULO_METHOD("schemeUrl:schemeData:controller:",
        [](TLFSchemeData& self, const Values& arguments) {
            auto data = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
            return Value(self.schemeUrl(schemeTextArgument(arguments, 0), data, schemeObjectArgument(arguments, 2)));
        }),
    TULO_METHOD("handleScheme:",
        [](TLFSchemeData& self, const Values& arguments) {
            return Value(self.handleScheme(schemeTextArgument(arguments, 0)));
        }),
    TULO_METHOD("wapJumpLogicWithUrl:dic:byPushVC:",
        [](TLFSchemeData& self, const Values& arguments) {
            auto dic = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
            auto screen = dynamicCast<UIViewController>(schemeObjectArgument(arguments, 2));
            return Value(self.wapJumpLogicWithUrl(schemeTextArgument(arguments, 0), dic, screen));
        }),
    TULO_METHOD("pushViewController:dataScheme:dataConter:controller:",
        [](TLFSchemeData&, const Values& arguments) {
            TLFSchemeData::pushViewController(schemeTextArgument(arguments, 0),
                arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json(),
                arguments.size() > 2 ? arguments[2].jsonOr(Json()) : Json(), schemeObjectArgument(arguments, 3));
            return Value();
        }),
    TULO_METHOD("searchModuleFinish:keyword:withCatId:searchGoodsType:",
        [](TLFSchemeData& self, const Values& arguments) {
            // A missing type counts as 0, the ordinary goods search.
            auto* type = arguments.size() > 3 ? arguments[3].json() : nullptr;
            self.searchModuleFinish(schemeObjectArgument(arguments, 0), schemeTextArgument(arguments, 1),
                arguments.size() > 2 ? arguments[2] : Value(), type ? JsonDescription::longLongValue(*type) : 0);
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:",
        [](TLFSchemeData& self, const Values& arguments) {
            self.searchModuleCancel(schemeObjectArgument(arguments, 0));
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFSchemeData& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

Ref<TLFSchemeData> TLFSchemeData::shareInstance()
{
    // One instance lives as long as the process, so the remembered controller is shared: the
    // latest schemeUrl call decides it.
    static const Ref<TLFSchemeData> instance = std::make_shared<TLFSchemeData>();
    return instance;
}

bool TLFSchemeData::parseHost(const std::string& host) const
{
    // Refused before the loop, since a setting whose address has an empty host would otherwise
    // match.
    if (host.empty())
        return false;
    static constexpr const char* pageHostSettings[] = { "TLFSchemeData.host.main.production",
        "TLFSchemeData.host.main.preRelease", "TLFSchemeData.host.main.test", "TLFSchemeData.host.product.production",
        "TLFSchemeData.host.product.test", "TLFSchemeData.host.groupBuy.production", "TLFSchemeData.host.groupBuy.test",
        "TLFSchemeData.host.rushBuy.production", "TLFSchemeData.host.rushBuy.test",
        "TLFSchemeData.host.finance.production", "TLFSchemeData.host.finance.test",
        "TLFSchemeData.host.virtual.production", "TLFSchemeData.host.virtual.test",
        "TLFSchemeData.host.user.production", "TLFSchemeData.host.user.test" };
    auto bundle = NSBundle::mainBundle();
    for (const auto* name : pageHostSettings) {
        // Each setting holds a whole address of which only the host is compared, letter for
        // letter. Settings that are absent, no text or not splittable are passed over.
        auto value = bundle->setting(name);
        auto parts = value.is_string() ? URLText::split(value.get<std::string>()) : std::nullopt;
        if (parts && parts->host == host)
            return true;
    }
    return false;
}

std::optional<std::string> TLFSchemeData::parseUrl(const std::string& URL) const
{
    // A store page is one the web view fetches over http or https from a page host, or a link to the app naming one
    // (another app opens it by the app's own scheme), as the fetch reads the address; the host as written names the
    // page host in its own letter case too.
    auto parts = ParsedURL::parse(URL);
    // The address is read by two parsers, and both must find the same host once the written one is
    // lower-cased. If they disagree, the address names no page.
    auto written = URLText::split(URL);
    if (!parts || !(parts->isHTTP() || parts->scheme == schemeDataAppScheme) || !written
        || Text::lowercase(written->host) != parts->host || !parseHost(written->host))
        return std::nullopt;
    // If the escapes cannot be decoded, the path is used as it was received.
    auto path = Text::percentUnescape(parts->path).value_or(parts->path);
    if (path.empty())
        return std::nullopt;
    std::string name;
    // Must come first: by the rule without a dash, "/product/123.html" would give the name
    // "product/123", which no table knows.
    if (shareLinkGoodsNo(path)) {
        name = "product";
    } else if (auto dash = path.find('-'); dash == std::string::npos) {
        // Without a dash the name lies between the first character and the last five:
        // "/index.html" has 11 characters, and the 5 from index 1 are "index". The minimum of 6
        // keeps the subtraction from wrapping.
        if (path.find(".html") == std::string::npos || path.size() < 6)
            return std::nullopt;
        name = path.substr(1, path.size() - 6);
    } else {
        // With a dash the name ends at the first one: "/gift_product-1-2-3.html" gives
        // "gift_product". The ending ".html" is not asked for here but in arySeparated, so such a
        // name can come without arguments.
        name = withoutFirstCharacter(path.substr(0, dash));
    }
    // Reached with nothing left by "/.html" or by a path that starts with "/-".
    if (name.empty())
        return std::nullopt;
    return name;
}

std::optional<std::vector<std::string>> TLFSchemeData::arySeparated(
    const std::string& URL, const std::string& className) const
{
    // Only the path counts: the page name or ".html" elsewhere in the text (a query, a fragment) says nothing.
    auto parts = ParsedURL::parse(URL);
    if (!parts || className.empty())
        return std::nullopt;
    auto path = Text::percentUnescape(parts->path).value_or(parts->path);
    // The goods link the app shares names the goods alone: its page picks the SKU.
    if (auto goodsNo = className == "product" ? shareLinkGoodsNo(path) : std::nullopt)
        return std::vector<std::string> { *goodsNo, std::string() };
    auto nameAt = path.find(className);
    auto htmlAt = path.find(".html");
    if (nameAt == std::string::npos || htmlAt == std::string::npos)
        return std::nullopt;
    // Skips the name and the dash behind it. In "/groupon_detail-55.html" the name starts at 1 and
    // has 14 characters, so the arguments start at 16; ".html" is at 18, which leaves "55".
    auto start = nameAt + className.size() + 1;
    // True for a page without arguments: in "/index.html" the start would be 7 while ".html" is at
    // 6. Without this test the length below would wrap around.
    if (htmlAt < start)
        return std::nullopt;
    auto text = path.substr(start, htmlAt - start);
    // A dash with nothing behind it counts as no arguments, not as one empty argument.
    if (text.empty())
        return std::nullopt;
    return Text::componentsSeparatedByString(text, "-");
}

bool TLFSchemeData::isSchemeUrl(const std::string& URL) const
{
    auto name = parseUrl(URL);
    if (!name)
        return false;
    // Only the name is checked, not whether the arguments suffice to open a screen.
    const auto& names = pageNames();
    return std::find(names.begin(), names.end(), *name) != names.end();
}

bool TLFSchemeData::schemeUrl(const std::string& URL, const Json& schemeData, const Ref<NSObject>& controller)
{
    auto protectedSelf = self<TLFSchemeData>();
    // Kept for searchModuleFinish, which hears from the search screen later. It is set even if the
    // address turns out to be no page.
    superViewVC = controller;
    if (schemeData.is_object()) {
        // "cityjson" is a percent-encoded JSON object with the chosen area. It is saved before the
        // address is read, so this happens even when no page opens; text that does not decode or
        // parse to an object is ignored.
        auto city = schemeData.find("cityjson");
        if (city != schemeData.end() && city->is_string()) {
            auto decoded = Text::percentUnescape(city->get<std::string>());
            auto area = decoded ? JsonDescription::parse(*decoded).value_or(Json()) : Json();
            if (area.is_object())
                perform("TLLocationManager", "addressSaveWithDict:isPostNotice:", { Value(area), Value(true) });
        }
    }
    // An address that names no page answers true, as does a name openInApp does not know.
    auto name = parseUrl(URL);
    if (!name)
        return true;
    auto arguments = arySeparated(URL, *name).value_or(std::vector<std::string>());
    // The result is turned round: false says that the app took the address. That includes the
    // cases where openInApp only asked for a login.
    return !openInApp(*name, arguments, schemeData, controller);
}

bool TLFSchemeData::handleScheme(const std::string& URL)
{
    auto protectedSelf = self<TLFSchemeData>();
    // Runs before the address is read, hence also for one that is refused below. The current
    // navigation controller is fetched after it, so that it reflects the state the delegate
    // leaves.
    if (auto delegate = schemeAppDelegate())
        delegate->popCurVC_AllSubVCAndViews();
    auto navigation = TPTabBarManager::share()->curNavController();
    auto name = parseUrl(URL);
    if (!name)
        return false;
    auto arguments = arySeparated(URL, *name).value_or(std::vector<std::string>());
    // "Not handled" (no value) and "handled without success" (false) look the same to the caller.
    return openFromOtherApp(*name, arguments, navigation).value_or(false);
}

bool TLFSchemeData::checkLogin(const Ref<NSObject>& currentScreen)
{
    if (TLFUserInfo::shared()->isLoggedIn())
        return true;
    // The block passed here is empty, so it does not open the wanted page after the login. Callers
    // must stop when this method answers false.
    TLFLoginTool::toLoginVCWithCurrentVC(currentScreen, self<TLFSchemeData>(), Json(), [] {});
    return false;
}

bool TLFSchemeData::openInApp(const std::string& name, const std::vector<std::string>& arguments,
    const Json& schemeData, const Ref<NSObject>& controller)
{
    // The controller may be a navigation controller or a screen. Both forms are worked out once,
    // because account pages want the navigation controller and most finance calls the screen.
    auto navigation = getUINavigationController(controller);
    auto screen = getUIViewController(controller);
    auto argument = [&](size_t index) { return schemeArgument(arguments, index); };
    // Anything but an object becomes null, which later reaches the screen as an empty value.
    auto dataConter = schemeData.is_object() ? schemeData : Json();

    if (auto keyed = keyedScreens().find(name); keyed != keyedScreens().end()) {
        // Without an argument the data stays null, and the screen is pushed without its data call.
        auto data = arguments.empty() ? Json() : Json { { keyed->second.key, argument(0) } };
        pushViewController(keyed->second.className, data, dataConter, controller);
        return true;
    }
    if (auto plain = plainScreens().find(name); plain != plainScreens().end()) {
        // The null data makes pushViewController leave out the data call, so dataConter does not
        // reach these screens either.
        pushViewController(plain->second, Json(), dataConter, controller);
        return true;
    }
    if (auto page = accountPages().find(name); page != accountPages().end()) {
        // A page that needs a login counts as handled although only the login screen was asked
        // for; openFromOtherApp answers false in the same case.
        if (!checkLogin(controller))
            return true;
        auto code = page->second;
        // "/my_collect-0.html" gives 106 and "/my_collect-1.html" gives 107. With no argument or
        // another one there is no code, and the account area gets no page type.
        if (name == "my_collect")
            code = argument(0) == "0" ? std::optional<long long>(106)
                : argument(0) == "1"  ? std::optional<long long>(107)
                                      : std::nullopt;
        openAccountPage(navigation, code);
        return true;
    }
    if (name == "index") {
        pushTLHome(controller);
    } else if (name == "search") {
        // Just "/search-oversea.html" opens the search here. Other search addresses open nothing
        // but still count as handled.
        if (argument(0) == "oversea")
            pushTLSearch(controller);
    } else if (name.starts_with("licai_") && name.ends_with("_list")) {
        // The pattern accepts every name of this shape, not only those listed in pageNames. Which
        // list opens depends on the arguments, not on the name.
        pushLicai_xx_list(arguments, controller);
    } else if (name == "my_tulo") {
        if (checkLogin(controller))
            openAccountPage(navigation, ShellSupport::accountTabPageCode);
    } else if (name == "category") {
        // Without an argument nothing opens, yet the address counts as handled. The
        // "qianhe_detail", "film_detail" and two "duobao_" branches do the same.
        if (!arguments.empty())
            pushCategory(controller, argument(0));
    } else if (name == "product" || name == "gift_product") {
        Json data;
        // With fewer than two pieces the goods screen opens without data. A shared goods link
        // passes the test, because arySeparated adds an empty SKU: "123" and "".
        if (arguments.size() >= 2) {
            data = { { "productId", argument(0) }, { "currentSkuId", argument(1) } };
            if (name == "gift_product" && arguments.size() > 2)
                data["strModelId"] = argument(2);
        }
        pushViewController("TLFPTGoodsDetailController", data, dataConter, controller);
    } else if (name == "best_tulo") {
        pushBest_tulo(controller);
    } else if (name == "qianhe_detail") {
        if (!arguments.empty())
            sendToFinance("podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
                { schemeObject(screen), Value(), Value(argument(0)), Value(argument(1)), Value() });
    } else if (name == "shop") {
        auto data = arguments.empty() ? Json() : Json { { "merchantId", argument(0) } };
        pushViewController("TLDPHomeVC", data, dataConter, controller);
    } else if (name == "recharge" || name == "flow_recharge" || name == "game_recharge") {
        // The last case needs no test of its own, since the condition above admits only these
        // three names.
        auto jumpType = name == "recharge" ? "0" : name == "flow_recharge" ? "1" : "2";
        TLBCommonTool::sendMessageToPodManager("TLMMCManager",
            "pushMobileChargeVCFromNav:pro27:jumpType:", { schemeObject(navigation), Value(), Value(jumpType) });
    } else if (name == "film_detail") {
        if (!arguments.empty())
            pushDirect("TLMovieDetailVC",
                { { "firmId", Value(argument(0)) }, { "fromVc", Value(2) }, { "fromWap", Value(true) } }, controller);
    } else if (name == "finance") {
        // "/finance-licai.html" finds the sub-key "licai". A missing or unknown sub-key sends
        // nothing.
        if (auto subKey = financeSubKeys().find(argument(0)); subKey != financeSubKeys().end())
            sendToFinance(subKey->second + "Pro27:", { schemeObject(screen), Value() });
    } else if (name == "finance_reservation") {
        sendToFinance("podPushJRBookVCFromNav:Pro27:", { schemeObject(screen), Value() });
    } else if (name == "wenqiandai") {
        // The finance module asks for the login itself.
        sendToFinance("pushToMyTulosWenQianDai:prop27:", { schemeObject(screen), Value() });
    } else if (name == "shopping_cart") {
        VCJump::toNewGouWuCheVCFromNav(navigation, Value());
    } else if (name == "login") {
        if (!TLFUserInfo::shared()->isLoggedIn())
            checkLogin(controller);
    } else if (name == "duobao_cashierdesk") {
        if (!arguments.empty())
            sendToFinance("podPushCheckStandWithVc:orderId:orderType:",
                { schemeObject(screen), Value(argument(0)), Value(argument(1)) });
    } else if (name == "duobao_ordertrace") {
        if (!arguments.empty())
            sendToFinance("podPushOneSnatchLogisticsFormNav:orderID:enumType:Pro27:",
                { schemeObject(screen), Value(argument(0)), Value(1), Value() });
    } else {
        // The only way to answer false: a name that neither the tables nor the chain know, which
        // schemeUrl turns into true.
        return false;
    }
    return true;
}

std::optional<bool> TLFSchemeData::openFromOtherApp(
    const std::string& name, const std::vector<std::string>& arguments, const Ref<UINavigationController>& navigation)
{
    // Without a navigation controller there is no screen either; the finance calls then get an
    // empty value in its place.
    auto screen = navigation ? navigation->topViewController() : nullptr;
    auto argument = [&](size_t index) { return schemeArgument(arguments, index); };
    Ref<NSObject> controller = navigation;

    if (auto keyed = keyedScreens().find(name); keyed != keyedScreens().end()) {
        // The property is set in any case, to an empty text if the argument is missing, whereas
        // openInApp then leaves out the data.
        pushDirect(keyed->second.className, { { keyed->second.property, Value(argument(0)) } }, controller);
        return true;
    }
    if (auto plain = plainScreens().find(name); plain != plainScreens().end()) {
        pushDirect(plain->second, {}, controller);
        return true;
    }
    if (auto page = accountPages().find(name); page != accountPages().end()) {
        // The page was not opened, so the address counts as not handled even though the login
        // screen was asked for.
        if (!checkLogin(controller))
            return false;
        // Uses the code of the table as it stands; the argument of "my_collect" plays no part
        // here.
        openAccountPage(navigation, page->second);
        return true;
    }
    if (name == "index") {
        VCJump::toHomeVCWithType(0, Value(), Value());
    } else if (name.starts_with("licai_") && name.ends_with("_list")) {
        pushLicai_xx_list(arguments, controller);
    } else if (name == "my_tulo") {
        if (!checkLogin(controller))
            return false;
        openAccountPage(navigation, ShellSupport::accountTabPageCode);
    } else if (name == "category") {
        if (!arguments.empty())
            pushCategory(controller, argument(0));
    } else if (name == "product" || name == "gift_product") {
        GoodsPageLink link;
        // Goods number and SKU are set only as a pair. The shared goods link fits, as its second
        // piece is there but empty.
        if (arguments.size() >= 2) {
            link.goodsNo = argument(0);
            link.skuId = argument(1);
        }
        if (name == "gift_product")
            link.strModelId = argument(2);
        // This variable hides the outer one of the same name: it is the new goods page, not the
        // current screen. If no page can be made, nothing is pushed.
        if (auto screen = GoodsPage::make(link))
            pushViewController(controller, screen);
    } else if (name == "best_tulo") {
        pushBest_tulo(controller);
    } else if (name == "qianhe_detail") {
        if (!arguments.empty())
            sendToFinance("podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
                { schemeObject(screen), Value(), Value(argument(0)), Value(argument(1)), Value() });
    } else if (name == "shop") {
        auto shop = dynamicCast<UIViewController>(make("TLDPHomeVC"));
        if (shop) {
            // The merchant id is the second piece of the address, or an empty text when there are
            // fewer than two; openInApp reads the first piece.
            performOn(shop, "initWithMerchantId:", { Value(arguments.size() >= 2 ? argument(1) : std::string()) });
            pushViewController(controller, shop);
        }
    } else if (name == "recharge") {
        pushDirect("TLFMobileChargeVC", {}, controller);
    } else if (name == "film_detail") {
        // Opens the film tab screen without the film number; openInApp opens the detail screen
        // instead.
        pushDirect("TLMovieTabBarC", {}, controller);
    } else if (name == "finance") {
        auto subKey = financeSubKeys().find(argument(0));
        // "duobao" is left out for links from other apps: like an unknown sub-key it sends
        // nothing, and the address still counts as handled.
        if (subKey != financeSubKeys().end() && subKey->first != "duobao")
            sendToFinance(subKey->second + "Pro27:", { schemeObject(screen), Value() });
    } else if (name == "finance_reservation") {
        // The booking screen opens, yet the URL counts as not handled.
        if (!arguments.empty())
            sendToFinance("podPushJRBookVCFromNav:Pro27:", { schemeObject(screen), Value() });
        return false;
    } else if (name == "wenqiandai") {
        // Here the page goes through the account area, so the login is checked first; openInApp
        // hands it to the finance module without a check.
        if (!checkLogin(controller))
            return false;
        openAccountPage(navigation, 505);
    } else if (name == "shopping_cart") {
        VCJump::toNewGouWuCheVCFromNav(navigation, Value());
    } else if (name == "login") {
        if (!TLFUserInfo::shared()->isLoggedIn())
            checkLogin(controller);
    } else {
        // "search", "flow_recharge", "game_recharge", "duobao_cashierdesk", "duobao_ordertrace" and names outside
        // the table are not handled from other apps.
        return std::nullopt;
    }
    return true;
}

// Tries three cases in a fixed order: a page that wants a login, a reminder for a first sale, and
// a change of the cart. The first that applies ends the method with false; true means that none
// did.
bool TLFSchemeData::wapJumpLogicWithUrl(const std::string& URL, const Json& dic, const Ref<UIViewController>& byPushVC)
{
    auto protectedSelf = self<TLFSchemeData>();
    bool hasConfirm = false;
    bool hasUserId = false;
    if (!URL.empty()) {
        // One of the two cookies is enough to skip the login case below. An empty address has no
        // cookies to look up, so both flags stay false.
        for (const auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(URL)) {
            hasConfirm = hasConfirm || cookie->name() == "DYN_USER_CONFIRM";
            hasUserId = hasUserId || cookie->name() == "DNY_USER_ID";
        }
    }
    // A value that is no text is turned into its description, so a flag need not arrive as a text.
    // A missing key gives no value, which differs from an empty text.
    auto text = [&](const char* key) -> std::optional<std::string> {
        if (!dic.is_object())
            return std::nullopt;
        auto found = dic.find(key);
        if (found == dic.end())
            return std::nullopt;
        return found->is_string() ? found->get<std::string>() : JsonDescription::describe(*found);
    };
    // A value with broken escapes is used as received instead of being lost.
    auto decoded = [](const std::string& value) { return Text::percentUnescape(value).value_or(value); };

    // The key is tested before it is read, because operator[] on a const JSON object requires the
    // key to exist.
    if (dic.is_object() && dic.contains("nlg") && JsonDescription::longLongValue(dic["nlg"]) == 1 && !hasConfirm
        && !hasUserId) {
        if (TLFUserInfo::shared()->isLoggedIn()) {
            // A logged-in user whose session has expired gets neither a reload nor a login screen
            // here, and the answer is still false.
            if (TLCsessionManager::sharedManager()->isNotExpired()) {
                if (byPushVC)
                    byPushVC->performSelector("reloadWebViewForURLReq:", { Value(URL) });
            }
        } else {
            TLFLoginTool::toLoginVCWithCurrentVC(byPushVC, byPushVC, Json(), [] {});
        }
        return false;
    }
    // Start time and id must both be present, which is what allows them to be dereferenced below.
    // The goods name may be missing; the message then shows empty quotes.
    if (text("publisRremind") == "1" && text("startTime") && text("firstPublishId")) {
        auto body = "您设置过首发提醒的 \"" + decoded(text("skuName").value_or(""))
            + "\" 还有5分钟就要开始啦！赶快去购买吧！";
        // The start time is decoded like the goods name, while the id goes on as received.
        perform("TLLocalNotificationLogic", "addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:startDate:",
            { Value(firstPublishSkipType), Value(body), Value(*text("firstPublishId")), Value(firstPublishLeadSeconds),
                Value(decoded(*text("startTime"))) });
        return false;
    }
    // The words may stand anywhere in the address, in the query too. Without "shopnum" the
    // delegate is given a null number.
    if (URL.find("shopping_cart") != std::string::npos) {
        if (auto delegate = schemeAppDelegate())
            delegate->setBadgeNumber(dic.is_object() && dic.contains("shopnum") ? dic["shopnum"] : Json());
        return false;
    }
    return true;
}

Ref<UINavigationController> TLFSchemeData::getUINavigationController(const Ref<NSObject>& controller)
{
    // The order of the casts matters: a navigation controller is itself a view controller, and the
    // second cast would ask it for the controller that contains it.
    if (auto navigation = dynamicCast<UINavigationController>(controller))
        return navigation;
    if (auto screen = dynamicCast<UIViewController>(controller))
        return screen->navigationController();
    return nullptr;
}

Ref<UIViewController> TLFSchemeData::getUIViewController(const Ref<NSObject>& controller)
{
    // Again the navigation controller is tested first; otherwise it would be returned itself
    // instead of the screen on top of it.
    if (auto navigation = dynamicCast<UINavigationController>(controller))
        return navigation->topViewController();
    return dynamicCast<UIViewController>(controller);
}

void TLFSchemeData::pushViewController(const Ref<NSObject>& controller, const Ref<UIViewController>& nextController)
{
    auto navigation = getUINavigationController(controller);
    // Without a navigation controller or a next screen nothing happens, so callers need not test
    // for either.
    if (navigation && nextController)
        navigation->pushViewController(nextController, true);
}

void TLFSchemeData::pushViewController(
    const std::string& className, const Json& dataScheme, const Json& dataConter, const Ref<NSObject>& controller)
{
    auto screen = dynamicCast<UIViewController>(make(className));
    if (!screen)
        return;
    // The data is handed over before the push, so the screen has it before it is shown. Null data
    // means no call at all, even if dataConter holds something.
    if (!dataScheme.is_null())
        screen->performSelector(
            "schemeData:dataWithURL:", { Value(dataScheme), dataConter.is_null() ? Value() : Value(dataConter) });
    pushViewController(controller, screen);
}

void TLFSchemeData::pushTLHome(const Ref<NSObject>& controller)
{
    openAccountPage(getUINavigationController(controller), ShellSupport::accountTabPageCode);
}

void TLFSchemeData::pushTLSearch(const Ref<NSObject>& controller)
{
    auto search = dynamicCast<UIViewController>(make("TLSearchModuleVC"));
    if (!search)
        return;
    // The selector is sent to an object that already exists, to set it up; its result is not used.
    search->performSelector("initWithFromHaiWaiGou:isFromTableBar:", { Value(1), Value(false) });
    // As the delegate, this object hears the outcome through searchModuleFinish or
    // searchModuleCancel.
    NamedSetters::setKey(*search, "delegate", Value(self<TLFSchemeData>()));
    pushViewController(controller, search);
}

void TLFSchemeData::pushLicai_xx_list(const std::vector<std::string>& arguments, const Ref<NSObject>& controller)
{
    // Both pieces are needed: "/licai_p2p_list-1-2.html" sends package type "1" and vip type "2".
    // With fewer nothing opens, though the callers still report the address as handled.
    if (arguments.size() < 2)
        return;
    sendToFinance("podPushJRVipListVCFromNav:Pro27:packageType:vipType:",
        { schemeObject(getUIViewController(controller)), Value(), Value(arguments[0]), Value(arguments[1]) });
}

void TLFSchemeData::pushCategory(const Ref<NSObject>& controller, const std::string& catId)
{
    auto list = dynamicCast<UIViewController>(make("TLGoodListVC"));
    if (!list)
        return;
    // Opens the list by category, with an empty keyword and the search flag off.
    // searchModuleFinish fills the same selector the other way round.
    list->performSelector("initWithCatId:keyWord:isFromSearch:", { Value(catId), Value(), Value(false) });
    pushViewController(controller, list);
}

void TLFSchemeData::pushBest_tulo(const Ref<NSObject>& controller)
{
    pushDirect("TLZuiTuLuoVC", { { "isShowFuWuShuoMing", Value(true) }, { "isZuiTuLuo", Value(true) } }, controller);
}

void TLFSchemeData::searchModuleFinish(
    const Ref<NSObject>&, const std::string& keyword, const Value&, long long searchGoodsType)
{
    // 0 is the ordinary search and 1 the overseas one; any other type opens nothing.
    if (searchGoodsType != 0 && searchGoodsType != 1)
        return;
    auto list = dynamicCast<UIViewController>(make("TLGoodListVC"));
    if (!list)
        return;
    if (searchGoodsType == 0) {
        list->performSelector("initWithCatId:keyWord:isFromSearch:", { Value(), Value(keyword), Value(true) });
    } else {
        // The overseas list needs the longer selector with its extra flag, and also the search
        // type set as a property.
        list->performSelector(
            "initWithCatId:keyWord:isFromSearch:isOverseas:", { Value(), Value(keyword), Value(true), Value(true) });
        NamedSetters::setKey(*list, "searchGoodsType", Value(1));
    }
    // The results go on the controller remembered by the latest schemeUrl call, not on the search
    // screen that reports them.
    pushViewController(superViewVC, list);
}

void TLFSchemeData::searchModuleCancel(const Ref<NSObject>& search)
{
    // Here the search screen itself is the starting point; if it is in no navigation controller,
    // there is nothing to pop.
    auto navigation = getUINavigationController(search);
    if (navigation)
        navigation->popViewControllerAnimated(false);
}
