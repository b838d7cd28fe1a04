// Shops: each shop's home page on the mobile web site (its goods, category, login and promotion links and the
// share values its script sends), the shop category tree, the shop search service, the good-shops page and the
// favourite shops, which need a login. The shops are the catalogue's, each with goods: the goods of a shop come from
// the goods search ("/p/wapSearch" with "merchantId"), the goods whose goods pages name the shop, in the categories of
// its tree. The store's own shop and the overseas shop, which the goods page and the cart name by their own addresses,
// show their goods of the shelves.

#include "demo/store/DemoChatPeer.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoFavourites.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoOverseas.h"
#include "demo/store/routes/DemoShopHomes.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using DemoShop = DemoCatalogue::Shop;

const std::vector<DemoShop>& demoShops() { return DemoCatalogue::shops(); }

DemoReply htmlPage(const std::string& title, const std::string& body)
{
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body
        = "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body + "</body></html>" };
}

std::string pageLink(const std::string& address, const std::string& text)
{
    return "<p><a href=\"" + address + "\">" + text + "</a></p>";
}

// The shop's category tree, as its category panel shows it: of the fixed tree, the categories its own goods are in.
Json shopCategoryTree(const std::string& shopId)
{
    std::set<std::string> used;
    for (const auto* goods : DemoCatalogue::shopGoods(shopId))
        used.insert(DemoCatalogue::shopCategoryOf(*goods));
    Json tree = Json::array();
    Json digital = Json::array();
    for (auto [id, name] : { std::pair { "sc11", "手机" }, std::pair { "sc12", "数码配件" } }) {
        if (used.contains(id))
            digital.push_back({ { "goodsTypeId", id }, { "goodsTypeName", name } });
    }
    if (!digital.empty())
        tree.push_back({ { "goodsTypeId", "sc1" }, { "goodsTypeName", "手机数码" }, { "goodsTypeList", digital } });
    if (used.contains("sc2"))
        tree.push_back({ { "goodsTypeId", "sc2" }, { "goodsTypeName", "家用电器" } });
    return tree;
}

// The head of a shop's home: its logo, the same as on its goods pages, and its name.
std::string shopHead(const std::string& logo, const std::string& name)
{
    return "<p><img src=\"" + logo + "\" width=\"60\" height=\"60\"></p><h1>" + name + "</h1>";
}

// The shop coupons of the member's wallet that an order of this shop's goods can take: the marketplace shop's open
// ones, as the fill order's chooser offers them.
std::string shopCouponsBlock(DemoState& state, const std::string& user, const DemoShop& shop)
{
    if (user.empty())
        return pageLink("https://m.tulo.example/shop/coupon.html?nlg=1", "领取店铺优惠券");
    std::string block = "<h2>本店优惠券</h2>";
    size_t shown = 0;
    if (shop.kind == std::string("bbc")) {
        for (const auto& coupon : DemoMember::unusedCoupons(state, user)) {
            if (DemoJson::text(coupon, "ticketType") != "2" || DemoJson::text(coupon, "id").empty()
                || DemoJson::text(coupon, "isOn") == "N")
                continue;
            block += "<p>￥" + DemoJson::text(coupon, "ticketAmount") + " " + DemoJson::text(coupon, "ticketName")
                + "：" + DemoJson::text(coupon, "ticketDesc") + "，有效期至"
                + DemoJson::text(coupon, "endDate").substr(0, 10) + "</p>";
            ++shown;
        }
    }
    if (shown == 0)
        block += "<p>暂无可用的店铺优惠券</p>";
    return block;
}

