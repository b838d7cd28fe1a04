// The group-buy channel: its category list (six child categories, one with a long name and one without a name),
// the search's matches, its content page (a banner, today's group buys, brand groups, a promotions floor and five
// hot goods, the activities of the group-buy goods page), the brand banner's page and the promotion page a banner's
// key opens.

#include "demo/store/routes/GroupBuyChannelRoutes.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* channelPageKey = "ntwqcqsVoeaGv2Flbni1uM";
constexpr const char* channelPictures = "https://m.tulo.example/pictures/product/";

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

// A content goods entry of a group-buy activity over a catalogue SKU.
Json channelGoods(DemoState& state, const char* itemId, const char* skuID, const char* price, int saleState)
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    std::string name = goods ? DemoJson::text(*goods, "skuName") : "团购商品";
    return { { "goodsType", 2 }, { "itemId", itemId }, { "goodsId", skuID }, { "isBBC", "N" },
        { "goodsBean",
            { { "skuID", skuID }, { "skuName", name },
                { "skuThumbImgUrl", std::string(channelPictures) + "P1001-black.png" },
                { "priceBean",
                    { { "skuGrouponBuyPrice", price }, { "skuOriginalPrice", "0.00" }, { "saleState", saleState },
                        { "salePromoItem", itemId },
                        { "boughtNum", std::to_string(GroupBuyChannelDemo::boughtCount(state, itemId)) } } } } } };
}

Json channelPage(DemoState& state)
{
    Json hot = Json::array({ channelGoods(state, "TG1", "1001001", "79.00", 1),
        channelGoods(state, "TG2", "1001005", "59.00", 1), channelGoods(state, "TG3", "1001001", "75.00", 0),
        channelGoods(state, "TG4", "1001001", "75.00", 3), channelGoods(state, "TG5", "1001004", "69.00", 2) });
    Json carousel = Json::array();
    for (int k = 0; k < 6; ++k)
        carousel.push_back(hot[k % 5]);
    Json banners = Json::array({ { { "imageUrl", std::string(channelPictures) + "P1001-black.png" },
                                     { "keyProms", "demo" }, { "promsName", "团购专场" } },
        { { "imageUrl", std::string(channelPictures) + "P1001-white.png" },
            { "promsUrl", "https://m.tulo.example/groupon/TG1.html" }, { "promsName", "品牌团购" } },
        { { "imageUrl", std::string(channelPictures) + "P1001-white.png" } } });
    // A brand group's picture opens the brand's page (its "promsUrl"): the floor's taps go to a web page, never to a
    // goods page by the item.
    Json photos = Json::array();
    for (int k = 0; k < 6; ++k) {
        auto item = "TG" + std::to_string(k % 2 + 1);
        photos.push_back(
            { { "imageUrl", std::string(channelPictures) + "P1001-white.png" }, { "itemId", item }, { "promsType", 5 },
                { "promsUrl", "https://m.tulo.example/groupon/" + item + ".html" }, { "promsName", "品牌团购" } });
    }
    // The promotions floor: a big picture that opens a group-buy goods page (type 5) and two small ones.
    Json bigSmall = { { "templateType", 1 }, { "borderDisplay", 2 },
        { "bigImgList",
            Json::array({ { { "imageUrl", std::string(channelPictures) + "P1001-black.png" }, { "itemId", "TG2" },
                { "promsType", 5 }, { "promsName", "团购爆品" } } }) },
        { "smallImgList",
            Json::array({ { { "imageUrl", std::string(channelPictures) + "P1001-white.png" }, { "keyProms", "demo" },
                              { "promsName", "团购专场" } },
                { { "imageUrl", std::string(channelPictures) + "P1001-white.png" } } }) } };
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

// One page of a child category's group buys: 23 each (none in "106"), sorted by discount ("sortByClause" 2) or time
// left (5) in the asked direction, the self-run ones alone with "isBbc" 1.
Json categoryGoods(DemoState& state, const Json& body)
{
    std::string category = DemoJson::text(body, "categoryId");
    long long clause = DemoJson::number(body, "sortByClause", 0);
    bool ascending = DemoJson::number(body, "sort", 0) == 1;
    bool selfRun = DemoJson::number(body, "isBbc", 0) == 1;
    long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long long size = std::clamp(DemoJson::number(body, "pageSize", 10), 1LL, 50LL);
    static const char* times[] = { "90061", "3725", "0" };
    static const char* items[] = { "TG1", "TG2", "TG3", "TG4", "TG5" };
    Json all = Json::array();
    if (category != "106")
        for (int k = 0; k < 23; ++k) {
            bool bbc = k % 3 != 0;
            if (selfRun && !bbc)
                continue;
            int price = 3000 + 370 * ((k * 7) % 23);
            int discount = 30 + (k * 11) % 60;
            char priceText[32];
            std::snprintf(priceText, sizeof priceText, "¥ %d.%02d", price / 100, price % 100);
            all.push_back({ { "salePromoItemId", items[k % 5] }, { "skuID", "1001001" },
                { "skuName", "团购好物 " + category + "-" + std::to_string(k + 1) },
                { "grouponGoodsImgUrl", std::string(channelPictures) + "P1001-black.png" },
                { "skuGrouponBuyPriceDesc", priceText }, { "skuOriginalPriceDesc", "¥ 99.00" },
                { "boughtNum", std::to_string(GroupBuyChannelDemo::boughtCount(state, items[k % 5])) },
                { "isBbc", bbc ? 1 : 0 }, { "saleState", k == 4 ? 0 : 1 }, { "ramainTime", times[k % 3] },
                { "priceDiscount", std::to_string(discount) } });
        }
    if (clause == 2 || clause == 5) {
        const char* key = clause == 2 ? "priceDiscount" : "ramainTime";
        std::stable_sort(all.begin(), all.end(), [&](const Json& a, const Json& b) {
            auto x = DemoJson::number(a, key, 0);
            auto y = DemoJson::number(b, key, 0);
            return ascending ? x < y : x > y;
        });
    }
    Json list = Json::array();
    for (long long k = (page - 1) * size; k < page * size && k < static_cast<long long>(all.size()); ++k)
        list.push_back(all[static_cast<size_t>(k)]);
    return { { "isSuccess", "Y" }, { "totalCount", all.size() }, { "todayGrouponBuyList", list } };
}

// The search's matches: 25 for "手机" (in every sale state, one first release, one badge of a colour that is no
// colour, self-run and not), none for anything else; pages of the asked size.
Json searchGoods(DemoState& state, const Json& body)
{
    std::string keyword = DemoJson::text(body, "question");
    long long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    long long size = std::clamp(DemoJson::number(body, "pageSize", 10), 1LL, 50LL);
    int total = keyword == "手机" ? 25 : 0;
    static const char* items[] = { "TG1", "TG2", "TG3", "TG4", "TG5" };
    Json list = Json::array();
    for (long long k = (page - 1) * size; k < page * size && k < total; ++k) {
        Json goods = { { "salePromoItemId", items[k % 5] }, { "skuName", "团购手机 " + std::to_string(k + 1) },
            { "grouponGoodsImgUrl", std::string(channelPictures) + "P1001-black.png" },
            { "skuGrouponBuyPriceDesc", "¥ " + std::to_string(999 + k) + ".00" },
            { "skuOriginalPriceDesc", k % 4 == 3 ? "¥ 0" : "¥ 1299.00" },
            { "boughtNum", GroupBuyChannelDemo::boughtCount(state, items[k % 5]) }, { "saleState", k % 4 },
            { "isBbc", k % 2 }, { "grouponGoodsMark", k == 0 ? 1 : 0 } };
        if (k % 3 == 0) {
            goods["grouponGoodsTitle"] = "爆款";
            goods["grouponGoodsTitleColor"] = k == 3 ? "orange" : "#ff8000";
        }
        list.push_back(goods);
    }
    return { { "isSuccess", "Y" }, { "totalCount", total }, { "todayGrouponBuyList", list } };
}

}

