// The group-buy channel: its category list (six child categories, one with a long name and one without a name),
// the search's matches, its content page (a banner, today's group buys, brand groups, a promotions floor and five
// hot goods, the activities of the group-buy goods page), the brand banner's page and the promotion page a banner's
// key opens.

#include "demo/store/routes/GroupBuyChannelRoutes.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoCatalogue.h"


#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* channelPageKey = "ntwqcqsVoeaGv2Flbni1uM";
constexpr const char* channelPictures = "https://m.tulo.example/pictures/product/";
constexpr const char* bannerPictures = "https://mobile.tulo.example/home/pictures/";

// The T-shirt's white SKUs show the white picture, every other its black one.
std::string channelPicture(const std::string& skuID)
{
    return skuID == "1001004" || skuID == "1001005" ? "P1001-white.png" : "P1001-black.png";
}

constexpr long long channelStartDelay = 65; // Seconds after the store first showed the activity.
// A round of an activity on sale, from the store's first showing it: when one round ends the next opens at once, so
// the time left counts down on the app's clock and a kept store still sells.
constexpr long long channelSaleSeconds = 2 * 86400 + 3600;
// The child category of the channel that holds the activities: all of them sell the T-shirt.
constexpr const char* channelClothingCategory = "101";

long long channelNow() { return static_cast<long long>(std::floor(Clock::now())); }

Json channelCategories()
{
    Json children = Json::array();
    const char* names[]
        = { "服饰鞋包", "数码家电", "美食特产", "家居日用家居日用家居日用家居日用", nullptr, "母婴玩具" };
    int id = 101;
    for (const auto* name : names)
        children.push_back({ { "categoryId", std::to_string(id++) }, { "categoryName", name ? Json(name) : Json() } });
    return { { "isSuccess", "Y" },
        { "categoryList", Json::array({ { { "categoryId", "100" }, { "childCategoryList", children } } }) } };
}

// A content goods entry of a group-buy activity, as its goods page shows it: a marketplace shop's where its page names
// that shop.
Json channelGoods(DemoState& state, const GroupBuyChannelDemo::Activity& activity)
{
    return { { "goodsType", 2 }, { "itemId", activity.itemId }, { "goodsId", activity.skuID },
        { "isBBC", activity.isSelfRun ? "N" : "Y" },
        { "goodsBean",
            { { "skuID", activity.skuID }, { "skuName", activity.name }, { "skuThumbImgUrl", activity.picture },
                { "priceBean",
                    { { "skuGrouponBuyPrice", activity.price }, { "skuOriginalPrice", "0.00" },
                        { "saleState", activity.saleState }, { "salePromoItem", activity.itemId },
                        { "boughtNum",
                            std::to_string(GroupBuyChannelDemo::boughtCount(state, activity.itemId)) } } } } } };
}

Json channelPage(DemoState& state)
{
    Json hot = Json::array();
    for (const auto& activity : GroupBuyChannelDemo::activities(state))
        hot.push_back(channelGoods(state, activity));
    Json carousel = Json::array();
    for (size_t k = 0; k < 6 && !hot.empty(); ++k)
        carousel.push_back(hot[k % hot.size()]);
    // The banners are drawn for the banner's wide strip, their words whole in it; a square goods photo filling the
    // strip would be cut through its words. Each is named by what its picture says.
    Json banners = Json::array({ { { "imageUrl", std::string(bannerPictures) + "banner-groupbuy.png" },
                                     { "keyProms", "demo" }, { "promsName", "团购抢购" } },
        { { "imageUrl", std::string(bannerPictures) + "banner-tshirt.png" },
            { "promsUrl", "https://m.tulo.example/groupon/TG1.html" }, { "promsName", "T恤团购" } },
        { { "imageUrl", std::string(bannerPictures) + "banner-groupbuy.png" } } });
    // A brand group's picture opens the brand's page (its "promsUrl"): the floor's taps go to a web page, never to a
    // goods page by the item.
    Json photos = Json::array();
    for (int k = 0; k < 6; ++k) {
        auto item = "TG" + std::to_string(k % 2 + 1);
        photos.push_back(
            { { "imageUrl", std::string(channelPictures) + "P1001-white.png" }, { "itemId", item }, { "promsType", 5 },
                { "promsUrl", "https://m.tulo.example/groupon/" + item + ".html" }, { "promsName", "品牌团购" } });
    }
    // The promotions floor: a big picture that opens a group-buy goods page (type 5) and two small ones, drawn for
    // their wide tiles.
    Json bigSmall = { { "templateType", 1 }, { "borderDisplay", 2 },
        { "bigImgList",
            Json::array({ { { "imageUrl", std::string(channelPictures) + "P1001-black.png" }, { "itemId", "TG2" },
                { "promsType", 5 }, { "promsName", "团购爆品" } } }) },
        { "smallImgList",
            Json::array({ { { "imageUrl", std::string(bannerPictures) + "groupbuy-special.png" }, { "keyProms", "demo" },
                              { "promsName", "团购专场" } },
                { { "imageUrl", std::string(bannerPictures) + "groupbuy-special.png" } } }) } };
    return { { "isSuccess", "Y" },
        { "templetList",
            Json::array({ { { "templetCode", "focusPhotoListTemplet" }, { "templetId", "tgBanner" },
                              { "templetVerson", "1.0" }, { "focusPhotoListTemplet", banners } },
                { { "templetCode", "goodsCarouselTemplet" }, { "templetId", "tgToday" }, { "templetVerson", "1.0" },
                    { "displayName", "今日必团" }, { "goodsCarouselTemplet", { { "goodsList", carousel } } } },
                { { "templetCode", "floorPhotoTemplet" }, { "templetId", "tgBrands" }, { "templetVerson", "1.0" },
                    { "displayName", "品牌团" }, { "floorPhotoTemplet", { { "rowNum", 3 }, { "imgList", photos } } } },
                { { "templetCode", "bigSmallTemplet" }, { "templetId", "tgPromos" }, { "templetVerson", "1.0" },
                    { "displayName", "促销活动" }, { "bigSmallTemplet", bigSmall } },
                { { "templetCode", "goodsTemplet" }, { "templetId", "tgHot" }, { "templetVerson", "1.0" },
                    { "displayName", "爆款团" }, { "goodsTemplet", { { "goodsList", hot } } } },
                { { "templetCode", "goodsTemplet" }, { "templetId", "tgNext" }, { "templetVerson", "2.0" },
                    { "displayName", "新版楼层" }, { "goodsTemplet", { { "goodsList", hot } } } } }) } };
}

