// The promotion pages of the home page and the more-services page: the brand-selection goods (two pages, rush buys
// of the flash-sale goods in their items' states and countdowns, a service row and a banner explanation),
// three ordinary activities on the three activity-goods paths ("A1" with colours and two pages, "A2" with a long
// rule, "A3" with a banner only) and the featured entries of the more-services page. Every goods shows its goods
// page's price and promotions.

#include "demo/store/routes/DemoActivityPages.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMoneyRain.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// The promotion pages' own pictures (their background, banner and service icons), none of them a goods picture.
constexpr const char* promotionDemoPictures = "https://mobile.tulo.example/pictures/promotion/";

// The goods of the catalogue that the cart takes, in turn.
const Json& promotionDemoGoods(size_t index)
{
    static const Json none = Json::object();
    std::vector<const Json*> taken;
    for (const auto& goods : DemoCatalogue::cartGoods()) {
        if (!goods.contains("refuse") && goods.contains("goodsNo") && goods.contains("skuID"))
            taken.push_back(&goods);
    }
    return taken.empty() ? none : *taken[index % taken.size()];
}

// The text after a leading "¥" and before a trailing "折", as the flash-sale page writes its prices and discount.
std::string bestTuloDemoFigure(std::string text)
{
    if (text.starts_with("¥"))
        text.erase(0, std::string("¥").size());
    if (text.ends_with("折"))
        text.erase(text.size() - std::string("折").size());
    return text;
}

// An ordinary goods is shown at its goods page's price, which the cart takes: the store keeps no list price above it,
// so it names no saving. A rush buy is the flash-sale item it buys, at that item's price, list price and discount.
Json bestTuloDemoGoods(size_t index, DemoState& state)
{
    const Json& goods = promotionDemoGoods(index);
    auto price = DemoJson::text(goods, "price");
    Json entry { { "goodsNo", DemoJson::text(goods, "goodsNo") }, { "skuID", DemoJson::text(goods, "skuID") },
        { "skuName", DemoJson::text(goods, "skuName") }, { "skuShortDesc", " 限时直降" },
        { "skuThumbImgUrl", DemoCatalogue::pictureOf(goods) }, { "skuPromoPrice", price },
        { "skuOriginalPrice", price }, { "salePromoItemId", "" }, { "favoriteId", "" } };
    // Page 1: the five flash-sale items, each row in its item's state and counting down to its item's start (one
    // coming) or end, then five ordinary goods; page 2: three ordinary goods.
    if (index < 5) {
        auto item = "QG" + std::to_string(index + 1);
        auto sold = RushBuyDemo::flashSaleGoods(item, state);
        auto saleState = DemoJson::integer(sold, "saleState", 1LL);
        entry["goodsNo"] = DemoJson::text(sold, "goodsNo");
        entry["skuID"] = DemoJson::text(sold, "skuID");
        entry["skuName"] = DemoJson::text(sold, "skuName");
        entry["skuThumbImgUrl"] = DemoJson::text(sold, "skuThumbImgUrl");
        entry["skuPromoPrice"] = DemoJson::text(sold, "skuGrouponBuyPrice");
        entry["skuOriginalPrice"] = bestTuloDemoFigure(DemoJson::text(sold, "skuOriginalPrice"));
        entry["discountRate"] = bestTuloDemoFigure(DemoJson::text(sold, "priceDiscount"));
        entry["goodType"] = 1;
        entry["saleState"] = saleState;
        // A coming item counts down to its start, one on sale or sold out to its end; an ended one is over.
        long long countdown = 0;
        if (saleState == 0)
            countdown = DemoJson::integer(sold, "toBeginTime", 0LL);
        else if (saleState != 3)
            countdown = DemoJson::integer(sold, "ramainTime", 0LL);
        entry["delayTime"] = std::to_string(countdown);
        entry["salePromoItemId"] = item;
        entry["remainNum"] = std::to_string(
            std::max(0LL, DemoJson::integer(sold, "totalNum", 0LL) - DemoJson::integer(sold, "boughtNum", 0LL)));
    } else {
        entry["goodType"] = index % 2 == 0 ? 0 : 2;
        entry["skuLongDesc"] = "品质之选，限时优惠，数量有限，先到先得。";
        entry["skuReducePrice"] = "0.00";
        if (index == 7)
            entry["favoriteId"] = "FAV-DEMO";
    }
    if (index == 0)
        entry["skuCornerTitle"] = "特价";
    if (index == 5) {
        entry["skuCornerTitle"] = "限时特惠";
        entry["skuCornerTitleBgColor"] = "3078c0";
    }
    return entry;
}

