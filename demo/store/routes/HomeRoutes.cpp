// The home page: the content page with every floor the home tab draws (and one of a newer format it leaves out),
// its top skin, the shops of its shop floor, the search bar's keyword and the pop-up; and the mobile-exclusive
// channel's page with the goods of its tags. The guess-you-like goods
// under the floors come from the recommendation routes ("box210").

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/DemoZip.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMoneyRain.h"
#include "demo/store/routes/DemoShopHomes.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/GroupBuyChannelRoutes.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr const char* homeDemoPageKey = "homeAp2HmunFW6New";
constexpr const char* exclusiveDemoPageKey = "channelVz8G5sR025z";

Json homeDemoData(const std::string& name) { return DemoJson::dataFile("/home/" + name); }

DemoReply homeDemoReply(const std::string& name)
{
    const auto& value = DemoJson::dataFile("/home/" + name);
    return value.is_object() ? DemoReply::json(value) : DemoReply::failure("数据暂不可用");
}

// The store's clock as its pages write it, in China's time.
std::string homeDemoServerTime() { return DemoClock::text("%Y-%m-%d %H:%M:%S"); }

// A floor's goods that opens its goods page shows that page's price, as the page writes it ("￥59.00"), in its price
// text too, whatever figures the floor's file holds; a goods of the rush-buy channel keeps the channel's price. No page
// shows a price of the store's website, so the website's price is the same one (the floors then claim no saving over
// it), and the goods is marked as the shop its goods page names sells it.
void homeDemoShowGoodsPagePrices(Json& value)
{
    if (value.is_object() && value.contains("priceBean") && value["priceBean"].is_object()
        && !value["priceBean"].contains("rushBuyItemId")) {
        const auto& shown
            = DemoCatalogue::goodsPageSku(DemoJson::text(value, "productID"), DemoJson::text(value, "skuID"));
        if (shown.is_object()) {
            auto price = DemoJson::text(shown, "shownPrice");
            value["priceBean"]["skuPrice"] = price;
            value["priceBean"]["skuPriceDesc"] = "￥" + price;
            value["priceBean"]["skuSalePrice"] = price;
        }
    }
    if (value.is_object() && value.contains("isBBC") && value.value("goodsBean", Json()).is_object()) {
        const auto& bean = value["goodsBean"];
        const auto& shown
            = DemoCatalogue::goodsPageSku(DemoJson::text(bean, "productID"), DemoJson::text(bean, "skuID"));
        if (shown.is_object()) {
            auto shop = DemoJson::text(shown, "shop");
            value["isBBC"] = shop.empty() || shop == "tulo" ? "N" : "Y";
        }
    }
    if (value.is_structured()) {
        for (auto& child : value)
            homeDemoShowGoodsPagePrices(child);
    }
}

// A file of the home's pages with its goods at their goods pages' prices.
Json homeDemoPage(const std::string& name)
{
    auto page = homeDemoData(name);
    homeDemoShowGoodsPagePrices(page);
    return page;
}