// A list row of an activity: the goods, the prices and the state its goods page shows.
Json listRow(DemoState& state, const GroupBuyChannelDemo::Activity& activity)
{
    auto price = Decimal::fromString(activity.price);
    auto regular = Decimal::fromString(activity.regularPrice);
    // Tenths of the goods' own price, as "7.9" reads 7.9折; the sort by discount reads it.
    std::string discount;
    if (!price.isNaN() && !regular.isNaN() && !regular.isZero())
        discount = DemoCatalogue::moneyText(price * Decimal::fromString("10") / regular);
    return { { "salePromoItemId", activity.itemId }, { "skuID", activity.skuID }, { "skuName", activity.name },
        { "grouponGoodsImgUrl", activity.picture }, { "skuGrouponBuyPriceDesc", "¥ " + activity.price },
        { "skuOriginalPriceDesc", "¥ " + activity.regularPrice },
        { "boughtNum", std::to_string(GroupBuyChannelDemo::boughtCount(state, activity.itemId)) },
        { "isBbc", activity.isSelfRun ? 1 : 0 }, { "saleState", activity.saleState },
        { "ramainTime", std::to_string(activity.saleState == 0 ? activity.toBeginSeconds : activity.remainingSeconds) },
        { "priceDiscount", discount } };
}

// One page of the list rows, sorted by discount ("sortByClause" 2) or time left (5) in the asked direction.
Json listPage(Json all, const Json& body, const char* listKey)
{
    long long clause = DemoJson::number(body, "sortByClause", 0);
    bool ascending = DemoJson::number(body, "sort", 0) == 1;
    long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long long size = std::clamp(DemoJson::number(body, "pageSize", 10), 1LL, 50LL);
    if (clause == 2 || clause == 5) {
        const char* key = clause == 2 ? "priceDiscount" : "ramainTime";
        std::stable_sort(all.begin(), all.end(), [&](const Json& a, const Json& b) {
            auto x = Decimal::fromString(DemoJson::text(a, key));
            auto y = Decimal::fromString(DemoJson::text(b, key));
            return ascending ? x < y : y < x;
        });
    }
    Json list = Json::array();
    for (long long k = (page - 1) * size; k < page * size && k < static_cast<long long>(all.size()); ++k)
        list.push_back(all[static_cast<size_t>(k)]);
    return { { "isSuccess", "Y" }, { "totalCount", all.size() }, { listKey, list } };
}

// A child category's group buys: the store's activities all sell the T-shirt, so its clothing category lists them
// and every other lists none; "isBbc" 1 asks for the self-run ones alone.
Json categoryGoods(DemoState& state, const Json& body)
{
    bool selfRunOnly = DemoJson::number(body, "isBbc", 0) == 1;
    Json all = Json::array();
    if (DemoJson::text(body, "categoryId") == channelClothingCategory)
        for (const auto& activity : GroupBuyChannelDemo::activities(state))
            if (activity.isSelfRun || !selfRunOnly)
                all.push_back(listRow(state, activity));
    return listPage(all, body, "todayGrouponBuyList");
}