Json bestTuloDemoReply(long long page, DemoState& state)
{
    Json goods = Json::array();
    size_t first = page == 1 ? 0 : 10;
    size_t count = page == 1 ? 10 : page == 2 ? 3 : 0;
    for (size_t index = first; index < first + count; ++index)
        goods.push_back(bestTuloDemoGoods(index, state));
    Json directions = Json::array({
        { { "directionName", "正品保障" }, { "directionContent", "品牌直供" }, { "directionImgUrl", "" },
            { "directionDesc", "所有商品均由品牌方直供，假一赔十。" } },
        { { "directionName", "极速发货" }, { "directionContent", "24小时内发货" }, { "directionImgUrl", "" },
            { "directionDesc", "付款后24小时内发货，偏远地区除外。" } },
        { { "directionName", "无忧退换" }, { "directionContent", "七天无理由" }, { "directionImgUrl", "" },
            { "directionDesc", "" } },
    });
    return { { "isSuccess", "Y" }, { "bestTuloGoodsList", goods }, { "directionsList", directions },
        { "activityExtendAttr",
            { { "bananerImgUrl", "" },
                { "bannerDirection",
                    "最途洛每日精选品牌好物。活动详情请访问 https://m.tulo.example/act/page/best.html ，"
                    "咨询请拨打 400-820-0000。" } } } };
}

// An ordinary activity's goods: 12 for "A1" over two pages, 6 for the others.
Json activityDemoGoods(const std::string& activity, long long page)
{
    size_t total = activity == "A1" ? 12 : 6;
    Json list = Json::array();
    for (size_t index = static_cast<size_t>(page - 1) * 10; index < total && index < static_cast<size_t>(page) * 10;
         ++index) {
        const Json& goods = promotionDemoGoods(index + 2);
        auto price = DemoJson::text(goods, "price");
        auto goodsNo = DemoJson::text(goods, "goodsNo");
        auto skuID = DemoJson::text(goods, "skuID");
        // At its goods page's price, with the promotions its goods page carries.
        auto promotions = DemoCatalogue::listPromotionsOf(goodsNo, skuID);
        Json entry { { "goodsNo", goodsNo }, { "skuID", skuID }, { "skuName", DemoJson::text(goods, "skuName") },
            { "skuThumbImgUrl", DemoCatalogue::pictureOf(goods) }, { "promPrice", price }, { "originalPrice", price },
            { "isSkuPalmVipPrice", "N" } };
        if (!promotions.empty())
            entry["promList"] = promotions;
        list.push_back(entry);
    }
    return list;
}

Json activityDemoReply(const std::string& activity, long long page)
{
    Json info = { { "activityName", "途洛好物节" }, { "activityRuleTitle", "活动规则" },
        { "activityTextDesc", "活动期间指定商品限时特价，数量有限，售完即止。" },
        { "activityDesc", "<p>活动期间指定商品<b>限时特价</b>，数量有限，售完即止。</p>" } };
    Json extend = { { "bgColor", "f5e6d3" }, { "goodsbgColor", "ffffff" }, { "goodsBorderColor", "e5e5e5" },
        { "skuNameColor", "333333" }, { "promPriceColor", "ef3030" }, { "skuOrgPriceColor", "999999" },
        { "bgImgUrl", std::string(promotionDemoPictures) + "activity-bg.png" } };
    if (activity == "A2") {
        std::string rule;
        for (int line = 1; line <= 12; ++line)
            rule += std::to_string(line) + ". 活动商品数量有限，每位用户限购一件，以实际下单为准。\n";
        info = { { "activityName", "途洛品牌日" }, { "activityRuleTitle", "活动规则" }, { "activityTextDesc", rule },
            { "activityDesc",
                "<h3>途洛品牌日</h3><p>活动商品数量有限，每位用户限购一件。</p>"
                "<p>详情见 <a href=\"https://m.tulo.example/act/sale/A2-0.html\">活动页</a>。</p>" } };
    } else if (activity != "A1") {
        info = { { "activityName", "途洛新品" }, { "activityDesc", "<p>新品上市。</p>" } };
        extend = { { "bananerImgUrl", std::string(promotionDemoPictures) + "new-banner.png" } };
    }
    return { { "isSuccess", "Y" }, { "goodsList", activityDemoGoods(activity, page) }, { "activityInfo", info },
        { "activityExtendAttr", extend } };
}

// The store's own pages that links of the category tab, the search, the more-services page and the activities
// open, each under "/act/page/<slug>.html": what the link promised, dated on the app's clock, with the goods it
// names from the shelves (or the rows it lists itself).
struct ActivityDemoPage {
    const char* slug;
    const char* title;
    int startsInDays; // From today, on the app's clock.
    int endsInDays;
    std::string (*rules)();
    bool (*picks)(const DemoCatalogue::ShelfGoods&) = nullptr;
    std::string (*rows)() = nullptr;
};

