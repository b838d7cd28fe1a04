// The promotion activities and the brand-sale channel: the activity list of the promotion host (two pages, one
// activity of every kind the list opens, a hybrid page, a shop and a web page of the big-brand tab, one activity
// of an unknown kind, a group-buy activity, and activities ending 95 seconds after the first call of the run or
// already over), the channel list and the brands of each channel (one without an end time), and the hot deals
// (fourteen goods of the catalogue over two pages, at their goods pages' prices and with their promotions). The goods
// of the activities come from the activity-goods routes of the promotion pages.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoPresale.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each sale has a banner of its own, with its name (scripts/artwork/demo-pictures.tsv), by its id and kind.
constexpr const char* brandSalePictures = "https://mobile.tulo.example/pictures/brandsale/";

// Seconds since the first brand-sale call of the run: the countdowns run from there.
double brandSaleElapsed(DemoState& state)
{
    auto& section = state.section("brandSale");
    if (!section.contains("runStart"))
        section["runStart"] = Clock::now();
    return Clock::now() - section["runStart"].get<double>();
}

// The start of the day three days before the run first listed the sales, fixed by that moment: a sale's start
// stays where it was when the clock passes midnight.
double brandSaleStartOf(double runStart)
{
    return DemoClock::dayStartOf(DemoClock::textAt(runStart, "%Y-%m-%d")) - 3 * DemoClock::daySeconds;
}

// A sale began three days before the run first listed it and ends when its countdown does.
Json brandSaleActivity(const std::string& id, int kind, const std::string& name, long long endsIn, double elapsed)
{
    return { { "activityId", id }, { "activityType", kind }, { "activityName", name },
        { "activityImgUrl", std::string(brandSalePictures) + id + "-" + std::to_string(kind) + ".png" },
        { "activityHtmlUrl", "https://m.tulo.example/act/sale/" + id + "-" + std::to_string(kind) + ".html" },
        { "startDate", DemoClock::fullTime(brandSaleStartOf(DemoClock::now() - elapsed)) },
        { "endDate", DemoClock::fullTime(DemoClock::now() - elapsed + static_cast<double>(endsIn)) },
        { "shareDesc", name + "，好物限时特惠" },
        { "delayEndTime", std::max(0LL, endsIn - static_cast<long long>(elapsed)) } };
}

// The activities of a page of the list. The presale's activity lasts as long as the presale's booking.
Json brandSaleActivities(DemoState& state, long long page)
{
    auto elapsed = brandSaleElapsed(state);
    const long long week = 7 * 86400 + 3600;
    Json list = Json::array();
    if (page == 1) {
        list.push_back(brandSaleActivity("A1", 0, "途洛好物节", week, elapsed));
        // The store's own reduction, as every screen that announces it writes its rule.
        list[0]["activityTag"] = std::string("全场") + DemoCatalogue::storePromotion().desc;
        list[0]["longLabel"] = "低至5折";
        list[0]["lengthAndWidth"] = "640,240";
        list.push_back(brandSaleActivity("A1", 1, "限时抢购专场", 95, elapsed));
        list[1]["activityTag"] = "秒杀";
        auto presaleEndsIn = static_cast<long long>(
            static_cast<double>(DemoPresale::bookingEndsAt(state)) - (DemoClock::now() - elapsed));
        list.push_back(brandSaleActivity("PS1", 3, "新品预售", presaleEndsIn, elapsed));
        list.push_back(brandSaleActivity("C12", 12, "领券中心", 2 * 86400, elapsed));
        list.push_back(brandSaleActivity("LB1", 13, "限时购", 5 * 3600, elapsed));
        list.push_back(brandSaleActivity("BC14", 14, "蓝券兑换", week, elapsed));
        list.push_back(brandSaleActivity("T15", 15, "话费充值", week, elapsed));
        list.push_back(brandSaleActivity("W16", 16, "途洛头条", week, elapsed));
        list.push_back(brandSaleActivity("X7", 7, "旧版活动", week, elapsed));
        list.push_back(brandSaleActivity("A2", 0, "途洛品牌日", 0, elapsed));
        return list;
    }
    if (page == 2) {
        list.push_back(brandSaleActivity("W17", 16, "冬季专题", week, elapsed));
        // The winter topic is the home's winter floor.
        list[0]["activityHtmlUrl"] = "https://m.tulo.example/act/floor/winter.html?from=app";
        list.push_back(brandSaleActivity("H1", 0, "途洛精选", week, elapsed));
        list[1]["plugId"] = "tulo_demo";
        list.push_back(brandSaleActivity("80001", 49, "云川数码旗舰店", 0, elapsed));
        list.push_back(brandSaleActivity("W50", 50, "品牌故事", 0, elapsed));
        list.back()["activityHtmlUrl"] = "https://m.tulo.example/brand/story.html";
        list.push_back(brandSaleActivity("GB10", 10, "冬日团购节", week, elapsed));
        list.back()["activityHtmlUrl"] = "https://m.tulo.example/act/groupbuy.html";
    }
    return list;
}

