#include "src/shell/TLFJumpOperation.h"

#include "src/shell/JumpSupport.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLHomeJumpType.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/network/TLCsessionManager.h"

#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

using JumpSupport::nonEmptyText;
using JumpSupport::valueFor;

namespace {

constexpr const char* webFinanceManager = "TLFJRPodManager";

Value webScreenValue(const Ref<UIViewController>& screen) { return screen ? Value(screen) : Value(); }

Value webNavigationValue(const Ref<UIViewController>& screen)
{
    auto navigation = screen ? screen->navigationController() : nullptr;
    return navigation ? Value(navigation) : Value();
}

// The web page screen's title, as the page named it.
std::string webScreenTitle(const Ref<UIViewController>& screen)
{
    if (!screen)
        return {};
    if (screen->respondsToSelector("title")) {
        auto answer = screen->performSelector("title", {});
        if (auto* title = answer.json(); title && title->is_string())
            return title->get<std::string>();
    }
    return screen->title;
}

// The query's value as it came; nothing when absent.
Value queryValue(const Json& query, const char* key)
{
    auto value = valueFor(query, key);
    return value.is_null() ? Value() : Value(value);
}

bool isNonEmptyDictionary(const Json& value) { return value.is_object() && !value.empty(); }

// Saves the page's preferred delivery area.
void saveDeliveryArea(const Json& query)
{
    auto area = valueFor(query, "cityjson");
    if (!area.is_string())
        return;
    auto dictionary = JsonDescription::parse(JumpSupport::percentDecoded(area.get<std::string>())).value_or(Json());
    if (!dictionary.is_object())
        return;
    ShellSupport::perform("TLLocationManager", "addressSaveWithDict:isPostNotice:", { Value(dictionary), Value(true) });
}

// The fill order of a group-buy or rush-buy page: each order field from its query key; absent ones are left out.
Json fillOrderParameters(const Json& query, std::initializer_list<std::pair<const char*, const char*>> fields)
{
    Json parameters = Json::object();
    for (auto& [field, key] : fields) {
        auto value = valueFor(query, key);
        if (!value.is_null())
            parameters[field] = value;
    }
    return parameters;
}

void openFillOrder(const Ref<UINavigationController>& navigation, long long businessType, const Json& parameters)
{
    JumpSupport::openScreen(navigation, "TLFTQFillOrderViewController",
        { { "isFromWap", Value(true) }, { "businessType", Value(businessType) }, { "paramDict", Value(parameters) } });
}

void openSearchPage(const Ref<UINavigationController>& navigation, const Json& query)
{
    auto type = nonEmptyText(query, "type");
    if (!type)
        return;
    if (*type == "1") {
        if (auto keyword = nonEmptyText(query, "keyWord"))
            JumpSupport::openScreen(navigation, "TLGoodListVC", {}, "initWithCatId:keyWord:isFromSearch:",
                { Value(), Value(JumpSupport::percentDecoded(*keyword)), Value(false) });
    } else if (*type == "2") {
        auto keyword = nonEmptyText(query, "keyWord");
        auto category = nonEmptyText(query, "thirdCategoryId");
        if (category)
            JumpSupport::openScreen(navigation, "TLGoodListVC", {}, "initWithCatId:keyWord:isFromSearch:",
                { Value(*category), Value(keyword ? JumpSupport::percentDecoded(*keyword) : std::string()),
                    Value(false) });
    }
}

constexpr const char* cinemaPageNames[]
    = { "film_cinema_detail.html", "film_cinemalist.html", "film_detail.html", "film_list.html" };

// Opens the native screen of the page; false when the URL names none of the pages.
bool openWebPageNatively(const Ref<UIViewController>& screen, const Json& query, const std::string& URL)
{
    auto has = [&](const char* page) { return URL.find(page) != std::string::npos; };
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (has("product_details.html")) {
        JumpSupport::openScreen(navigation, "TLFPTGoodsDetailController",
            { { "goodsNo", queryValue(query, "No") }, { "skuId", queryValue(query, "sId") },
                { "strModelId", queryValue(query, "modelId") }, { "prop27", Value("活动商品列表") },
                { "strActivityId", Value(webScreenTitle(screen)) }, { "isYuShou", Value(has("skuPriceType=5")) } });
    } else if (has("buy_area_detial.html")) {
        JumpSupport::openScreen(navigation, "TLFQGDetailVC",
            { { "strRushBuyId", queryValue(query, "rushBuyItemId") },
                { "activityName", Value(webScreenTitle(screen)) } });
    } else if (has("group_buy_detial.html")) {
        JumpSupport::openScreen(navigation, "TLGroupDetailVC1405",
            { { "salePromoItemId", queryValue(query, "salePromoItem") },
                { "activityName", Value(webScreenTitle(screen)) } });
    } else if (has("dp_detail.html")) {
        JumpSupport::openScreen(
            navigation, "TLDPHomeVC", {}, "initWithMerchantId:", { queryValue(query, "activityId") });
    } else if (has("group_buy_submit.html")) {
        openFillOrder(navigation, 2,
            fillOrderParameters(query,
                { { "skuID", "skuID" }, { "goodsNo", "goodsNo" }, { "salePromoItem", "grouponActivityId" },
                    { "buyCount", "buyCount" }, { "skuPromoPrice", "skuPromoPrice" } }));
    } else if (has("buy_area_submit.html")) {
        auto parameters = fillOrderParameters(query,
            { { "skuID", "skuID" }, { "goodsNo", "goodsNo" }, { "salePromoItem", "rushBuyItemId" },
                { "skuPromoPrice", "skuPromoPrice" } });
        parameters["number"] = "1";
        openFillOrder(navigation, 3, parameters);
    } else if (has("pt_activity.html")) {
        // The page stands for an ordinary activity whatever type its query names.
        Json item = query.is_object() ? query : Json::object();
        item["activityId"] = valueFor(query, "activityId");
        item["activityType"] = "0";
        TLHomeJumpType::jumpTypeWithItemDict(item, screen, std::nullopt);
    } else if (has("activity_discount_list.html")) {
        JumpSupport::openScreen(navigation, "TLZheKouQuanListVC",
            { { "activityId", queryValue(query, "activity_id") }, { "activityType", Value("24") } });
    } else if (has("my_coupons.html")) {
        JumpSupport::openAccountPage(302, webNavigationValue(screen));
    } else if (auto cinema = std::find_if(std::begin(cinemaPageNames), std::end(cinemaPageNames), has);
               cinema != std::end(cinemaPageNames)) {
        ShellSupport::perform("TLJumpToMoviePro", "goToMovie:type:param:",
            { webNavigationValue(screen), Value(*cinema), Value(query.is_object() ? query : Json::object()) });
    } else if (has("wenqiandai_index.html")) {
        // The wallet home belongs to the account tab.
        JumpSupport::openAccountPage(505, Value(), std::string());
    } else if (has("product_search.html")) {
        openSearchPage(navigation, query);
    } else {
        return false;
    }
    return true;
}

Ref<UIViewController> webScreenArgument(const Values& arguments)
{
    return arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
}

Json webJsonArgument(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
}

}