// The home page of one shop: its first goods, its whole goods list and each category of its panel with the count
// of goods its list shows (skipType 3), or the news that it has none yet; the member's coupons of the shop (a guest
// is asked to log in first, "nlg" 1), a promotion page (skipType 4), and the share values its script sends once the
// page has loaded.
DemoReply shopHomePage(const DemoShop& shop, DemoState& state, const std::string& user)
{
    std::string base = "https://m.tulo.example";
    std::string name = shop.name;
    std::string id = shop.id;
    Json share { { "docObject",
        Json::array({ { { "share_desc", name + "，正品好货天天上新" }, { "link", base + "/shop-" + id + ".html" },
            { "image_url", DemoCatalogue::shopLogo(id) }, { "title", name } } }) } };
    Json messages = Json::array({ { { "handler", "" }, { "data", JsonDescription::jsonText(share) } } });
    std::string body = shopHead(DemoCatalogue::shopLogo(id), name);
    auto goods = DemoCatalogue::shopGoods(shop.id);
    if (goods.empty()) {
        body += "<p>店铺正在上新，敬请期待</p>";
    } else {
        const auto& first = *goods.front();
        const auto& sku = first.skus[0];
        body += pageLink(base + "/product-" + DemoJson::string(first.entry, "goodsNo") + "-"
                + DemoJson::string(sku, "skuID") + ".html",
            "本店热卖：" + DemoJson::string(first.entry, "goodsName") + " ￥" + DemoJson::string(sku, "price"));
        auto listLink = [&](const std::string& catId, const std::string& text, size_t count) {
            return pageLink(base + "/shop/goods.html?skipType=3&catId=" + catId + "&sortBy=0",
                text + "（" + std::to_string(count) + "）");
        };
        body += listLink("0", "全部商品", goods.size());
        std::map<std::string, size_t> counts;
        for (const auto* listed : goods)
            ++counts[DemoCatalogue::shopCategoryOf(*listed)];
        // An area is a page of its own, titled by its name: a goods list opened from a page's link is titled
        // 全部商品 whatever it holds.
        for (const auto& top : shopCategoryTree(shop.id)) {
            for (const auto& category : top.value("goodsTypeList", Json::array({ top }))) {
                auto catId = DemoJson::string(category, "goodsTypeId");
                body += pageLink(base + "/shop/area/" + id + "-" + catId + ".html",
                    DemoJson::string(category, "goodsTypeName") + "专区（" + std::to_string(counts[catId]) + "）");
            }
        }
    }
    body += shopCouponsBlock(state, user, shop)
        + pageLink(base + "/act/shop/" + id + ".html?skipType=4", "店铺促销活动");
    // A shop whose agents keep hours of their own says so, where its customer-service button answers it is offline.
    if (id + "k" == DemoChatHours::shopChatter)
        body += std::string("<p>在线客服时间：每天") + DemoChatHours::shopHours + "</p>";
    body += "<script type=\"application/x-bridge-messages\">" + JsonDescription::jsonText(messages) + "</script>";
    return htmlPage(name, body);
}

// The first goods the shelves list for a shop of the shelves ("tulo" the store's own, "haiwai" the overseas one).
std::vector<const DemoCatalogue::ShelfGoods*> shelfShopGoods(const std::string& shopKey)
{
    constexpr size_t shownGoods = 8;
    std::vector<const DemoCatalogue::ShelfGoods*> found;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (found.size() == shownGoods)
            break;
        if (goods.shop != shopKey || !goods.inStock || goods.isCategoryOnly || goods.isRecommended || goods.isChannel
            || goods.skus.empty())
            continue;
        found.push_back(&goods);
    }
    return found;
}

// What the overseas shop's home says of its goods: the ways its checkout sends them, at their freight, the tax and
// limit its orders keep, and no return without a reason.
std::string overseasShopWords()
{
    return std::string("海外品牌正品，默认") + DemoOverseas::shipAddress + "，免运费；可选" + DemoOverseas::directName
        + "（运费" + DemoOverseas::directFreight + "元）；" + DemoOverseas::arrivalTime
        + "；税费按商品页所示计，单次交易限值" + DemoOverseas::transactionLimit + "元；跨境商品不支持7天无理由退货。";
}

// The home page of a shop of the shelves: its words and its first goods, each at its shown SKU's price and opening
// its goods page.
DemoReply shelfShopPage(
    const std::string& shopKey, const std::string& logo, const std::string& name, const std::string& words)
{
    std::string body = shopHead(logo, name) + "<p>" + words + "</p>";
    auto shown = shelfShopGoods(shopKey);
    for (const auto* goods : shown) {
        const auto& sku = goods->skus[0];
        auto goodsNo = DemoJson::string(goods->entry, "goodsNo");
        body += pageLink("https://m.tulo.example/product-" + goodsNo + "-" + DemoJson::string(sku, "skuID") + ".html",
            DemoJson::string(goods->entry, "goodsName") + " ￥" + DemoJson::string(sku, "price"));
    }
    if (shown.empty())
        body += "<p>店铺正在上新，敬请期待</p>";
    return htmlPage(name, body);
}