// The search's matches: the activities whose goods name holds the words asked for.
Json searchGoods(DemoState& state, const Json& body)
{
    std::string keyword = DemoJson::text(body, "question");
    Json all = Json::array();
    if (!keyword.empty())
        for (const auto& activity : GroupBuyChannelDemo::activities(state))
            if (activity.name.find(keyword) != std::string::npos)
                all.push_back(listRow(state, activity));
    return listPage(all, body, "todayGrouponBuyList");
}

// The store's page of its group buys and its flash sale: its own two activities at the price, limit and pieces left
// their single cart sells them at, then the channel's group buys at their group price with the count their lists
// show. Each on sale opens its single fill order; one sold out, not started or ended says so and opens nothing.
DemoReply groupBuyWebPage(DemoState& state)
{
    std::string body;
    for (const auto& offer : DemoActivitySales::webPageOffers(state)) {
        bool isGroupBuy = offer.type == "2";
        body += "<p>" + offer.name + (isGroupBuy ? " 团购价¥" : " 抢购价¥") + offer.price;
        if (isGroupBuy && offer.buyCount > 1)
            body += " " + std::to_string(offer.buyCount) + "件成团";
        if (offer.limit > 0)
            body += " 每人限购" + std::to_string(offer.limit) + "件";
        body += " 仅剩" + std::to_string(offer.left) + "件</p>";
        if (offer.left == 0) {
            body += "<p>已抢光</p>";
            continue;
        }
        std::string query = "?skuID=" + offer.skuID + "&amp;goodsNo=" + offer.goodsNo
            + (isGroupBuy ? "&amp;grouponActivityId=" : "&amp;rushBuyItemId=") + offer.activityId
            + (isGroupBuy ? "&amp;buyCount=" + std::to_string(offer.buyCount) : std::string())
            + "&amp;skuPromoPrice=" + offer.price;
        body += isGroupBuy ? "<p><a href=\"/group_buy_submit.html" + query + "\">立即参团</a></p>"
                           : "<p><a href=\"/buy_area_submit.html" + query + "\">立即抢购</a></p>";
    }
    for (const auto& activity : GroupBuyChannelDemo::activities(state)) {
        body += "<p>" + activity.name + " 团购价¥" + activity.price + " "
            + std::to_string(GroupBuyChannelDemo::boughtCount(state, activity.itemId)) + "人已参团</p>";
        if (activity.saleState == 1)
            body += "<p><a href=\"https://m.tulo.example/groupon_detail-" + activity.itemId + ".html\">去参团</a></p>";
        else
            body += activity.saleState == 0 ? "<p>即将开团</p>" : "<p>已结束</p>";
    }
    return DemoActivityPages::reply("团购抢购", body);
}

}

namespace GroupBuyChannelDemo {

std::vector<Activity> activities(DemoState& state)
{
    struct Row {
        const char* itemId;
        const char* skuID;
        const char* colour; // The SKU's colour and size, which its goods page names it by.
        const char* size;
        const char* price;
    };
    // The third opens a while after the store first showed the channel, the fourth had ended before. Each is sold by
    // the shop its goods' page names; each sells a SKU of its own, so that no two rows of a list read alike.
    static const Row rows[] = { { "TG1", "1001001", "黑色", "M", "79.00" }, { "TG2", "1001005", "白色", "L", "59.00" },
        { "TG3", "1001004", "白色", "M", "75.00" }, { "TG4", "1001002", "黑色", "L", "75.00" } };
    // The calendar runs from the store's first showing, kept across a restart.
    auto& section = state.section("groupBuy");
    auto now = channelNow();
    if (!section.contains("shownAt"))
        section["shownAt"] = now;
    auto shownAt = DemoJson::integer(section, "shownAt", now);
    if (!section.contains("startsAt"))
        section["startsAt"] = shownAt + channelStartDelay;
    std::vector<Activity> list;
    for (const auto& row : rows) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(row.skuID);
        Activity activity { .itemId = row.itemId,
            .skuID = row.skuID,
            .name = (goods ? DemoCatalogue::goodsNameOf(*goods) : std::string("团购商品")) + " " + row.colour + " "
                + row.size,
            .colour = row.colour,
            .size = row.size,
            .picture = std::string(channelPictures) + channelPicture(row.skuID),
            .regularPrice = goods ? DemoJson::text(*goods, "price") : "",
            .price = row.price,
            .isSelfRun = DemoActivitySales::shopOfSku(row.skuID) == nullptr };
        auto opensAt = activity.itemId == "TG3" ? DemoJson::integer(section, "startsAt", shownAt) : shownAt;
        if (activity.itemId == "TG4") {
            activity.saleState = 3;
        } else if (now < opensAt) {
            // Its first round, which the page counts down from the moment it opens.
            activity.saleState = 0;
            activity.toBeginSeconds = opensAt - now;
            activity.remainingSeconds = channelSaleSeconds;
        } else {
            activity.saleState = 1;
            activity.remainingSeconds = channelSaleSeconds - (now - opensAt) % channelSaleSeconds;
        }
        list.push_back(std::move(activity));
    }
    return list;
}