TULO_REGISTER_CLASS(TLFJumpOperation,
    TULO_CLASS_METHOD("operationJsAction:info:parameters:",
        [](const Values& arguments) {
            TLFJumpOperation::operationJsAction(
                webScreenArgument(arguments), webJsonArgument(arguments, 1), webJsonArgument(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("operationJumpAction:info:urlString:",
        [](const Values& arguments) {
            return Value(TLFJumpOperation::operationJumpAction(
                webScreenArgument(arguments), webJsonArgument(arguments, 1), JumpSupport::textArgument(arguments, 2)));
        }),
    TULO_CLASS_METHOD("operationWapJumpToAppAction:info:urlString:", [](const Values& arguments) {
        return Value(TLFJumpOperation::operationWapJumpToAppAction(
            webScreenArgument(arguments), webJsonArgument(arguments, 1), JumpSupport::textArgument(arguments, 2)));
    }))

void TLFJumpOperation::operationJsAction(const Ref<UIViewController>& screen, const Json& info, const Json& parameters)
{
    if (!isNonEmptyDictionary(parameters))
        return;
    if (valueFor(parameters, "actionName") == Json("jumpDetail"))
        gotoTheDetailPage(info, screen);
    else
        gotoTheNomalPage(info, screen, parameters);
}

void TLFJumpOperation::gotoTheDetailPage(const Json& info, const Ref<UIViewController>& screen)
{
    if (!isNonEmptyDictionary(info))
        return;
    JumpSupport::openScreen(screen ? screen->navigationController() : nullptr, "TLFPTGoodsDetailController",
        { { "goodsNo", queryValue(info, "productId") }, { "skuId", queryValue(info, "skuId") },
            { "prop27", Value("raze") } });
}

void TLFJumpOperation::gotoTheNomalPage(const Json& info, const Ref<UIViewController>& screen, const Json&)
{
    struct FinanceHome {
        const char* functionName;
        const char* selector;
    };
    static constexpr FinanceHome financeHomes[] = {
        { "piaojuhome", "podPushPJHomeVCFromNav:Pro27:" },
        { "p2phome", "podPushP2PHomeVCFromNav:Pro27:" },
        { "zhongchouhome", "podPushZhongChouHomeVCFormNav:Pro27:" },
        { "jinronghome", "podPushJRHomeVCFromNav:Pro27:" },
        { "licaihome", "podPushJRLiCaiVCFromNav:Pro27:" },
        { "gushouhome", "podPushGSHomeVCFromNav:Pro27:" },
        { "qianhehome", "podPushQianHeHomeVCFromNav:Pro27:" },
    };
    auto functionName = JsonField::textOrNumber(info, "functionName");
    if (functionName.empty())
        return;
    if (functionName == "wenqiandaihome") {
        JumpSupport::busCall(
            webFinanceManager, "pushToMyTulosWenQianDai:prop27:", { webScreenValue(screen), Value("途洛金融:首页") });
        return;
    }
    for (auto& home : financeHomes) {
        if (functionName == home.functionName) {
            JumpSupport::busCall(webFinanceManager, home.selector, { webScreenValue(screen), Value() });
            return;
        }
    }
    if (functionName == "profilehome") {
        JumpSupport::openScreen(screen ? screen->navigationController() : nullptr, "TLFMTZhangHuVC", {});
    } else if (functionName == "huafeihome" || functionName == "liulianghome") {
        ShellSupport::perform("TLMMCManager", "pushMobileChargeVCFromNav:pro27:JumpToType:",
            { webNavigationValue(screen), Value(), Value(functionName == "huafeihome" ? 0 : 1) });
    } else if (functionName == "piaojuNew" || functionName == "P2PNew" || functionName == "gushouNew") {
        JumpSupport::busCall(webFinanceManager, "podPushJRVipListVCFromNav:Pro27:packageType:vipType:",
            { webScreenValue(screen), Value(), Value(), Value() });
    }
}

bool TLFJumpOperation::operationJumpAction(
    const Ref<UIViewController>& screen, const Json& info, const std::optional<std::string>& urlString)
{
    saveDeliveryArea(info);

    bool hasConfirmCookie = false;
    bool hasUserIdCookie = false;
    if (urlString && !urlString->empty()) {
        for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(*urlString)) {
            hasConfirmCookie = hasConfirmCookie || cookie->name() == "DYN_USER_CONFIRM";
            hasUserIdCookie = hasUserIdCookie || cookie->name() == "DNY_USER_ID";
        }
    }

    auto needsLogin = valueFor(info, "nlg");
    if (!needsLogin.is_null() && JsonDescription::longLongValue(needsLogin) == 1 && !hasConfirmCookie
        && !hasUserIdCookie) {
        auto userInfo = TLFUserInfo::shared();
        if (userInfo->isLoggedIn()) {
            // The app holds a login the page lacks: reload it with the app's cookies while the session lasts.
            if (TLCsessionManager::sharedManager()->isNotExpired() && urlString && !urlString->empty() && screen
                && screen->respondsToSelector("reloadWebViewForURLReq:"))
                screen->performSelector("reloadWebViewForURLReq:", { Value(*urlString) });
        } else {
            TLFLoginTool::toLoginVCWithCurrentVC(screen, screen, Json(), [] {});
        }
        return false;
    }

    if (valueFor(info, "publisRremind") == Json("1") && !valueFor(info, "startTime").is_null()
        && !valueFor(info, "firstPublishId").is_null()) {
        auto goodsName = JumpSupport::percentDecoded(JsonField::textOrNumber(info, "skuName"));
        auto startTime = JumpSupport::percentDecoded(JsonField::textOrNumber(info, "startTime"));
        std::string message = firstPublishReminderFormat;
        message.replace(message.find("%@"), 2, goodsName);
        ShellSupport::perform("TLLocalNotificationLogic",
            "addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:startDate:",
            { Value(firstPublishSkipType), Value(message), queryValue(info, "firstPublishId"),
                Value(firstPublishLeadSeconds), Value(startTime) });
        return false;
    }

    if (urlString && urlString->find("product_addcart.html") != std::string::npos) {
        JumpSupport::callDelegate("setBadgeNumber:", { queryValue(info, "shopnum") });
        return false;
    }
    return true;
}

bool TLFJumpOperation::operationWapJumpToAppAction(
    const Ref<UIViewController>& screen, const Json& info, const std::optional<std::string>& urlString)
{
    saveDeliveryArea(info);
    if (!urlString)
        return true;
    return !openWebPageNatively(screen, info, *urlString);
}