// The limited-time floors (the one the home tab draws and the one of a newer format) are the rush-buy channel they
// open: the slot on sale now, counting down to its end on the store's clock, and its first goods on sale at the
// channel's prices. While no slot is on sale the floors have no goods, and the home tab leaves them out.
void homeDemoShowRushSlot(Json& page, DemoState& state)
{
    if (!page.value("templetList", Json()).is_array())
        return;
    std::vector<Json*> floors;
    for (auto& templet : page["templetList"]) {
        if (templet.is_object() && templet.value("templetCode", "") == "rushBuyTemplet"
            && templet.value("rushBuyTemplet", Json()).is_object())
            floors.push_back(&templet["rushBuyTemplet"]);
    }
    if (floors.empty())
        return;
    for (int index = 0; index < 5; ++index) {
        auto slot = RushBuyDemo::contentPage("qgSlot" + std::to_string(index), state);
        if (!slot)
            continue;
        Json goodsList = Json::array();
        long long start = 0;
        long long end = 0;
        for (const auto& templet : slot->value("templetList", Json::array())) {
            if (!templet.value("templetId", "").ends_with("-list"))
                continue;
            for (const auto& goods : templet.value(Json::json_pointer("/goodsTemplet/goodsList"), Json::array())) {
                auto bean = goods.value(Json::json_pointer("/goodsBean/priceBean"), Json::object());
                if (DemoJson::integer(bean, "rushBuyState", 0LL) != 1 || goodsList.size() >= 3)
                    continue;
                start = std::atoll(DemoJson::string(bean, "startDate").c_str()) / 1000;
                end = std::atoll(DemoJson::string(bean, "endDate").c_str()) / 1000;
                auto rush = Decimal::fromString(DemoJson::string(bean, "skuRushBuyPrice"));
                auto list = Decimal::fromString(DemoJson::string(bean, "skuOriginalPrice"));
                auto shown = goods;
                auto& shownBean = shown["goodsBean"]["priceBean"];
                shownBean["discountRate"] = DemoCatalogue::discountText(rush, list);
                shownBean["remainNumDesc"] = "仅剩" + std::to_string(DemoJson::integer(bean, "remainNum", 0LL)) + "件";
                shown["goodsType"] = 1;
                shown["promoWord"] = "";
                goodsList.push_back(std::move(shown));
            }
        }
        if (goodsList.size() < 2)
            continue;
        for (auto* rushBuy : floors) {
            (*rushBuy)["rondaName"]
                = std::to_string(std::atoi(DemoClock::textAt(static_cast<double>(start), "%H").c_str())) + "点场";
            (*rushBuy)["rondaId"] = "qgSlot" + std::to_string(index);
            (*rushBuy)["delayTime"] = std::max(0LL, end - static_cast<long long>(Clock::now()));
            (*rushBuy)["goodsList"] = goodsList;
        }
        return;
    }
    for (auto* rushBuy : floors)
        (*rushBuy)["goodsList"] = Json::array();
}
}