std::optional<Activity> activity(DemoState& state, const std::string& itemId)
{
    for (auto& activity : activities(state))
        if (activity.itemId == itemId)
            return activity;
    return std::nullopt;
}

long long boughtCount(DemoState& state, const std::string& activityId)
{
    // Nobody has joined the activity that has not started yet.
    static const std::pair<const char*, long long> counts[]
        = { { "TG1", 27 }, { "TG2", 34 }, { "TG3", 0 }, { "TG4", 41 }, { "TG5", 16 } };
    auto known = std::find_if(
        std::begin(counts), std::end(counts), [&](const auto& entry) { return activityId == entry.first; });
    if (known == std::end(counts))
        return 0;
    return known->second + DemoActivitySales::paidOf(state, activityId).members;
}

std::optional<Json> contentPage(const std::string& keyProms, DemoState& state)
{
    if (keyProms != channelPageKey)
        return std::nullopt;
    return channelPage(state);
}

}

// A store kept before the channel's calendar had its first showing started its third activity's delay at that
// showing.
DEMO_STATE_MIGRATION(groupBuyChannel, 1)
{
    auto* found = state.keptObject("groupBuy");
    if (!found || found->contains("shownAt") || !found->contains("startsAt"))
        return;
    (*found)["shownAt"] = DemoJson::integer(*found, "startsAt", 0LL) - channelStartDelay;
}

DEMO_STORE_ROUTES(groupBuyChannel)
{
    store.route("POST", "/mobile/groupon/grouponSearch/display/filter/newGroupOnFilterPanel.jsp",
        DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) { return DemoReply::json(channelCategories()); });
    store.route("POST", "/mobile/groupon/grouponSearch/todayGroupOn.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (!body.is_object())
                body = Json::object();
            return DemoReply::json(body.contains("question") ? searchGoods(state, body) : categoryGoods(state, body));
        });
    // The brand group-buy pages of the banner and the brand floor: the activity at its group price with the count the
    // lists show, and the way into its group-buy goods page.
    for (std::string item : { "TG1", "TG2" }) {
        store.route(
            "GET", "/groupon/" + item + ".html", DemoStore::Access::Anyone, [item](const DemoCall&, DemoState& state) {
                auto activity = GroupBuyChannelDemo::activity(state, item);
                auto goods = channelGoods(state, *activity);
                const auto& bean = goods["goodsBean"];
                std::string name = DemoJson::string(bean, "skuName");
                return DemoReply { .contentType = "text/html; charset=utf-8",
                    .body = "<html><head><meta charset=\"utf-8\"><title>品牌团购</title></head><body><h1>品牌团购</h1>"
                            "<p>"
                        + name + " 团购价¥" + DemoJson::string(bean["priceBean"], "skuGrouponBuyPrice") + "</p><p>"
                        + std::to_string(GroupBuyChannelDemo::boughtCount(state, item)) + "人已参团，"
                        + GroupBuyChannelDemo::deliveryWords(GroupBuyChannelDemo::activity(state, item)) + "</p>"
                        + "<p><a href=\"https://m.tulo.example/groupon_detail-" + item
                        + ".html\">立即参团</a></p></body></html>" };
            });
    }
    // The account's group-buy entry: the activities on sale, each at the group price and joined count its goods page
    // shows beside the goods' own price, and the way into that page.
    store.route("GET", "/group/index.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState& state) {
        std::string body = "<h1>途洛拼团</h1><p>拼团价比单买更低，参团付款后即为您发货。</p>";
        for (const auto& activity : GroupBuyChannelDemo::activities(state)) {
            if (activity.saleState != 1)
                continue;
            body += "<p>今日拼团：" + activity.name + " 拼团价￥" + activity.price + "，单买价￥"
                + activity.regularPrice + "，"
                + std::to_string(GroupBuyChannelDemo::boughtCount(state, activity.itemId))
                + "人已参团。<a href=\"https://m.tulo.example/groupon_detail-" + activity.itemId
                + ".html\">去参团</a></p>";
        }
        body += "<p><a href=\"/act/groupbuy.html\">更多拼团</a></p>";
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>途洛拼团</title></head><body>" + body
                + "</body></html>\n" };
    });
    store.route("GET", "/act/groupbuy.html", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState& state) { return groupBuyWebPage(state); });
    // The page a banner's promotion key opens.
    store.route("GET", "/digital-demo.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>团购专场</title></head>"
                    "<body><h1>团购专场</h1><p>精选团购，限时抢购。</p></body></html>" };
    });
}
