#include "src/shell/TLHomeJumpType.h"

#include "src/shell/JumpSupport.h"
#include "src/shell/ShellSupport.h"

#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <array>
#include <span>

using JumpSupport::textOrNothing;
using JumpSupport::valueFor;

namespace {

// The four code lists back to back: web-page codes, the activity area's, the big-brand area's, the floor area's.
constexpr std::array<int32_t, 36> homeCodeTable = {
    16, 17, 18, //
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 21, 22, 24, //
    0, 1, 7, 9, 10, 12, 15, 16, //
    0, 10, 13, 16, //
};

bool homeCodeListHas(size_t offset, size_t count, int32_t type)
{
    auto list = std::span(homeCodeTable).subspan(offset, count);
    return std::find(list.begin(), list.end(), type) != list.end();
}

struct HomeCodeName {
    int32_t code;
    const char* name;
};

constexpr HomeCodeName homeCodeNames[] = { { 0, "普通商品列表" }, { 1, "抢购列表" }, { 2, "预售广告图" },
    { 3, "预售广告电话" }, { 4, "热门促销" }, { 5, "热门促销商品详情" }, { 6, "今日限时抢购广告" },
    { 7, "抢购商品详情" }, { 8, "今日团购广告" }, { 9, "团购商品详情" }, { 10, "团购模板" }, { 12, "领取优惠券" },
    { 13, "定时抢购商品列表" }, { 14, "积分兑换蓝券" }, { 15, "手机充值" }, { 16, "WAP促销模板" }, { 17, "WAP彩票" },
    { 18, "WAP抽红包" }, { 21, "预约商品列表" }, { 22, "电影票" }, { 24, "星酷券" }, { 25, "稳钱袋" } };

constexpr const char* homePageProp27 = "主页";

enum class HomeTable { A, B };

void showVersionAlert() { TLBUITools::showAlertWithMessage(TLHomeJumpType::versionAlertMessage); }

bool hasKey(const Json& item, const char* key)
{
    return item.is_object() && item.contains(key) && !item.at(key).is_null();
}

// The item at the index; nothing outside the array.
std::optional<Json> homeItemAt(const Json& items, long long index)
{
    if (!items.is_array() || index < 0 || static_cast<unsigned long long>(index) >= items.size())
        return std::nullopt;
    return items[static_cast<size_t>(index)];
}

Ref<UINavigationController> homeNavigation(const Ref<UIViewController>& rootVC)
{
    return rootVC ? rootVC->navigationController() : nullptr;
}

Value homeNavigationValue(const Ref<UIViewController>& rootVC)
{
    auto navigation = homeNavigation(rootVC);
    return navigation ? Value(navigation) : Value();
}

Value homeRootValue(const Ref<UIViewController>& rootVC) { return rootVC ? Value(rootVC) : Value(); }

// True when the item named a hybrid plug-in and its page has been opened.
bool openedHybridPage(const Json& item, const Ref<UIViewController>& rootVC, long long index)
{
    return ShellSupport::isYes(
        ShellSupport::perform("TLFHybridTools", "judgeIsJumpToHybridApp:withNav:home_position:home_omniture:",
            { Value(item), homeNavigationValue(rootVC), Value("sj"), Value(std::to_string(index)) }));
}

// The general activity list, with the other general activities of the array to page through; the current row
// is the tapped item's position among them.
void openNormalList(const Json& items, long long index, const Json& item, const Ref<UIViewController>& rootVC)
{
    Json activities = Json::array();
    long long currentRow = 0;
    for (size_t position = 0; position < items.size(); ++position) {
        auto& candidate = items[position];
        if (!hasKey(candidate, "activityType") || JsonField::longLongValue(candidate, "activityType") != 0)
            continue;
        if (static_cast<long long>(position) == index)
            currentRow = static_cast<long long>(activities.size());
        activities.push_back(candidate);
    }
    JumpSupport::openScreen(homeNavigation(rootVC), "TLActivityNormalListVC1407",
        { { "paramDict", Value(item) }, { "allActivityDictArray", Value(activities) },
            { "currentRow", Value(currentRow) },
            { "requestString", Value(JumpSupport::mobileAPIBase() + TLHomeJumpType::normalListPath) },
            { "superViewController", homeRootValue(rootVC) }, { "prop27", Value(homePageProp27) } });
}

void openWebPage(const Json& item, long long index, const Ref<UIViewController>& rootVC,
    const std::optional<std::string>& from, HomeTable table)
{
    auto URL = JsonField::textOrNumber(item, "activityHtmlUrl");
    auto name = valueFor(item, "activityName");
    if (table == HomeTable::B && from && !from->empty()) {
        auto parts = ParsedURL::parse(URL);
        bool hasQuery = parts ? parts->query && !parts->query->empty() : URL.find('?') != std::string::npos;
        URL += (hasQuery ? "&intcmp=" : "?intcmp=") + *from;
    }
    auto label = TLHomeJumpType::positionLabel(from, index);
    JumpSupport::SchemeLink link;
    link.strURL = URL;
    if (table == HomeTable::A)
        link.strFrom = from.value_or(std::string());
    link.strProp27 = homePageProp27;
    link.strShareDesc = JsonField::textOrNumber(item, "shareDesc");
    link.dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(name, label, homePageProp27);
    JumpSupport::openSchemeLink(rootVC, link);
}

void dispatchTableA(const Json& items, long long index, const Json& item, const Ref<UIViewController>& rootVC,
    const std::optional<std::string>& from)
{
    using JumpSupport::busCall;
    using JumpSupport::openScreen;
    auto navigation = homeNavigation(rootVC);
    Value prop27(homePageProp27);
    switch (JsonField::longLongValue(item, "activityType")) {
    case 0:
        openNormalList(items, index, item, rootVC);
        break;
    case 1:
        openScreen(navigation, "TLActivityRushBuyListVC1407",
            { { "title", textOrNothing(item, "activityName") }, { "paramDict", Value(item) },
                { "requestString", Value(JumpSupport::mobileAPIBase() + TLHomeJumpType::rushBuyListPath) },
                { "superViewController", homeRootValue(rootVC) }, { "prop27", prop27 } });
        break;
    case 2:
    case 3:
        openScreen(navigation, "TLPreSellAdsViewController",
            { { "title", textOrNothing(item, "activityName") }, { "activityId", textOrNothing(item, "activityId") },
                { "activityType", Value(valueFor(item, "activityType")) },
                { "superViewController", homeRootValue(rootVC) }, { "prop27", prop27 } });
        break;
    case 4:
        openScreen(navigation, "TLNewHotDealViewController", {});
        break;
    case 5: {
        GoodsPageLink link { .prop27 = homePageProp27 };
        if (!valueFor(item, "relatedID").is_null())
            link.skuId = JsonField::textOrNumber(item, "relatedID");
        GoodsPage::open(navigation, link);
        break;
    }
    case 6:
        openScreen(navigation, "TLFQGSYTabBarVC", { { "prop27", prop27 } });
        break;
    case 7:
        openScreen(navigation, "TLFQGDetailVC",
            { { "strRushBuyId", textOrNothing(item, "relatedID") }, { "prop27", prop27 } });
        break;
    case 8:
        openScreen(navigation, "TLFTGShouYeVC", { { "prop27", prop27 } });
        break;
    case 9:
        openScreen(navigation, "TLGroupDetailVC1405",
            { { "salePromoItemId", textOrNothing(item, "relatedID") }, { "prop27", prop27 } });
        break;
    case 10:
        openScreen(navigation, "TLGroupGridsListVC",
            { { "activityId", textOrNothing(item, "activityId") }, { "activityType", Value(10) },
                { "prop27", prop27 } });
        break;
    case 12:
        openScreen(navigation, "TLLingQuYouHuiQuanVC", { { "activityId", textOrNothing(item, "activityId") } });
        break;
    case 13:
        openScreen(navigation, "TLHomepageFlashSaleVC",
            { { "activityId", textOrNothing(item, "activityId") },
                { "activityName", textOrNothing(item, "activityName") }, { "prop27", prop27 } });
        break;
    case 14:
        openScreen(navigation, "TLBlueCreditsDuiHuanVC", { { "activityId", textOrNothing(item, "activityId") } });
        break;
    case 15:
        busCall("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", { homeNavigationValue(rootVC), prop27 });
        break;
    case 16:
        openWebPage(item, index, rootVC, from, HomeTable::A);
        break;
    case 17:
        openScreen(navigation, "TLCaipiaoVC", { { "prop27", prop27 } }, "initWithURL:title:",
            { Value(JumpSupport::mobileWebHost() + "/index.php" + "?ctl=lottery&act=index"), Value("彩票大厅") });
        break;
    case 18: {
        auto URL = JsonField::textOrNumber(item, "activityHtmlUrl");
        openScreen(navigation, "TLQiangHongBaoWapVC", { { "shareDesc", Value(URL) } },
            "initWithURL:title:", { Value(URL), Value(JsonField::textOrNumber(item, "activityName")) });
        break;
    }
    case 21:
        openScreen(navigation, "TLYuYueVC", { { "evar27", Value("首页") }, { "prop27", prop27 } });
        break;
    case 22:
        busCall("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:", { homeNavigationValue(rootVC), prop27 });
        break;
    case 24:
        openScreen(navigation, "TLZheKouQuanListVC",
            { { "activityId", textOrNothing(item, "activityId") },
                { "activityType", Value(valueFor(item, "activityType")) } });
        break;
    case 25:
        busCall("TLFJRPodManager", "pushToMyTulosWenQianDai:prop27:", { homeRootValue(rootVC), Value("") });
        break;
    case 27:
        busCall("TLFJRPodManager", "podPushZhongChouHomeVCFormNav:Pro27:", { homeRootValue(rootVC), prop27 });
        break;
    case 33:
        busCall("TLFJRPodManager", "podPushJRHomeVCFromNav:Pro27:", { homeRootValue(rootVC), prop27 });
        break;
    default:
        showVersionAlert();
        break;
    }
}

// The menu codes of the shortcut row that this version opens.
constexpr int32_t shortcutMenuCodes[] = { 5, 6, 8, 10, 13, 14, 15, 16, 17, 19, 21, 32, 33, 999 };
constexpr int32_t airTicketMenuCode = 19;

}