namespace {
// The promotion words name the store's own full reduction as its cart and fill order apply it.
void homeDemoNamePromotions(Json& page)
{
    if (!page.value("templetList", Json()).is_array())
        return;
    for (auto& templet : page["templetList"]) {
        if (!templet.is_object() || !templet.value("promoWordListTemplet", Json()).is_array())
            continue;
        for (auto& word : templet["promoWordListTemplet"])
            if (word.is_object() && word.value("promsName", "") == DemoCatalogue::storePromotion().label)
                word["promoWord"] = std::string(DemoCatalogue::storePromotion().desc) + "，途洛自营商品";
    }
}
// A card of the shop floor, as the shop's home it opens shows the shop: its visits and its first three goods, each
// as its goods page prices it.
void homeDemoFillShopCard(Json& card, DemoState& state)
{
    auto shopId = DemoJson::string(card, "shopId");
    const auto* shop = DemoCatalogue::shopOf(shopId);
    card["visitCount"] = DemoShopHomes::visitsText(shop ? DemoShopHomes::visitsOf(state, shopId) : 0);
    Json goods = Json::array();
    for (const auto* shown :
        shop ? DemoShopHomes::shownGoods(*shop) : std::vector<const DemoCatalogue::ShelfGoods*> {}) {
        if (goods.size() == 3)
            break;
        const auto& sku = shown->skus[0];
        auto goodsNo = DemoJson::string(shown->entry, "goodsNo");
        auto skuID = DemoJson::string(sku, "skuID");
        auto price = DemoJson::string(sku, "price");
        goods.push_back({ { "productID", goodsNo }, { "skuID", skuID },
            { "skuName", DemoJson::string(shown->entry, "goodsName") }, { "skuNo", skuID },
            { "skuThumbImgUrl", DemoCatalogue::pictureOf({ { "goodsNo", goodsNo }, { "skuID", skuID } }) },
            { "priceBean",
                { { "skuPrice", price }, { "skuSalePrice", price }, { "skuPriceDesc", "手机专享价" },
                    { "skuOriginalPrice", price } } } });
    }
    card["shopGoodsBeanList"] = goods;
    homeDemoShowGoodsPagePrices(card);
}

// The page a home floor's picture opens: that floor's own goods, from the catalogue at their goods pages' prices.
// A floor either names its goods or picks them from the shelves (best selling first).
struct HomeDemoFloor {
    const char* slug; // "/act/floor/<slug>.html"
    const char* title;
    const char* blurb;
    std::vector<std::string> goods;
    bool (*picks)(const DemoCatalogue::ShelfGoods&) = nullptr;
};

bool homeDemoIsListed(const DemoCatalogue::ShelfGoods& goods) { return !goods.isRecommended && !goods.isCategoryOnly; }

bool homeDemoIsOwnPhone(const DemoCatalogue::ShelfGoods& goods)
{
    return homeDemoIsListed(goods) && goods.catId == "c100" && goods.shop == "tulo";
}

const std::vector<std::string> homeDemoHomeGoods { "P2010", "P2008", "H1003", "P2005", "P2021", "P2009" };

const std::vector<HomeDemoFloor>& homeDemoFloors()
{
    static const std::vector<HomeDemoFloor> floors {
        { "selected", "精选", "途洛每日精选，卖得最好的商品都在这里。", {},
            [](const DemoCatalogue::ShelfGoods& goods) { return homeDemoIsListed(goods) && !goods.isChannel; } },
        { "winter", "冬季焕新", "换季添新空调，冷暖两用，一机过冬。", {},
            [](const DemoCatalogue::ShelfGoods& goods) {
                return homeDemoIsListed(goods) && goods.subCatId == "c202" && goods.shop == "tulo";
            } },
        { "fullcut", "满减", "", {},
            [](const DemoCatalogue::ShelfGoods& goods) {
                if (!homeDemoIsListed(goods) || goods.skus.empty())
                    return false;
                // Those whose goods page carries the store's promotion, as the cart applies it.
                const auto& shown = DemoCatalogue::goodsPageSku(
                    DemoJson::string(goods.entry, "goodsNo"), DemoJson::string(goods.skus[0], "skuID"));
                for (const auto& promotion : JsonShape::arrayAt(shown, "promList"))
                    if (DemoJson::text(promotion, "promId") == DemoCatalogue::storePromotion().id)
                        return true;
                return false;
            } },
        { "mobile", "手机专享", "掌上更优惠：手机下单专享的好物。",
            { "P2001", "P2002", "P2003", "P2007", "P2008", "P2011" } },
        // Every goods the overseas shop sells, the milk powder its category lists too.
        { "overseas", "海外购", "全球好物，途洛海外购直邮。", {},
            [](const DemoCatalogue::ShelfGoods& goods) { return !goods.isRecommended && goods.isOverseas; } },
        { "home", "家居", "居家好物，收纳、照明与洗浴用品。", homeDemoHomeGoods },
        { "home-zone", "家居专场", "居家好物，收纳、照明与洗浴用品。", homeDemoHomeGoods },
        { "digital", "数码", "手机与配件，途洛自营。", {}, homeDemoIsOwnPhone },
        { "digital-zone", "数码专场", "手机与配件，途洛自营。", {}, homeDemoIsOwnPhone },
        { "appliances", "家电", "冰箱、空调、电视、洗衣机，途洛自营。", {},
            [](const DemoCatalogue::ShelfGoods& goods) {
                return homeDemoIsListed(goods) && goods.catId == "c200" && goods.shop == "tulo";
            } },
        { "daily", "每日特价", "今日参加促销的商品。", {},
            [](const DemoCatalogue::ShelfGoods& goods) { return homeDemoIsListed(goods) && goods.onPromotion; } },
        { "tea", "茗茶特产", "名茶与坚果礼盒，走亲访友的好礼。", { "S3003", "S3004", "P2012" } },
        { "cards", "礼品卡券", "途洛礼品卡，全场通用。", { "P1009", "P1010" } },
        { "warm", "冬日暖心专题", "保温、保湿，冬天里的贴心小物。",
            { "P2004", "P2020", "H1002", "P2011", "P2006", "P2022" } },
        { "newyear", "新年好礼专题", "年货礼盒与新年好礼，送给家人朋友。", { "S3003", "S3004", "P2012", "P1009", "P1010" } },
        { "exclusive-1", "掌上专享 一", "手机专享价，掌上下单更划算。",
            { "P2001", "P2002", "P2003", "P2004", "P2005", "P2006" } },
        { "exclusive-2", "掌上专享 二", "手机专享价，掌上下单更划算。",
            { "P2007", "P2008", "P2009", "P2010", "P2011", "P2012" } },
    };
    return floors;
}

constexpr size_t homeDemoFloorGoodsShown = 8;

// The floor's goods as its page lists them: those it names, or the best selling of those it picks.
std::vector<const DemoCatalogue::ShelfGoods*> homeDemoFloorGoods(const HomeDemoFloor& floor)
{
    std::vector<const DemoCatalogue::ShelfGoods*> goods;
    for (const auto& shelf : DemoCatalogue::shelfGoods()) {
        auto goodsNo = DemoJson::string(shelf.entry, "goodsNo");
        bool isNamed = std::find(floor.goods.begin(), floor.goods.end(), goodsNo) != floor.goods.end();
        if ((floor.picks ? floor.picks(shelf) : isNamed) && !shelf.skus.empty())
            goods.push_back(&shelf);
    }
    auto rank = [&](const DemoCatalogue::ShelfGoods* goods) {
        auto goodsNo = DemoJson::string(goods->entry, "goodsNo");
        return floor.picks
            ? static_cast<long>(-goods->sales)
            : static_cast<long>(std::find(floor.goods.begin(), floor.goods.end(), goodsNo) - floor.goods.begin());
    };
    std::stable_sort(goods.begin(), goods.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
    if (goods.size() > homeDemoFloorGoodsShown)
        goods.resize(homeDemoFloorGoodsShown);
    return goods;
}

DemoReply homeDemoFloorPage(const DemoCall& call, DemoState&)
{
    auto slug = DemoActivityPages::nameOf(call.path);
    const auto& floors = homeDemoFloors();
    auto floor = std::find_if(floors.begin(), floors.end(), [&](const auto& each) { return each.slug == slug; });
    if (floor == floors.end())
        return DemoActivityPages::notFound();
    // The full reduction's rule is the one the cart applies.
    std::string blurb = std::string(floor->slug) == "fullcut"
        ? std::string(DemoCatalogue::storePromotion().desc) + "，途洛自营商品参加，结算时自动减免。"
        : floor->blurb;
    // The store's running activities come first, as on every promotion page.
    std::string body = "<h1>" + std::string(floor->title) + "</h1><p>" + blurb
        + "</p><p>正在进行：<a href=\"/act/groupbuy.html\">团购抢购</a> <a href=\"/act/vouchers.html\">星酷券</a></p>";
    for (const auto* goods : homeDemoFloorGoods(*floor))
        body += DemoActivityPages::goodsRow(DemoJson::string(goods->entry, "goodsNo"),
            DemoJson::string(goods->skus[0], "skuID"), DemoJson::string(goods->entry, "goodsName"),
            DemoJson::string(goods->skus[0], "price"));
    return DemoActivityPages::reply(floor->title, body);
}
}

DEMO_STORE_ROUTES(home)
{
    store.routeBelow("GET", "/act/floor/", DemoStore::Access::Anyone, homeDemoFloorPage);
    store.route("POST", "/mobile/promotion/promscms/promscms.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto key = call.field("keyProms");
            if (!key)
                key = call.body().is_object() ? call.body().value("keyProms", std::string()) : std::string();
            if (auto rushBuy = RushBuyDemo::contentPage(*key, state))
                return DemoReply::json(*rushBuy);
            if (auto topUp = DemoTopUp::contentPage(*key))
                return DemoReply::json(*topUp);
            if (auto finance = DemoFinance::contentPage(*key))
                return DemoReply::json(*finance);
            if (auto groupBuy = GroupBuyChannelDemo::contentPage(*key, state))
                return DemoReply::json(*groupBuy);
            Json page = *key == homeDemoPageKey ? homeDemoPage("promscms.json")
                : *key == exclusiveDemoPageKey  ? homeDemoPage("exclusive/promscms.json")
                                                : Json { { "isSuccess", "Y" }, { "templetList", Json::array() } };
            if (!page.is_object())
                return DemoReply::failure("数据暂不可用");
            if (*key == homeDemoPageKey) {
                homeDemoShowRushSlot(page, state);
                homeDemoNamePromotions(page);
            }
            page["serverTime"] = homeDemoServerTime();
            return DemoReply::json(page);
        });
    // The goods of one tag of the mobile-exclusive channel, by its module id.
    store.route("POST", "/mobile/promotion/promscms/pagePromscms.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (auto rushBuy = RushBuyDemo::moreGoods(call, state))
                return DemoReply::json(*rushBuy);
            auto module = call.field("moduleId");
            if (!module)
                module = call.body().is_object() ? call.body().value("moduleId", std::string()) : std::string();
            auto pages = homeDemoPage("exclusive/pagePromscms.json");
            if (!pages.is_object() || !pages.contains(*module))
                return DemoReply::json(Json { { "isSuccess", "Y" }, { "goodsList", Json::array() } });
            return DemoReply::json(pages[*module]);
        });
    store.route("POST", "/mobile/promotion/promscms/shopRecommendation.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState& state) {
            auto page = homeDemoPage("shopRecommendation.json");
            if (!page.is_object())
                return DemoReply::failure("数据暂不可用");
            for (auto& card : page["shopRecommendList"])
                homeDemoFillShopCard(card, state);
            return DemoReply::json(page);
        });
    store.route("POST", "/mobile/product/defaultKeywords.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) { return homeDemoReply("defaultKeywords.json"); });
    store.route("POST", "/mobile/promotion/homepage/homepagepop.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState& state) {
            // The first home page of the phone meets the welcome picture; the money rain falls in its rounds (and at
            // once with TULO_DEMO_HOME_POP=moneyrain, for a walk of the game).
            auto& asked = state.section("homePop");
            bool isFirstHome = !asked.contains("firstAsked");
            if (isFirstHome)
                asked["firstAsked"] = DemoClock::now();
            auto game = DemoMoneyRain::gameAt(DemoClock::now(), asked.value("firstAsked", 0.0), isFirstHome);
            const char* pop = std::getenv("TULO_DEMO_HOME_POP");
            if (pop && std::string(pop) == "moneyrain")
                game = DemoMoneyRain::newcomerGame;
            if (game)
                return DemoReply::json({ { "isSuccess", "Y" }, { "title", "天降红包" }, { "pic", "" },
                    { "key", "moneyrain" }, { "url", "" }, { "gameId", *game }, { "popType", "10" },
                    { "promotionType", "2" }, { "plugId", "" } });
            return homeDemoReply("homepagepop.json");
        });
    store.route("GET", "/home/skins/SkinTop2026.zip", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        auto folder = DemoStore::dataFolderFromSettings() + "/home/skin/top/";
        std::vector<std::pair<std::string, std::string>> files;
        for (const char* name : { "top_bg.png", "top_scan.png", "top_message.png" })
            files.emplace_back(name, FileIO::readFile(folder + name).value_or(""));
        // TULO_DEMO_HOME_SKIN=folder: the background is an entry named as a folder ("top_bg.png/"), as a broken
        // package would hold it, for a walk of what the app does with such a skin.
        const char* skin = std::getenv("TULO_DEMO_HOME_SKIN");
        if (skin && std::string(skin) == "folder")
            files.front() = { "top_bg.png/", "" };
        auto archive = DemoZip::archiveOf(files);
        if (archive.empty())
            return DemoReply { .status = 500, .contentType = "text/plain", .body = "no archive" };
        return DemoReply { .contentType = "application/zip", .body = archive };
    });
}