bool activityDemoIsListed(const DemoCatalogue::ShelfGoods& goods)
{
    return !goods.isRecommended && !goods.isCategoryOnly && !goods.isChannel && !goods.skus.empty();
}

std::string activityDemoCinemaRules()
{
    return "<p>活动期间在途洛在线选座购票，" + DemoCinema::promotionRule()
        + "，以确认订单所示为准。</p><p>电影票一经售出不退不换。</p>";
}

const std::vector<ActivityDemoPage>& activityDemoPages()
{
    static const std::vector<ActivityDemoPage> pages {
        { "new-phones", "新品首发", -3, 27,
            [] { return std::string("<p>途洛自营手机新品首发，正品行货，全国联保一年。</p><p>新品数量有限，售完即止。</p>"); },
            [](const DemoCatalogue::ShelfGoods& goods) {
                return activityDemoIsListed(goods) && goods.subCatId == "c101" && goods.shop == "tulo";
            } },
        { "phone-festival", "途洛手机节", -3, 7,
            [] {
                return "<p>好货低价：手机与配件途洛自营，" + std::string(DemoCatalogue::storePromotion().desc)
                    + "，结算时自动减免。</p>";
            },
            [](const DemoCatalogue::ShelfGoods& goods) {
                return activityDemoIsListed(goods) && goods.catId == "c100" && goods.shop == "tulo";
            } },
        { "best", "最途洛", -1, 6,
            [] {
                return std::string("<p>正品保障：所有商品均由品牌方直供，假一赔十。</p>"
                                   "<p>极速发货：付款后24小时内发货，偏远地区除外。</p><p>无忧退换：七天无理由。</p>");
            },
            nullptr,
            [] {
                // The ordinary goods of its list; the flash-sale items are sold on their own page.
                std::string rows;
                for (size_t index = 5; index < 13; ++index) {
                    const Json& goods = promotionDemoGoods(index);
                    rows += DemoActivityPages::goodsRow(DemoJson::text(goods, "goodsNo"),
                        DemoJson::text(goods, "skuID"), DemoJson::text(goods, "skuName"), DemoJson::text(goods, "price"));
                }
                return rows;
            } },
        // The cinema's advertisements: the prices the seat page shows, the marked showtimes at their activity price.
        { "cinema-A1", "周末观影季", -7, 30, activityDemoCinemaRules },
        { "cinema-A2", "新片抢先看", -7, 30, activityDemoCinemaRules },
        { "cinema-A3", "会员购票立减", -7, 30, activityDemoCinemaRules },
        { "air-spring", "春运特惠", 0, 40,
            [] {
                return std::string("<p>春运期间国内航线特价机票，登录后在途洛机票频道查询预订，票价以查询所示为准。</p>"
                                   "<p>机票退改规则以航空公司规定为准。</p>");
            } },
        { "money-rain", "红包雨活动说明", 0, 0,
            [] {
                return DemoMoneyRain::scheduleRules()
                    + "<p>登录后参与，每位会员每场红包雨可抢一次，部分场次需输入验证码。</p>"
                      "<p>抢到的红券存入“我的优惠券”，全场通用；红包抢光即止。</p>";
            } },
        { "headlines", "途洛头条", 0, 0,
            [] {
                return std::string("<p>途洛正在进行的活动：</p>"
                                   "<p><a href=\"/act/page/phone-festival.html\">途洛手机节</a></p>"
                                   "<p><a href=\"/act/page/new-phones.html\">新品首发</a></p>"
                                   "<p><a href=\"/act/sale/A1-0.html\">途洛好物节</a></p>"
                                   "<p><a href=\"/act/groupbuy.html\">团购抢购</a></p>"
                                   "<p><a href=\"/act/vouchers.html\">星酷券</a></p>");
            } },
    };
    return pages;
}

DemoReply activityDemoPageRoute(const DemoCall& call, DemoState&)
{
    auto slug = DemoActivityPages::nameOf(call.path);
    const auto& pages = activityDemoPages();
    auto page = std::find_if(pages.begin(), pages.end(), [&](const auto& each) { return each.slug == slug; });
    if (page == pages.end())
        return DemoActivityPages::notFound();
    std::string body = "<h1>" + std::string(page->title) + "</h1>";
    if (page->startsInDays != page->endsInDays)
        body += "<p>活动时间：" + DemoClock::day(page->startsInDays) + " 至 " + DemoClock::day(page->endsInDays) + "</p>";
    body += "<h3>活动规则</h3>" + page->rules();
    if (page->rows)
        body += page->rows();
    for (const auto& goods : DemoCatalogue::shelfGoods())
        if (page->picks && page->picks(goods))
            body += DemoActivityPages::goodsRow(DemoJson::string(goods.entry, "goodsNo"),
                DemoJson::string(goods.skus[0], "skuID"), DemoJson::string(goods.entry, "goodsName"),
                DemoJson::string(goods.skus[0], "price"));
    return DemoActivityPages::reply(page->title, body);
}