TULO_REGISTER_CLASS(TLHomeJumpType,
    TULO_CLASS_METHOD("jumpTypeWithItemDict:rootVC:from:",
        [](const Values& arguments) {
            TLHomeJumpType::jumpTypeWithItemDict(arguments.empty() ? Json() : arguments[0].jsonOr(Json()),
                arguments.size() > 1 ? arguments[1].objectAs<UIViewController>() : nullptr,
                JumpSupport::textArgument(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("jumpTypeWithArray:index:rootVC:from:",
        [](const Values& arguments) {
            auto* index = arguments.size() > 1 ? arguments[1].json() : nullptr;
            TLHomeJumpType::jumpTypeWithArray(arguments.empty() ? Json() : arguments[0].jsonOr(Json()),
                index ? JsonDescription::longLongValue(*index) : 0,
                arguments.size() > 2 ? arguments[2].objectAs<UIViewController>() : nullptr,
                JumpSupport::textArgument(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("filterType:",
        [](const Values& arguments) {
            return Value(TLHomeJumpType::filterType(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
        }),
    TULO_CLASS_METHOD("quickClickfilterType:",
        [](const Values& arguments) {
            return Value(
                TLHomeJumpType::quickClickfilterType(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
        }),
    TULO_CLASS_METHOD("getJumpTypeName:", [](const Values& arguments) {
        auto* code = arguments.empty() ? nullptr : arguments[0].json();
        auto name = TLHomeJumpType::getJumpTypeName(
            saturatingCast<int32_t>(code ? JsonDescription::longLongValue(*code) : 0));
        return name ? Value(*name) : Value();
    }))

void TLHomeJumpType::jumpTypeWithItemDict(
    const Json& item, const Ref<UIViewController>& rootVC, const std::optional<std::string>& from)
{
    if (item.is_null())
        return;
    jumpTypeWithArray(Json::array({ item }), 0, rootVC, from);
}

void TLHomeJumpType::jumpTypeWithArray(
    const Json& items, long long index, const Ref<UIViewController>& rootVC, const std::optional<std::string>& from)
{
    auto item = homeItemAt(items, index);
    if (!item || openedHybridPage(*item, rootVC, index))
        return;
    if (!item->is_object() || !item->contains("dataType")) {
        jumpTypeWithoutFloorArray(items, index, rootVC, from);
        return;
    }
    auto navigation = homeNavigation(rootVC);
    switch (JsonField::longLongValue(*item, "dataType")) {
    case 0:
        newjumpTypeWithArray(items, index, rootVC, from);
        break;
    case 1: {
        auto parts = Text::componentsSeparatedByString(JsonField::textOrNumber(*item, "activityId"), "/");
        if (parts.size() != 2)
            break;
        GoodsPage::open(navigation, { .goodsNo = parts[0], .skuId = parts[1], .prop27 = "首页" });
        break;
    }
    case 2:
        JumpSupport::openScreen(navigation, "TLFQGDetailVC",
            { { "strRushBuyId", textOrNothing(*item, "activityId") }, { "prop27", Value(homePageProp27) } });
        break;
    case 3:
        JumpSupport::openScreen(navigation, "TLGroupDetailVC1405",
            { { "salePromoItemId", textOrNothing(*item, "activityId") }, { "prop27", Value(homePageProp27) } });
        break;
    default:
        showVersionAlert();
        break;
    }
}

void TLHomeJumpType::jumpTypeWithoutFloorArray(
    const Json& items, long long index, const Ref<UIViewController>& rootVC, const std::optional<std::string>& from)
{
    auto item = homeItemAt(items, index);
    if (!item || openedHybridPage(*item, rootVC, index) || !hasKey(*item, "activityType"))
        return;
    dispatchTableA(items, index, *item, rootVC, from);
}

void TLHomeJumpType::newjumpTypeWithArray(
    const Json& items, long long index, const Ref<UIViewController>& rootVC, const std::optional<std::string>& from)
{
    auto item = homeItemAt(items, index);
    if (!item)
        return;
    long long code = hasKey(*item, "activityType") ? JsonField::longLongValue(*item, "activityType") : -1;
    if (openedHybridPage(*item, rootVC, index))
        return;
    auto navigation = homeNavigation(rootVC);
    Value prop27(homePageProp27);
    switch (code) {
    case 0:
        openNormalList(items, index, *item, rootVC);
        break;
    case 1:
        JumpSupport::openScreen(navigation, "TLActivityRushBuyListVC1407",
            { { "title", textOrNothing(*item, "activityName") },
                { "activityName", textOrNothing(*item, "activityName") }, { "paramDict", Value(*item) },
                { "requestString", Value(JumpSupport::mobileAPIBase() + rushBuyListPath) },
                { "superViewController", homeRootValue(rootVC) }, { "prop27", prop27 } });
        break;
    case 10:
        JumpSupport::openScreen(navigation, "TLGroupGridsListVC",
            { { "activityId", textOrNothing(*item, "activityId") },
                { "activityName", textOrNothing(*item, "activityName") }, { "activityType", Value(10) },
                { "prop27", prop27 } });
        break;
    case 16:
        openWebPage(*item, index, rootVC, from, HomeTable::B);
        break;
    default:
        showVersionAlert();
        break;
    }
}

bool TLHomeJumpType::isJumpWapPageWithActivityType(int32_t type) { return homeCodeListHas(0, 3, type); }

bool TLHomeJumpType::isCanUseForType(int32_t type) { return homeCodeListHas(3, 21, type); }

bool TLHomeJumpType::bigBrandIsCanUseForType(int32_t type) { return homeCodeListHas(24, 8, type); }

bool TLHomeJumpType::floorIsCanUseForType(int32_t type) { return homeCodeListHas(32, 4, type); }

Json TLHomeJumpType::filterType(const Json& items)
{
    Json kept = Json::array();
    if (!items.is_array())
        return kept;
    for (auto& item : items) {
        auto code = JsonField::longLongValue(item, "activityType");
        bool isOpened = (code >= 0 && code <= 10) || (code >= 12 && code <= 18) || code == 21 || code == 22
            || code == 24 || code == 25 || code == 27;
        if (isOpened)
            kept.push_back(item);
    }
    return kept;
}

Json TLHomeJumpType::quickClickfilterType(const Json& entries)
{
    Json kept = Json::array();
    if (!entries.is_array())
        return kept;
    for (auto& entry : entries) {
        auto code = JsonField::longLongValue(entry, "menuCode");
        if (std::find(std::begin(shortcutMenuCodes), std::end(shortcutMenuCodes), code) == std::end(shortcutMenuCodes))
            continue;
        if (code == airTicketMenuCode)
            TLBAppInfo::shared()->isHaveFJPRuKou = true;
        kept.push_back(entry);
    }
    return kept;
}

std::optional<std::string> TLHomeJumpType::getJumpTypeName(int32_t type)
{
    for (auto& entry : homeCodeNames) {
        if (entry.code == type)
            return entry.name;
    }
    return std::nullopt;
}

std::string TLHomeJumpType::positionLabel(const std::optional<std::string>& from, long long index)
{
    if (!from)
        return {};
    auto n = std::to_string(index + 1);
    if (from->find("-app-plF") != std::string::npos) {
        auto pieces = Text::componentsSeparatedByString(*from, "-app-plF");
        if (pieces.size() < 2)
            return {};
        auto parts = Text::componentsSeparatedByString(pieces[1], "-");
        if (parts.empty())
            return {};
        auto floor = JsonDescription::longLongValue(Json(parts[0]));
        return "首页:" + std::to_string(floor + 1) + "F:" + n;
    }
    if (from->find("-app-sy-sj-") != std::string::npos)
        return "首页:首焦:" + n;
    if (*from == "大牌down")
        return "首页:大牌down:N" + n;
    if (*from == "极信通")
        return "首页:底通";
    if (*from == "运营商") {
        auto baseInfo = TLBAppInfo::shared()->baseInfo;
        return "首页:" + (baseInfo ? baseInfo->strCarrier : std::string());
    }
    return {};
}