// Each shop's visits before the demo's members, which the home page's shop floor counts on from.
long long shopVisitsBefore(const std::string& shopId) { return shopId == "80001" ? 12000 : shopId == "90001" ? 8630 : 0; }

}

namespace DemoShopHomes {

std::vector<const DemoCatalogue::ShelfGoods*> shownGoods(const DemoShop& shop)
{
    return shop.kind == std::string("haiwai") ? shelfShopGoods("haiwai") : DemoCatalogue::shopGoods(shop.id);
}

long long visitsOf(DemoState& state, const std::string& shopId)
{
    return shopVisitsBefore(shopId) + DemoJson::integer(state.section("shopVisits"), shopId.c_str(), 0LL);
}

std::string visitsText(long long visits)
{
    if (visits < 10000)
        return std::to_string(visits);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f万", static_cast<double>(visits / 1000) / 10);
    return text;
}

}

namespace {

// A shop's promotion page ("/act/shop/<id>.html"): the promotions of the shop's own set, each with its rule and the
// goods of the shop's home that carry it, at their goods pages' prices.
// One area of a shop's goods ("/shop/area/SHOP-CATEGORY.html"): its name as the title and its goods, each opening the
// goods page.
DemoReply shopAreaPage(const DemoCall& call, DemoState&)
{
    auto name = DemoActivityPages::nameOf(call.path);
    auto dash = name.find('-');
    const auto* shop = dash == std::string::npos ? nullptr : DemoCatalogue::shopOf(name.substr(0, dash));
    if (!shop)
        return DemoActivityPages::notFound();
    auto catId = name.substr(dash + 1);
    std::string title;
    for (const auto& top : shopCategoryTree(shop->id))
        for (const auto& category : top.value("goodsTypeList", Json::array({ top })))
            if (DemoJson::string(category, "goodsTypeId") == catId)
                title = DemoJson::string(category, "goodsTypeName") + "专区";
    if (title.empty())
        return DemoActivityPages::notFound();
    std::string body = "<h1>" + title + "</h1>";
    for (const auto* listed : DemoCatalogue::shopGoods(shop->id)) {
        if (DemoCatalogue::shopCategoryOf(*listed) != catId || listed->skus.empty())
            continue;
        body += DemoActivityPages::goodsRow(DemoJson::string(listed->entry, "goodsNo"),
            DemoJson::string(listed->skus[0], "skuID"), DemoJson::string(listed->entry, "goodsName"));
    }
    return DemoActivityPages::reply(title, body);
}

DemoReply shopPromotionPage(const DemoCall& call, DemoState&)
{
    auto id = DemoActivityPages::nameOf(call.path);
    const auto* shop = DemoCatalogue::shopOf(id);
    if (!shop)
        return DemoActivityPages::notFound();
    auto title = std::string(shop->name) + "促销活动";
    std::string body = "<h1>" + title + "</h1>";
    auto goods = DemoShopHomes::shownGoods(*shop);
    size_t shown = 0;
    for (const auto& promotion : DemoCatalogue::promotions()) {
        if (promotion.shop != std::string(shop->kind))
            continue;
        std::string rows;
        for (const auto* listed : goods) {
            auto goodsNo = DemoJson::string(listed->entry, "goodsNo");
            auto skuID = listed->skus.empty() ? std::string() : DemoJson::string(listed->skus[0], "skuID");
            for (const auto& carried : DemoCatalogue::listPromotionsOf(goodsNo, skuID))
                if (DemoJson::text(carried, "promId") == promotion.id)
                    rows += DemoActivityPages::goodsRow(goodsNo, skuID, DemoJson::string(listed->entry, "goodsName"));
        }
        if (rows.empty())
            continue;
        body += "<h3>" + std::string(promotion.label) + "：" + promotion.desc + "</h3>" + rows;
        ++shown;
    }
    if (shown == 0)
        body += "<p>本店暂无促销活动</p>";
    return DemoActivityPages::reply(title, body);
}

}