// A channel of the brand sale: the catalogue's first-level category whose brands it lists.
struct BrandSaleChannel {
    const char* name;
    const char* keyword;
    const char* category;
};

constexpr BrandSaleChannel brandSaleChannels[] = { { "服饰鞋包", "fushi", "c700" }, { "手机数码", "shouji", "c100" } };

// A brand's sale: its activity id names the channel's category and the brand ("VB-c100-b02"); goods of no brand are
// the store's own label's.
std::string brandSaleIdOf(const std::string& category, const std::string& brandId)
{
    return "VB-" + category + "-" + (brandId.empty() ? std::string("b01") : brandId);
}

// The goods a brand sells in a channel: the category's goods of the shelves under that brand.
std::vector<const DemoCatalogue::ShelfGoods*> brandSaleGoodsOf(const std::string& activityId)
{
    std::vector<const DemoCatalogue::ShelfGoods*> found;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (goods.isRecommended || goods.isChannel || goods.shop == "haiwai")
            continue;
        if (brandSaleIdOf(goods.catId, goods.brandId) == activityId)
            found.push_back(&goods);
    }
    return found;
}

// The brand's name as the catalogue keeps it.
std::string brandSaleBrandName(const std::string& brandId)
{
    for (const auto& brand : DemoCatalogue::brands()) {
        if (brandId == brand.id)
            return brand.name;
    }
    return {};
}

// A brand's goods as its page lists them: at the price its goods page shows and the cart takes, with its page's
// promotions. The store keeps no list price above that price, so a goods names no saving.
Json brandSaleGoodsRow(const DemoCatalogue::ShelfGoods& goods)
{
    auto goodsNo = DemoJson::string(goods.entry, "goodsNo");
    auto skuID = DemoJson::string(goods.entry, "skuID");
    if (skuID.empty() && !goods.skus.empty())
        skuID = DemoJson::string(goods.skus[0], "skuID");
    const auto& shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
    auto price = shown.is_object() ? DemoJson::text(shown, "shownPrice") : std::string();
    if (price.empty())
        for (const auto& sku : goods.skus)
            if (DemoJson::string(sku, "skuID") == skuID)
                price = DemoJson::text(sku, "price");
    auto promotions = DemoCatalogue::listPromotionsOf(goodsNo, skuID);
    Json row { { "goodsNo", goodsNo }, { "skuID", skuID }, { "skuName", DemoJson::string(goods.entry, "goodsName") },
        { "skuThumbImgUrl", DemoJson::string(goods.entry, "productImgURL") }, { "promPrice", price },
        { "originalPrice", price }, { "isSkuPalmVipPrice", "N" } };
    if (!promotions.empty())
        row["promList"] = promotions;
    return row;
}