namespace GroupBuyChannelDemo {

long long boughtCount(DemoState& state, const std::string& activityId)
{
    static const std::pair<const char*, long long> counts[]
        = { { "TG1", 27 }, { "TG2", 34 }, { "TG3", 20 }, { "TG4", 41 }, { "TG5", 16 } };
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
    struct BrandPage {
        const char* itemId;
        const char* skuID;
        const char* price;
    };
    for (auto page : { BrandPage { "TG1", "1001001", "79.00" }, BrandPage { "TG2", "1001005", "59.00" } }) {
        store.route("GET", std::string("/groupon/") + page.itemId + ".html", DemoStore::Access::Anyone,
            [page](const DemoCall&, DemoState& state) {
                auto goods = channelGoods(state, page.itemId, page.skuID, page.price, 1);
                const auto& bean = goods["goodsBean"];
                std::string name = DemoJson::string(bean, "skuName");
                std::string item = page.itemId;
                return DemoReply { .contentType = "text/html; charset=utf-8",
                    .body = "<html><head><meta charset=\"utf-8\"><title>品牌团购</title></head><body><h1>品牌团购</h1>"
                            "<p>"
                        + name + " 团购价¥" + DemoJson::string(bean["priceBean"], "skuGrouponBuyPrice") + "</p><p>"
                        + std::to_string(GroupBuyChannelDemo::boughtCount(state, item)) + "人已参团，满2件包邮</p>"
                        + "<p><a href=\"https://m.tulo.example/groupon_detail-" + item
                        + ".html\">立即参团</a></p></body></html>" };
            });
    }
    // The page a banner's promotion key opens.
    store.route("GET", "/digital-demo.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<html><head><meta charset=\"utf-8\"><title>团购专场</title></head>"
                    "<body><h1>团购专场</h1><p>精选团购，限时抢购。</p></body></html>" };
    });
}