DemoReply activityDemoRoute(const DemoCall& call, DemoState&)
{
    auto body = call.body();
    auto activity = DemoJson::text(body, "activityId");
    return DemoReply::json(activityDemoReply(activity, std::max(1LL, DemoJson::number(body, "currentPage", 1))));
}

}

std::string DemoActivityPages::escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string DemoActivityPages::page(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body
        + "</body></html>\n";
}

DemoReply DemoActivityPages::reply(const std::string& title, const std::string& body)
{
    return DemoReply { .contentType = "text/html; charset=utf-8", .body = page(title, body) };
}

DemoReply DemoActivityPages::notFound()
{
    return DemoReply { .status = 404, .contentType = "text/html; charset=utf-8", .body = "" };
}

std::string DemoActivityPages::nameOf(const std::string& path)
{
    auto name = path.substr(path.rfind('/') + 1);
    return name.ends_with(".html") ? name.substr(0, name.size() - 5) : name;
}

std::string DemoActivityPages::goodsRow(
    const std::string& goodsNo, const std::string& skuID, const std::string& name, const std::string& price)
{
    const auto& shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
    auto shownName = shown.is_object() ? DemoJson::string(shown, "name") : name;
    auto shownPrice = shown.is_object() ? DemoJson::string(shown, "shownPrice") : price;
    return "<p><a href=\"https://m.tulo.example/product-" + goodsNo + "-" + skuID + ".html\">"
        + (shownName.empty() ? name : shownName) + "</a> ¥" + (shownPrice.empty() ? price : shownPrice) + "</p>";
}

std::string DemoActivityPages::activityGoodsRows(const std::string& activity)
{
    std::string rows;
    for (long long page = 1;; ++page) {
        auto goods = activityDemoGoods(activity, page);
        if (goods.empty())
            return rows;
        for (const auto& entry : goods)
            rows += goodsRow(DemoJson::text(entry, "goodsNo"), DemoJson::text(entry, "skuID"),
                DemoJson::text(entry, "skuName"), DemoJson::text(entry, "promPrice"));
    }
}

std::string DemoActivityPages::activityRules(const std::string& activity)
{
    auto info = activityDemoReply(activity, 1).value("activityInfo", Json::object());
    auto rule = DemoJson::text(info, "activityTextDesc");
    if (rule.empty())
        return "";
    std::string paragraphs;
    for (size_t at = 0; at < rule.size();) {
        auto end = rule.find('\n', at);
        end = end == std::string::npos ? rule.size() : end;
        if (end > at)
            paragraphs += "<p>" + rule.substr(at, end - at) + "</p>";
        at = end + 1;
    }
    return paragraphs;
}

DEMO_STORE_ROUTES(promotionPages)
{
    store.routeBelow("GET", "/act/page/", DemoStore::Access::Anyone, activityDemoPageRoute);
    store.route("POST", "/mobile/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp",
        DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto page = std::max(1LL, DemoJson::number(call.body(), "currentPage", 1));
            return DemoReply::json(bestTuloDemoReply(page, state));
        });
    for (const char* path : { "/mobile/activities/generalActivityGoods.jsp",
             "/mobile/promotion/homepageactivities/activitygoods/generalActivityGoods.jsp" })
        store.route("POST", path, DemoStore::Access::Anyone, activityDemoRoute);
    store.route("POST", "/mobile/promotion/moreservices/newMoreServices.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) {
            auto entry = [](int type, const char* title, const char* url, const char* plugId) {
                return Json { { "moreServiceType", std::to_string(type) }, { "moreServiceTitle", title },
                    { "moreServiceUrl", url },
                    { "moreServiceImg",
                        std::string(promotionDemoPictures) + "service-" + std::to_string(type) + ".png" },
                    { "plugId", plugId }, { "updateType", "0" } };
            };
            Json list = Json::array({ entry(1, "途洛头条", "https://m.tulo.example/act/page/headlines.html", ""),
                entry(4, "品牌特卖", "", ""), entry(5, "充值中心", "", ""), entry(6, "旧入口", "", ""),
                entry(10, "途洛精选", "https://m.tulo.example/act/floor/selected.html", "tulo_demo"),
                entry(13, "途洛钱包", "", "") });
            return DemoReply::json({ { "isSuccess", "Y" }, { "moreServicesList", list } });
        });
}