// The lowest discount a brand's goods make of their list prices ("7.0折起"); none when no goods sells below one.
std::string brandSaleLabel(const std::vector<const DemoCatalogue::ShelfGoods*>& goods)
{
    std::optional<Decimal> lowest;
    std::string label;
    for (const auto* listed : goods) {
        auto row = brandSaleGoodsRow(*listed);
        auto price = Decimal::fromString(DemoJson::text(row, "promPrice"));
        auto listPrice = Decimal::fromString(DemoJson::text(row, "originalPrice"));
        auto text = DemoCatalogue::discountText(price, listPrice);
        if (text.empty() || !(price < listPrice))
            continue;
        auto rate = price / listPrice;
        if (!lowest || rate < *lowest) {
            lowest = rate;
            label = text + "起";
        }
    }
    return label;
}

// The brands of a channel, those of its category's goods in the catalogue's order, at most seven; the third ends
// 95 seconds into the run and the last of seven has no end time.
Json brandSaleBrands(const std::string& keyword, double elapsed)
{
    Json list = Json::array();
    const BrandSaleChannel* channel = nullptr;
    for (const auto& known : brandSaleChannels)
        if (keyword == known.keyword)
            channel = &known;
    if (!channel)
        return list;
    std::vector<std::string> ids;
    for (const auto& brand : DemoCatalogue::brands()) {
        auto id = brandSaleIdOf(channel->category, brand.id);
        if (ids.size() < 7 && !brandSaleGoodsOf(id).empty())
            ids.push_back(id);
    }
    for (size_t index = 0; index < ids.size(); ++index) {
        long long endsIn = index == 2 ? 95 : 86400 * static_cast<long long>(index + 1) + 7200;
        auto brandId = ids[index].substr(ids[index].rfind('-') + 1);
        auto brand = brandSaleActivity(ids[index], 0, brandSaleBrandName(brandId), endsIn, elapsed);
        // A brand's sale shows that brand's banner, in whichever channel it is listed.
        brand["activityImgUrl"] = std::string(brandSalePictures) + "brand-" + brandId + ".png";
        auto label = brandSaleLabel(brandSaleGoodsOf(ids[index]));
        if (!label.empty())
            brand["discountRate"] = label;
        if (index == 6)
            brand.erase("delayEndTime");
        list.push_back(brand);
    }
    return list;
}

// Fourteen goods of the catalogue, ten on the first page, each at the price its goods page shows and the cart takes:
// the store keeps no list price above it, so a deal names no saving. A deal carries the promotions its goods page
// carries, and no other; the goods on promotion come first.
Json hotDealsPage(long long page)
{
    struct Deal {
        const Json* goods;
        Json promotions;
    };
    std::vector<Deal> deals;
    for (const auto& entry : DemoCatalogue::cartGoods()) {
        if (entry.contains("refuse") || !entry.contains("goodsNo") || !entry.contains("skuID"))
            continue;
        deals.push_back({ &entry,
            DemoCatalogue::listPromotionsOf(DemoJson::text(entry, "goodsNo"), DemoJson::text(entry, "skuID")) });
    }
    std::stable_partition(deals.begin(), deals.end(), [](const Deal& deal) { return !deal.promotions.empty(); });
    Json list = Json::array();
    for (int index = page == 1 ? 0 : 10; !deals.empty() && index < (page == 1 ? 10 : page == 2 ? 14 : 0); ++index) {
        const auto& deal = deals[static_cast<size_t>(index) % deals.size()];
        const Json& item = *deal.goods;
        auto price = DemoJson::text(item, "price");
        list.push_back({ { "goodsNo", DemoJson::text(item, "goodsNo") }, { "skuID", DemoJson::text(item, "skuID") },
            { "skuName", DemoJson::text(item, "skuName") }, { "skuThumbImgUrl", DemoCatalogue::pictureOf(item) },
            { "promPrice", price }, { "originalPrice", price }, { "promList", deal.promotions } });
    }
    return list;
}