DEMO_STORE_ROUTES(shops)
{
    store.routeBelow("GET", "/act/shop/", DemoStore::Access::Anyone, shopPromotionPage);
    store.routeBelow("GET", "/shop/area/", DemoStore::Access::Anyone, shopAreaPage);
    store.route("GET", "/shop/self.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        const auto& name = DemoCatalogue::ownShopName();
        return shelfShopPage("tulo", DemoCatalogue::shopLogo(""), name, name + "正品，满99元免运费，全国联保，7天无理由退货。");
    });
    // Each shop's home, also under the mall address an order's shop icon links; the overseas shop's is the page of
    // its goods of the shelves.
    for (const auto& shop : demoShops()) {
        for (const char* prefix : { "/shop-", "/mall-" }) {
            store.route("GET", prefix + std::string(shop.id) + ".html", DemoStore::Access::Anyone,
                [shop](const DemoCall& call, DemoState& state) {
                    // Every opening of the shop's home is a visit, which the home page's shop floor counts.
                    auto& visits = state.section("shopVisits");
                    visits[shop.id] = DemoJson::integer(visits, shop.id, 0LL) + 1;
                    if (shop.kind == std::string("haiwai"))
                        return shelfShopPage(
                            "haiwai", DemoCatalogue::shopLogo(shop.id), shop.name, overseasShopWords());
                    return shopHomePage(shop, state, call.user);
                });
        }
    }

    store.route(
        "POST", "/mobile/mall/shopAllCategorys.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto merchant = DemoJson::text(call.body(), "merchantId");
            bool isKnown = false;
            for (const auto& shop : demoShops())
                isKnown = isKnown || merchant == shop.id;
            if (!isKnown)
                return DemoReply::failure("店铺不存在");
            return DemoReply::json({ { "isSuccess", "Y" }, { "firstLevelCategories", shopCategoryTree(merchant) } });
        });

    // The shop search service: a plain form of "body", "module" and "from", 20 shops a page.
    store.route("POST", "/p/asynSearch", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        Json body = call.body();
        auto question = DemoJson::string(body, "question");
        if (call.field("module").value_or("") != "shopSearch" || question.empty())
            return DemoReply::failure("请输入搜索内容");
        std::vector<const DemoShop*> found;
        for (const auto& shop : demoShops()) {
            if (std::string(shop.name).find(question) != std::string::npos || question == "途洛")
                found.push_back(&shop);
        }
        long pageSize = std::max(1LL, DemoJson::number(body, "pageSize", 20));
        long page = std::max(1LL, DemoJson::number(body, "pageNum", 1));
        long total = static_cast<long>(found.size());
        Json list = Json::array();
        for (long index = (page - 1) * pageSize; index < std::min(total, page * pageSize); ++index) {
            const auto& shop = *found[static_cast<size_t>(index)];
            list.push_back({ { "shopId", shop.id }, { "name", shop.name }, { "addr", shop.address },
                { "score", shop.score }, { "icon", DemoCatalogue::shopWideLogo(shop.id) } });
        }
        return DemoReply::json({ { "isSuccess", "Y" }, { "totalCount", total },
            { "totalPage", (total + pageSize - 1) / pageSize }, { "shopList", list } });
    });

    store.route("GET", "/shop_list.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        std::string body = "<h1>精品好店</h1>";
        for (const auto& shop : demoShops())
            body += pageLink("https://m.tulo.example/shop-" + std::string(shop.id) + ".html", shop.name);
        return htmlPage("精品好店", body);
    });

    // The favourite shops' tab of the good-shops page: the shops this member keeps, as its favourite shops list.
    store.route("GET", "/shop_collect.html", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        if (call.user.empty())
            return htmlPage("我的收藏", "<p>请先登录后查看收藏的店铺</p>");
        std::string body = "<h1>我收藏的店铺</h1>";
        auto kept = DemoFavourites::shopIdsOf(state, call.user);
        for (const auto& id : kept) {
            if (const auto* shop = DemoCatalogue::shopOf(id))
                body += pageLink("https://m.tulo.example/shop-" + id + ".html", shop->name);
        }
        if (kept.empty())
            body += "<p>您还没有收藏店铺，去逛逛精品好店吧</p>" + pageLink("https://m.tulo.example/shop_list.html", "精品好店");
        return htmlPage("我的收藏", body);
    });
}