// An activity's own page ("/act/sale/<id>-<kind>.html"): its name, its dates as the list gives them, its tag and
// rules, and for an activity of goods those its goods page lists.
DemoReply brandSaleActivityPage(const DemoCall& call, DemoState& state)
{
    auto name = DemoActivityPages::nameOf(call.path);
    for (long long page = 1; page <= 2; ++page) {
        for (const auto& activity : brandSaleActivities(state, page)) {
            auto id = DemoJson::text(activity, "activityId");
            auto kind = DemoJson::integer(activity, "activityType", 0LL);
            if (name != id + "-" + std::to_string(kind))
                continue;
            auto title = DemoJson::text(activity, "activityName");
            std::string body = "<h1>" + title + "</h1><p>活动时间：" + DemoJson::text(activity, "startDate") + " 至 "
                + DemoJson::text(activity, "endDate") + "</p>";
            if (DemoJson::integer(activity, "delayEndTime", 0LL) <= 0)
                body += "<p>活动已结束</p>";
            if (auto tag = DemoJson::text(activity, "activityTag"); !tag.empty())
                body += "<p>" + tag + "</p>";
            body += "<p>" + DemoJson::text(activity, "shareDesc") + "</p>";
            if (auto rules = kind == 0 ? DemoActivityPages::activityRules(id) : std::string(); !rules.empty())
                body += "<h3>活动规则</h3>" + rules;
            if (kind == 0)
                body += DemoActivityPages::activityGoodsRows(id);
            return DemoActivityPages::reply(title, body);
        }
    }
    return DemoActivityPages::notFound();
}

}

DEMO_STORE_ROUTES(brandSale)
{
    store.routeBelow("GET", "/act/sale/", DemoStore::Access::Anyone, brandSaleActivityPage);
    store.route("POST", "/mobile/activities/activitiesList.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto page = std::max(1LL, DemoJson::number(call.body(), "currentPage", 1));
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "activityList", brandSaleActivities(state, page) } });
        });
    store.route("POST", "/mobile/promotion/videdoz/vipChannels.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) {
            Json channels = Json::array();
            for (const auto& channel : brandSaleChannels)
                channels.push_back({ { "modelName", channel.name }, { "keyword", channel.keyword } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "channelsList", channels } });
        });
    store.route("POST", "/mobile/promotion/videdoz/vipBrand.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            Json list
                = page == 1 ? brandSaleBrands(DemoJson::text(body, "keyword"), brandSaleElapsed(state)) : Json::array();
            return DemoReply::json({ { "isSuccess", "Y" }, { "activityList", list } });
        });
    store.route("POST", "/mobile/promotion/videdoz/vipGoods.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto body = call.body();
            auto activity = DemoJson::text(body, "activityId");
            auto goods = brandSaleGoodsOf(activity);
            if (goods.empty())
                return DemoReply::failure("活动不存在");
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            Json list = Json::array();
            for (size_t index = static_cast<size_t>(page - 1) * 10;
                 index < goods.size() && index < static_cast<size_t>(page) * 10; ++index)
                list.push_back(brandSaleGoodsRow(*goods[index]));
            auto name = brandSaleBrandName(activity.substr(activity.rfind('-') + 1));
            return DemoReply::json({ { "isSuccess", "Y" }, { "goodsList", list },
                { "activityInfo",
                    { { "activityName", name + "品牌特卖" },
                        { "activityDesc", "<p>" + name + "品牌好物，限时特卖。</p>" } } },
                { "activityExtendAttr", Json::object() } });
        });
    store.route("POST", "/mobile/hotPromos/newHotPromotions.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto page = std::max(1LL, DemoJson::number(call.body(), "currentPage", 1));
            return DemoReply::json({ { "isSuccess", "Y" }, { "goodsList", hotDealsPage(page) } });
        });
}
