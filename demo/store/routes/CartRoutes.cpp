// The demo store's cart: one cart per user (the guest of the device has its own, empty until the guest adds, whose
// lines join the user's cart at login); the demo member's is filled at first use with lines that show every kind of
// shop, promotion and line the cart screen draws. Answered with totals recomputed in decimal on every query.
//
// The cart query answers the combined form (ordinary and overseas shops in one reply) unless the member's account is
// still on the separate carts (its account's "cartForm" is "separate": tulo_fresh's), or the environment variable
// TULO_DEMO_CART_SEPARATE is "1" (for everyone, the guest too); then "/order/..." answers the ordinary shops and
// "/haiwaigou/..." the overseas shop, each in the separate form.
//
// Changes (select, count, move to favourites, delete, promotion choice, exchange-buy) act on the same kept lines;
// the screen asks the cart again after each. The wireless router refuses a count above 5.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoFavourites.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoOverseas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace {

// The most pieces a cart line holds, as each line tells the app.
constexpr long long cartMaxBuyQuantity = 99;
// The wireless router is limited to 5 a user.
constexpr const char* cartLimitedSku = "1000002";
constexpr long long cartLimitedCount = 5;

// An exchange-buy promotion as a cart group offers it: its rule, its limit and the goods it sells at its price.
Json cartExchangeOffer(const DemoCatalogue::Promotion& promotion)
{
    Json offered = Json::array();
    for (const auto& exchange : promotion.exchanges) {
        offered.push_back({ { "skuId", exchange.skuID }, { "productId", exchange.goodsNo }, { "price", exchange.price },
            { "num", "1" }, { "skuName", exchange.name }, { "canSelect", *exchange.refusal ? "N" : "Y" },
            { "isSelected", "N" } });
        if (*exchange.refusal)
            offered.back()["unSelectReason"] = exchange.refusal;
    }
    return { { "promLabel", promotion.label }, { "promDesc", promotion.desc }, { "promId", promotion.id },
        { "promFlag", "去凑单" }, { "huangouFlag", "换购商品" }, { "maxNum", std::to_string(promotion.exchangeLimit) },
        { "selectNum", "0" }, { "huangouLists", std::move(offered) } };
}

// The demo's shops and lines, parsed when a call first asks for them rather than at load: the app holds the
// demo store's code even when it runs against another back end.
const Json& cartDemoShops()
{
    static const Json parsed = [] {
        auto shops = Json::parse(R"json({
    "tulo": {
        "isTulo": "Y",
        "freeMailTip": "已满99元，免运费",
        "shopInfo": {},
        "shopPromList": [{"promLabel": "满减", "promDesc": "满300减30", "promId": "P1001"}],
        "groups": {
            "huangou": [],
            "plain": null
        }
    },
    "bbc": {
        "canFetchCoupon": "Y",
        "shopInfo": {"bbcShopId": "80001", "bbcShopName": "云川数码旗舰店", "isOn": "Y"},
        "shopPromList": [{"promLabel": "满减", "promDesc": "满200减20", "promId": "P3001"}],
        "shopPromSelectList": [{"promLabel": "满减", "promDesc": "满200减20", "promId": "P3001"}],
        "groups": {"plain": null}
    },
    "haiwai": {
        "shopInfo": {"bbcShopId": "90001", "bbcShopName": "海外直邮馆"},
        "groups": {"plain": null}
    }
})json");
        shops["tulo"]["shopInfo"]["bbcShopName"] = DemoCatalogue::ownShopName();
        // Each shop names the full reduction over all its goods, and the exchange-buy group its promotion, as the
        // promotions' one set writes them and the fill order applies them.
        for (const char* key : { "tulo", "bbc" }) {
            Json named = Json::array();
            for (const auto& promotion : DemoCatalogue::promotions())
                if (key == std::string(promotion.shop) && promotion.goods.empty()
                    && promotion.kind == DemoCatalogue::Promotion::Kind::FullReduction)
                    named.push_back({ { "promLabel", promotion.label }, { "promDesc", promotion.desc },
                        { "promId", promotion.id } });
            shops[key]["shopPromList"] = named;
            if (shops[key].contains("shopPromSelectList"))
                shops[key]["shopPromSelectList"] = named;
        }
        shops["tulo"]["groups"]["huangou"].push_back(cartExchangeOffer(*DemoCatalogue::promotionOf("P2001")));
        return shops;
    }();
    return parsed;
}

const Json& cartDemoGoods()
{
    static const Json parsed = Json::parse(R"json([
    {"skuID": "1000001", "goodsNo": "A1000001", "skuName": "55英寸4K智能电视", "price": "3299.00", "shop": "tulo",
     "catId": "c200", "brandId": "b05", "group": "huangou", "seed": 1,
     "line": {
        "hasBuyWarranty": "Y",
        "attributes": [{"name": "尺寸", "value": "55英寸"}],
        "canSelectWarrantyInfos": [
            {"commerceItemId": "", "warrantyType": "1", "displayName": "延保一年", "warrantyProId": "W1",
             "warrantySkuId": "WS1", "warrantyQuantity": "1", "selected": "N", "price": "199.00"},
            {"commerceItemId": "", "warrantyType": "0", "displayName": "屏碎保", "warrantyProId": "W2",
             "warrantySkuId": "WS2", "warrantyQuantity": "1", "selected": "N", "price": "99.00"}
        ]
     }},
    {"skuID": "1000002", "goodsNo": "A1000002", "skuName": "无线路由器", "price": "159.90", "shop": "tulo",
     "catId": "c300", "group": "plain", "seed": 2,
     "line": {
        "peijianGoodsList": [{"skuID": "1000012", "goodsNo": "A1000012", "skuName": "千兆网线 3米",
            "goodsCount": 1, "originalPrice": "15.00", "totalPrice": "15.00", "type": "peijianItem"}]
     }},
    {"skuID": "1000003", "goodsNo": "A1000003", "skuName": "新款智能手机 预约款", "price": "2999.00", "shop": "tulo",
     "catId": "c100", "group": "plain", "seed": 1,
     "line": {"reserveState": "qianggou", "reserveStateDesc": "抢购中"}},
    {"skuID": "1000004", "goodsNo": "A1000004", "skuName": "电热水壶", "price": "89.00", "shop": "tulo",
     "catId": "c200", "group": "plain", "seed": 1,
     "line": {"goodsStatusCode": "3", "goodsStatusDesc": "无货", "canSelect": "N"}},
    {"skuID": "2000001", "goodsNo": "B2000001", "skuName": "真无线蓝牙耳机", "price": "499.00", "shop": "bbc",
     "catId": "c100", "seed": 1,
     "line": {
        "isBbc": "Y",
        "canSelectPromList": [
            {"selected": "Y", "promLabel": "满减", "promDesc": "满200减20", "promTitle": "店铺满减", "promId": "P3001"},
            {"selected": "N", "promLabel": "折扣", "promDesc": "第二件8折", "promTitle": "店铺折扣", "promId": "P3002"}
        ]
     }},
    {"skuID": "3000001", "goodsNo": "H3000001", "skuName": "进口婴儿奶粉 2段 800g", "price": "238.00", "shop": "haiwai",
     "catId": "c500", "seed": 2, "appliedRate": "0.119",
     "line": {"tariffDesc": "税费以结算页为准"}}
])json");
    return parsed;
}

Decimal cartDecimal(const Json& text) { return Decimal::fromString(text.is_string() ? text.get<std::string>() : ""); }

bool cartIsSeparateForm(const DemoCall& call)
{
    const char* value = std::getenv("TULO_DEMO_CART_SEPARATE");
    if (value && std::string(value) == "1")
        return true;
    if (call.user.empty())
        return false;
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts"))
        if (DemoJson::string(account, "loginName") == call.user)
            return DemoJson::string(account, "cartForm") == "separate";
    return false;
}

// The demo's own lines, which every new cart starts with.
Json cartSeedLines()
{
    Json lines = Json::array();
    for (const auto& goods : DemoCatalogue::cartGoods()) {
        if (DemoJson::integer(goods, "seed", 0) > 0) {
            lines.push_back({ { "skuID", goods["skuID"] }, { "count", goods["seed"] },
                { "selected", goods["line"].value("canSelect", "Y") == "Y" } });
        }
    }
    return lines;
}

// Adds the count to the line of that SKU, or appends a selected line for it.
// The most pieces a line of the SKU holds: the line's most, or the member's limit of a limited goods.
long long cartMostOf(const std::string& skuID)
{
    return skuID == cartLimitedSku ? cartLimitedCount : cartMaxBuyQuantity;
}

// Adds the pieces to the line of the SKU, or a line of them; two carts joined at a login keep a line within what it may
// hold rather than refusing the login.
void cartRaiseOrAppend(Json& lines, const std::string& skuID, long long count)
{
    auto existing
        = std::find_if(lines.begin(), lines.end(), [&](const Json& line) { return line.value("skuID", "") == skuID; });
    auto held = existing != lines.end()
        ? std::clamp(DemoJson::integer(*existing, "count", 0LL), 0LL, cartMaxBuyQuantity)
        : 0LL;
    auto raised = std::min(cartMostOf(skuID), held + std::clamp(count, 0LL, cartMaxBuyQuantity));
    if (existing != lines.end())
        (*existing)["count"] = raised;
    else
        lines.push_back({ { "skuID", skuID }, { "count", raised }, { "selected", true } });
}

void cartDropEarlierSeeds(Json& cart);

// What the guest put into the cart on this device joins the cart of the user who logs in, as the store syncs the two
// carts; the guest's cart starts again.
void cartTakeGuestLines(Json& section, Json& lines)
{
    if (!section.contains("guest") || !section["guest"].is_object())
        return;
    auto& guest = section["guest"];
    for (const auto& line : guest.value("lines", Json::array())) {
        auto count = DemoJson::integer(line, "count", 0LL);
        if (count > 0)
            cartRaiseOrAppend(lines, line.value("skuID", ""), count);
    }
    section.erase("guest");
}

// An earlier run gave the demo's own lines to a guest or a member that starts empty too: once ("ownOnly"), a line still
// as seeded goes, one whose count the member changed is its own. A step of the migration of an earlier run's file.
void cartDropEarlierSeeds(Json& cart)
{
    if (cart.value("ownOnly", false))
        return;
    cart["ownOnly"] = true;
    auto& lines = cart["lines"];
    if (!lines.is_array())
        return;
    auto isSeed = [seeds = cartSeedLines()](const Json& line) {
        for (const auto& seed : seeds)
            if (line.value("skuID", "") == seed.value("skuID", "")
                && DemoJson::integer(line, "count", 0LL) == DemoJson::integer(seed, "count", 0LL))
                return true;
        return false;
    };
    for (auto each = lines.begin(); each != lines.end();)
        each = isSeed(*each) ? lines.erase(each) : each + 1;
}

// The user's cart lines: {"skuID", "count", "selected"} in the order they came in.
Json& cartLinesOf(const DemoCall& call, DemoState& state)
{
    auto& section = state.section("cart");
    auto& cart = call.user.empty() ? section["guest"] : section["users"][call.user];
    // A new account's cart, and the guest's on this device, hold only what they put there.
    bool startsEmpty = call.user.empty() || DemoMember::startsEmpty(state, call.user);
    if (!cart.is_object() && startsEmpty)
        cart = { { "lines", Json::array() }, { "ownOnly", true } };
    else if (!cart.is_object())
        cart = { { "lines", cartSeedLines() } };
    if (!call.user.empty())
        cartTakeGuestLines(section, cart["lines"]);
    return cart["lines"];
}

// The accessories shown under a goods' cart line, as lines of their own goods ({"skuID", "count", "accessoryOf"}).
Json cartAccessoryLinesOf(const Json& goods)
{
    Json accessories = Json::array();
    const auto& line = goods.value("line", Json::object());
    for (const auto& accessory : line.value("peijianGoodsList", Json::array()))
        if (DemoCatalogue::cartGoodsOfSku(DemoJson::text(accessory, "skuID")))
            accessories.push_back({ { "skuID", accessory["skuID"] },
                { "count", DemoJson::integer(accessory, "goodsCount", 1LL) }, { "accessoryOf", goods["skuID"] } });
    return accessories;
}

// The pieces a cart line stands for: its own count and the accessories bought with it, which the fill order and
// the order count as goods of their own.
long long cartLinePieces(const Json& line)
{
    auto pieces = DemoJson::integer(line, "count", 0LL);
    if (const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", "")))
        for (const auto& accessory : cartAccessoryLinesOf(*goods))
            pieces += DemoJson::integer(accessory, "count", 0LL);
    return pieces;
}

std::string cartShippingIdOf(const std::string& shopKey) { return "ship-" + shopKey; }

// The promotions with the exchange goods in the cart marked as chosen.
Json cartMarkExchangeChoices(Json promotions, const Json& lines)
{
    for (auto& promotion : promotions) {
        if (!promotion.contains("huangouLists"))
            continue;
        long long chosen = 0;
        for (auto& offered : promotion["huangouLists"]) {
            bool isChosen = std::any_of(lines.begin(), lines.end(),
                [&](const Json& line) { return line.value("skuID", "") == offered.value("skuId", ""); });
            offered["isSelected"] = isChosen ? "Y" : "N";
            offered["imgUrl"] = DemoCatalogue::pictureOf(
                { { "goodsNo", offered.value("productId", "") }, { "skuID", offered.value("skuId", "") } });
            chosen += isChosen ? 1 : 0;
        }
        promotion["selectNum"] = std::to_string(chosen);
    }
    return promotions;
}

// The selected lines of the ordinary shops, each {"skuID", "count"} and the promotion it chose ("promId").
// Whether the selected lines of the goods under the exchange-buy promotion reach its threshold: below it, its
// exchange goods are not sold.
bool cartExchangeIsReached(const Json& lines, const std::string& promId)
{
    const auto* promotion = DemoCatalogue::promotionOf(promId);
    if (!promotion)
        return false;
    Decimal amount;
    for (const auto& line : lines) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (!goods || !line.value("selected", false))
            continue;
        auto carried = DemoCatalogue::promotionsOf(*goods);
        if (std::find(carried.begin(), carried.end(), promotion) != carried.end())
            amount
                = amount + cartDecimal((*goods)["price"]) * Decimal::fromInteger(DemoJson::integer(line, "count", 0LL));
    }
    return amount >= Decimal::fromString(promotion->threshold);
}

Json cartSelectedLines(const Json& lines)
{
    Json selected = Json::array();
    for (const auto& line : lines) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (!goods || (*goods)["shop"] == "haiwai" || !line.value("selected", false))
            continue;
        if (goods->contains("exchangeOf") && !cartExchangeIsReached(lines, DemoJson::text(*goods, "exchangeOf")))
            continue;
        Json entry { { "skuID", line["skuID"] }, { "count", DemoJson::integer(line, "count", 0LL) } };
        if (!DemoJson::text(line, "promId").empty())
            entry["promId"] = line["promId"];
        if (!DemoJson::text(line, "warranty").empty()) {
            entry["warranty"] = line["warranty"];
            entry["warrantyQuantity"] = DemoCatalogue::warrantyPiecesOf(line);
        }
        selected.push_back(std::move(entry));
        // The accessories the cart shows under the line are bought with it.
        for (auto& accessory : cartAccessoryLinesOf(*goods))
            selected.push_back(std::move(accessory));
    }
    return selected;
}

// Totals of one side of the cart (ordinary or overseas), in decimal.
struct CartSums {
    long long count { 0 };
    long long selectedCount { 0 };
    Decimal amount {};
    Decimal tariff {};
    bool allSelected { true };
};

// The cart line id of a goods line's warranty.
std::string cartWarrantyItemId(const Json& goods) { return "wci" + goods.value("skuID", std::string()); }

// A line that carries a warranty ("warranty": its "warrantyProId") shows it chosen for the pieces it covers, lists it
// among its info lines and adds its price for those pieces to the line's total.
void cartApplyWarranty(Json& reply, const Json& line)
{
    auto chosen = line.value("warranty", std::string());
    if (chosen.empty() || !reply["canSelectWarrantyInfos"].is_array())
        return;
    for (auto& warranty : reply["canSelectWarrantyInfos"]) {
        if (warranty.value("warrantyProId", "") != chosen)
            continue;
        warranty["selected"] = "Y";
        warranty["commerceItemId"] = cartWarrantyItemId(reply);
        auto pieces = DemoCatalogue::warrantyPiecesOf(line);
        warranty["warrantyQuantity"] = std::to_string(pieces);
        auto price = cartDecimal(warranty["price"]);
        reply["hasBuyWarranty"] = "Y";
        reply["warrantyPromList"] = Json::array({ { { "promLabel", "延保" },
            { "promDesc",
                warranty.value("displayName", "") + " ¥" + DemoCatalogue::moneyText(price)
                    + (pieces > 1 ? " ×" + std::to_string(pieces) : std::string()) } } });
    }
}

Json cartLineReply(const Json& goods, const Json& line, Decimal& total, Decimal& tariff)
{
    auto count = DemoJson::integer(line, "count", 0LL);
    auto price = cartDecimal(goods["price"]);
    total = DemoCatalogue::lineAmountOf(line);
    bool isOverseas = goods["shop"] == "haiwai";
    Json reply = {
        { "skuID", goods["skuID"] },
        { "goodsNo", goods["goodsNo"] },
        { "skuName", goods["skuName"] },
        { "commerceItemID", "ci" + goods["skuID"].get<std::string>() },
        { "goodsType", isOverseas ? 28 : 0 },
        { "skuThumbImgUrl", DemoCatalogue::pictureOf(goods) },
        { "goodsCount", count },
        { "originalPrice", DemoCatalogue::moneyText(price) },
        { "totalPrice", DemoCatalogue::moneyText(total) },
        { "maxBuyQuantity", cartMaxBuyQuantity },
        { "canModify", "Y" },
        { "canDel", "Y" },
        { "canSelect", "Y" },
        { "goodIsSelected", line.value("selected", false) ? "Y" : "N" },
        { "isHaiWaiGoods", isOverseas ? "Y" : "N" },
    };
    if (goods.contains("appliedRate")) {
        tariff = DemoOverseas::tariffOf(price, cartDecimal(goods["appliedRate"]), count);
        reply["appliedRate"] = goods["appliedRate"];
        reply["tariff"] = DemoCatalogue::moneyText(tariff);
    } else {
        tariff = Decimal::zero();
    }
    if (goods.contains("line"))
        reply.update(goods["line"]);
    // The line's tax is the figure its fill order charges, not a promise to be settled later.
    if (goods.contains("appliedRate"))
        reply["tariffDesc"] = DemoOverseas::tariffText(tariff, cartDecimal(goods["appliedRate"]));
    if (reply.contains("peijianGoodsList")) {
        for (auto& accessory : reply["peijianGoodsList"]) {
            accessory["skuThumbImgUrl"] = DemoCatalogue::pictureOf(accessory);
            // Shown at what the fill order charges for it.
            auto accessoryLine = Json { { "skuID", accessory.value("skuID", "") },
                { "count", DemoJson::integer(accessory, "goodsCount", 1LL) } };
            if (DemoCatalogue::cartGoodsOfSku(DemoJson::text(accessory, "skuID")))
                accessory["totalPrice"] = DemoCatalogue::moneyText(DemoCatalogue::lineAmountOf(accessoryLine));
        }
    }
    if (reply["canSelectPromList"].is_array()) {
        // The line chooses among the promotions its goods carries; its full reduction until it chooses.
        Json choices = Json::array();
        auto chosen = DemoJson::text(line, "promId");
        for (const auto* promotion : DemoCatalogue::promotionsOf(goods)) {
            using Kind = DemoCatalogue::Promotion::Kind;
            if (promotion->kind != Kind::FullReduction && promotion->kind != Kind::SecondPiece)
                continue;
            bool isChosen = chosen.empty() ? promotion->kind == Kind::FullReduction : chosen == promotion->id;
            choices.push_back({ { "selected", isChosen ? "Y" : "N" }, { "promLabel", promotion->label },
                { "promDesc", promotion->desc }, { "promTitle", promotion->title }, { "promId", promotion->id } });
        }
        reply["canSelectPromList"] = std::move(choices);
    }
    cartApplyWarranty(reply, line);
    return reply;
}

// One shop of the reply with its groups, and the sums it adds to.
Json cartShopReply(const std::string& shopKey, const Json& lines, CartSums& sums, bool isCombined)
{
    const auto& shop = cartDemoShops()[shopKey];
    Json groups = Json::array();
    CartSums shopSums;
    // Goods under promotions of their own are a group of those promotions, apart from their shop's.
    Json shopGroups = shop["groups"];
    const auto giftStandings = shopKey == "haiwai" ? std::vector<DemoCatalogue::GiftStanding> {}
                                                   : DemoCatalogue::giftStandingsOf(cartSelectedLines(lines), shopKey);
    auto groupOf = [](const Json& goods) {
        for (const auto* promotion : DemoCatalogue::promotionsOf(goods))
            if (!promotion->goods.empty() && !goods.contains("group"))
                return "own-" + DemoJson::text(goods, "goodsNo");
        return goods.value("group", std::string("plain"));
    };
    auto ownGroupOf = [&](const Json& line) -> const Json* {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (!goods || (*goods)["shop"] != shopKey || groupOf(*goods).rfind("own-", 0) != 0
            || shopGroups.contains(groupOf(*goods)))
            return nullptr;
        return goods;
    };
    for (const auto& line : lines) {
        const auto* goods = ownGroupOf(line);
        if (!goods || goods->contains("exchangeOf"))
            continue;
        Json own = Json::array();
        for (const auto* promotion : DemoCatalogue::promotionsOf(*goods))
            if (!promotion->exchanges.empty())
                own.push_back(cartExchangeOffer(*promotion));
            else if (!promotion->goods.empty())
                own.push_back({ { "promLabel", promotion->label }, { "promDesc", promotion->desc },
                    { "promId", promotion->id } });
        // A group is headed by its first promotion alone: an exchange-buy goes first, as it is taken only there.
        std::stable_partition(
            own.begin(), own.end(), [](const Json& promotion) { return promotion.contains("huangouLists"); });
        shopGroups[groupOf(*goods)] = std::move(own);
    }
    // An exchange goods is in the group of the goods its promotion is on; without that goods, its promotion's alone.
    for (const auto& line : lines)
        if (const auto* goods = ownGroupOf(line); goods && goods->contains("exchangeOf"))
            shopGroups[groupOf(*goods)]
                = Json::array({ cartExchangeOffer(*DemoCatalogue::promotionOf(DemoJson::text(*goods, "exchangeOf"))) });
    for (const auto& [groupKey, promotions] : shopGroups.items()) {
        Json items = Json::array();
        for (const auto& line : lines) {
            const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
            if (!goods || (*goods)["shop"] != shopKey || groupOf(*goods) != groupKey)
                continue;
            Decimal total;
            Decimal tariff;
            auto item = cartLineReply(*goods, line, total, tariff);
            if (goods->contains("exchangeOf") && !cartExchangeIsReached(lines, DemoJson::text(*goods, "exchangeOf"))) {
                item["canSelect"] = "N";
                item["goodIsSelected"] = "N";
            }
            shopSums.count += cartLinePieces(line);
            if (item["goodIsSelected"] == "Y") {
                shopSums.selectedCount += cartLinePieces(line);
                shopSums.amount = shopSums.amount + total;
                for (const auto& accessory : cartAccessoryLinesOf(*goods))
                    shopSums.amount = shopSums.amount + DemoCatalogue::lineAmountOf(accessory);
                shopSums.tariff = shopSums.tariff + tariff;
            } else if (item.value("canSelect", "Y") == "Y") {
                shopSums.allSelected = false;
            }
            items.push_back(std::move(item));
        }
        if (items.empty())
            continue;
        Json group = { { "itemList", std::move(items) } };
        if (!promotions.is_null()) {
            group["generalPromotions"] = cartMarkExchangeChoices(promotions, lines);
            // A gift promotion of the group says what its goods still lack.
            for (auto& promotion : group["generalPromotions"])
                for (const auto& standing : giftStandings)
                    if (DemoJson::text(promotion, "promId") == standing.promotion->id)
                        promotion["promDesc"] = DemoCatalogue::giftStandingText(standing);
        }
        groups.push_back(std::move(group));
    }
    if (groups.empty())
        return nullptr;

    Json reply = shop;
    reply.erase("groups");
    // The shop's gift promotions over all its goods, with what they give.
    for (const auto& standing : giftStandings) {
        if (!standing.promotion->goods.empty())
            continue;
        reply["shopOrderPromList"].push_back(
            { { "promLabel", standing.promotion->label }, { "promDesc", DemoCatalogue::giftStandingText(standing) },
                { "shopGiftList", DemoCatalogue::giftRowsOf(*standing.promotion) } });
    }
    if (reply.contains("freeMailTip"))
        reply["freeMailTip"] = DemoCatalogue::freeFreightTip(shopSums.amount);
    reply["shippingId"] = cartShippingIdOf(shopKey);
    reply["normalCartGroups"] = std::move(groups);
    reply["totalCount"] = shopSums.count;
    reply["subtotalAmount"] = DemoCatalogue::moneyText(shopSums.amount);
    reply["totalAmount"] = DemoCatalogue::moneyText(shopSums.amount + shopSums.tariff);
    reply["shopDiscount"] = DemoCatalogue::moneyText(
        shopKey == "haiwai" ? Decimal::zero() : DemoCatalogue::promotionDeductionOf(cartSelectedLines(lines), shopKey));
    reply["shopIsAllSelected"] = shopSums.allSelected ? "Y" : "N";
    if (shopKey == "haiwai") {
        reply["shopTariff"] = DemoCatalogue::moneyText(shopSums.tariff);
        if (isCombined) {
            reply["shopInfo"]["isHaiwaiShop"] = "Y";
            reply["shopInfo"]["isMoveTOCheckoutShop"] = "Y";
        }
    } else if (isCombined) {
        reply["shopInfo"]["isHaiwaiShop"] = "N";
    }
    sums.count += shopSums.count;
    sums.selectedCount += shopSums.selectedCount;
    sums.amount = sums.amount + shopSums.amount;
    sums.tariff = sums.tariff + shopSums.tariff;
    sums.allSelected = sums.allSelected && shopSums.allSelected;
    return reply;
}

// The cart reply of the given shops; the combined form adds the per-kind figures.
Json cartQueryReply(const Json& lines, bool isCombined, bool withOrdinary, bool withOverseas)
{
    CartSums ordinary;
    CartSums overseas;
    Json shops = Json::array();
    for (const auto* key : { "tulo", "bbc", "haiwai" }) {
        bool isOverseas = std::string(key) == "haiwai";
        if (isOverseas ? !withOverseas : !withOrdinary)
            continue;
        auto shop = cartShopReply(key, lines, isOverseas ? overseas : ordinary, isCombined);
        if (!shop.is_null())
            shops.push_back(std::move(shop));
    }
    auto amount = ordinary.amount + overseas.amount;
    auto tariff = ordinary.tariff + overseas.tariff;
    // The selected ordinary goods cost what their fill order will ask: the full reduction comes off here as there.
    auto reduction = withOrdinary ? DemoCatalogue::promotionDeductionOf(cartSelectedLines(lines)) : Decimal::zero();
    Json reply = {
        { "isSuccess", "Y" },
        { "totalCount", ordinary.count + overseas.count },
        { "selectTotalCount", ordinary.selectedCount + overseas.selectedCount },
        { "totalAmount", DemoCatalogue::moneyText(amount) },
        { "orderAmount", DemoCatalogue::moneyText(amount + tariff - reduction) },
        { "totalTariff", DemoCatalogue::moneyText(tariff) },
        { "discountAmount", DemoCatalogue::moneyText(reduction) },
        { "cartDiscountAmount", DemoCatalogue::moneyText(reduction) },
        { "cartIsAllSelected", ordinary.allSelected && overseas.allSelected && !shops.empty() ? "Y" : "N" },
        { "redCouponNum", 0 },
        { "usedRedCouponNum", 0 },
        { "shopCartInfoList", std::move(shops) },
    };
    if (isCombined) {
        bool hasOrdinary = ordinary.selectedCount > 0;
        bool hasOverseas = overseas.selectedCount > 0;
        reply["isZhuoyaInterface"] = "Y";
        reply["goodsGroupType"] = hasOrdinary && hasOverseas ? "0" : hasOrdinary ? "1" : hasOverseas ? "2" : "3";
        reply["normalCartSelectedCount"] = std::to_string(ordinary.selectedCount);
        reply["normalCartAmount"] = DemoCatalogue::moneyText(ordinary.amount - reduction);
        reply["haiwaiCartSelectedCount"] = std::to_string(overseas.selectedCount);
        reply["haiwaiCartAmount"] = DemoCatalogue::moneyText(overseas.amount + overseas.tariff);
    }
    return reply;
}

// One side of the cart (ordinary or overseas): what a change on the path reaches.
// Whether the member's carts are separate is asked once for all the lines of a reply: its answer reads a data file.
bool cartLineOnSide(bool isSeparateForm, const Json& line, bool overseasPath)
{
    if (!isSeparateForm)
        return true;
    const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
    return goods && (((*goods)["shop"] == "haiwai") == overseasPath);
}

// What the cart tab's badge counts: the goods of the cart the tab opens on. On the separate carts that is the
// ordinary cart (the tab asks the overseas cart only after a change to it), so an add on either path and the count
// query answer the ordinary cart's pieces; on the combined cart, every line.
// Every piece of the member's carts, the overseas cart's beside a separate ordinary one included: the count the
// tab bar shows.
long long cartBadgeCount(const DemoCall&, const Json& lines)
{
    long long total = 0;
    for (const auto& line : lines)
        total += cartLinePieces(line);
    return total;
}

// The pieces of the cart the tab opens on: the ordinary or combined cart's.
long long cartOpenedCount(const DemoCall& call, const Json& lines)
{
    long long total = 0;
    bool isSeparateForm = cartIsSeparateForm(call);
    for (const auto& line : lines)
        if (cartLineOnSide(isSeparateForm, line, false))
            total += cartLinePieces(line);
    return total;
}

bool cartLineSelectable(const Json& line)
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
    return goods && (!goods->contains("line") || (*goods)["line"].value("canSelect", "Y") == "Y");
}

Json* cartLineOfItem(Json& lines, const std::string& itemId)
{
    for (auto& line : lines) {
        if ("ci" + line.value("skuID", std::string()) == itemId)
            return &line;
    }
    return nullptr;
}

std::string cartFirstEntryText(const Json& params, const char* list, const char* key)
{
    if (!params.is_object() || !params.contains(list) || !params[list].is_array() || params[list].empty())
        return {};
    const auto& first = params[list][0];
    return first.is_object() && first.contains(key) && first[key].is_string() ? first[key].get<std::string>() : "";
}

DemoReply cartSelect(const DemoCall& call, DemoState& state, bool overseasPath)
{
    auto params = call.body();
    if (!params.is_object() || !params.contains("checkStatus"))
        return DemoReply::failure("选择参数有误");
    auto& lines = cartLinesOf(call, state);
    const auto& status = params["checkStatus"];
    if (status.is_number()) {
        bool selected = JsonDescription::intValue(status) == 1;
        bool isSeparateForm = cartIsSeparateForm(call);
        for (auto& line : lines) {
            if (cartLineOnSide(isSeparateForm, line, overseasPath))
                line["selected"] = selected && cartLineSelectable(line);
        }
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    auto code = status.is_string() ? status.get<std::string>() : std::string();
    if (code == "2" || code == "3") {
        auto shippingId = cartFirstEntryText(params, "shopChecked", "shippingId");
        for (auto& line : lines) {
            const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
            if (goods && cartShippingIdOf((*goods)["shop"].get<std::string>()) == shippingId)
                line["selected"] = code == "3" && cartLineSelectable(line);
        }
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    if (code == "4" || code == "5") {
        auto* line = cartLineOfItem(lines, cartFirstEntryText(params, "shopChecked", "commerceItemID"));
        if (!line)
            return DemoReply::failure("商品已不在购物车中");
        if (code == "5" && !cartLineSelectable(*line))
            return DemoReply::failure("该商品暂不能购买");
        (*line)["selected"] = code == "5";
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    return DemoReply::failure("选择参数有误");
}

DemoReply cartModify(const DemoCall& call, DemoState& state)
{
    auto params = call.body();
    auto itemId = cartFirstEntryText(params, "cartModifyList", "commerceItemID");
    auto& lines = cartLinesOf(call, state);
    auto* line = cartLineOfItem(lines, itemId);
    if (!line)
        return DemoReply::failure("商品已不在购物车中");
    auto number = DemoJson::wholeCount(params["cartModifyList"][0], "number");
    if (!number)
        return DemoReply::failure("购买数量有误");
    if (auto refusal = DemoCatalogue::cartCountRefusal(line->value("skuID", ""), *number))
        return DemoReply::failure(*refusal);
    (*line)["count"] = *number;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// Takes the named lines out of the cart (a move to the favourites or a delete).
// Removes the lines the call's list names; with `CartRemoval::IntoFavourites` (the edit mode's 移入收藏) each goods
// removed is kept among the member's favourites first, and a goods the favourites cannot keep leaves nothing removed.
enum class CartRemoval { Delete, IntoFavourites };
DemoReply cartRemove(const DemoCall& call, DemoState& state, const char* listKey, CartRemoval removal = CartRemoval::Delete)
{
    auto params = call.body();
    if (!params.is_object() || !params.contains(listKey) || !params[listKey].is_array() || params[listKey].empty())
        return DemoReply::failure("请选择商品");
    std::vector<std::string> itemIds;
    for (const auto& entry : params[listKey]) {
        if (entry.is_object() && entry.contains("commerceItemID") && entry["commerceItemID"].is_string())
            itemIds.push_back(entry["commerceItemID"].get<std::string>());
    }
    auto& lines = cartLinesOf(call, state);
    Json kept = Json::array();
    bool removed = false;
    for (auto& line : lines) {
        bool named
            = std::find(itemIds.begin(), itemIds.end(), "ci" + line.value("skuID", std::string())) != itemIds.end();
        removed = removed || named;
        if (!named) {
            kept.push_back(line);
            continue;
        }
        if (removal == CartRemoval::IntoFavourites) {
            const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", std::string()));
            if (!goods
                || DemoFavourites::keep(
                    state, call.user, DemoJson::text(*goods, "goodsNo"), line.value("skuID", std::string()))
                       .empty())
                return DemoReply::failure("商品信息有误，请稍后再试");
        }
    }
    if (!removed)
        return DemoReply::failure("商品已不在购物车中");
    lines = kept;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

DemoReply cartApplyShopPromo(const DemoCall& call, DemoState& state)
{
    auto params = call.body();
    if (!params.is_object())
        return DemoReply::failure("促销信息有误");
    auto promotionId = params.value("promotionId", std::string());
    auto itemId = params.value("commerceItemId", std::string());
    auto& lines = cartLinesOf(call, state);
    if (!itemId.empty()) {
        auto* line = cartLineOfItem(lines, itemId);
        if (!line)
            return DemoReply::failure("商品已不在购物车中");
        (*line)["promId"] = promotionId;
    }
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// The warranty of the goods' line that the call names by "warrantyProId" and "warrantySkuId"; "" for one the line does
// not offer.
std::string cartOfferedWarranty(const Json& goods, const Json& params)
{
    auto proId = DemoJson::text(params, "warrantyProId");
    for (const auto& warranty : goods.value("line", Json::object()).value("canSelectWarrantyInfos", Json::array()))
        if (!proId.empty() && DemoJson::text(warranty, "warrantyProId") == proId
            && DemoJson::text(warranty, "warrantySkuId") == DemoJson::text(params, "warrantySkuId"))
            return proId;
    return {};
}

// Exchange-buy: "prdAndSkus" lists "productId_skuId" pairs of the promotion "pId", at most its "maxNum"; the pairs
// replace what was taken before.
DemoReply cartAddExchangeGoods(const DemoCall& call, DemoState& state, const Json& params)
{
    auto promId = params.value("pId", std::string());
    const auto* promotion = DemoCatalogue::promotionOf(promId);
    if (!promotion || promotion->exchanges.empty())
        return DemoReply::failure("该促销已结束");
    std::vector<std::string> skus;
    std::string text = params.value("prdAndSkus", std::string());
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find(',', start);
        auto pair = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto separator = pair.find('_');
        if (separator == std::string::npos)
            return DemoReply::failure("换购商品有误");
        auto productId = pair.substr(0, separator);
        auto skuId = pair.substr(separator + 1);
        bool offered = std::any_of(promotion->exchanges.begin(), promotion->exchanges.end(),
            [&](const DemoCatalogue::Promotion::Exchange& exchange) {
                return skuId == exchange.skuID && productId == exchange.goodsNo && !*exchange.refusal;
            });
        if (!offered)
            return DemoReply::failure("换购商品有误");
        skus.push_back(skuId);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    auto maxNum = promotion->exchangeLimit;
    if (skus.size() > static_cast<std::size_t>(maxNum))
        return DemoReply::failure("最多可换购" + std::to_string(maxNum) + "件");
    auto& lines = cartLinesOf(call, state);
    Json kept = Json::array();
    for (auto& line : lines) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (!goods || goods->value("exchangeOf", "") != promId)
            kept.push_back(line);
    }
    for (const auto& skuId : skus)
        kept.push_back({ { "skuID", skuId }, { "count", 1 }, { "selected", true } });
    lines = kept;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// The goods of the bundle that a goods page's add names ("pId", and "prdAndSkus": the goods' own "goodsNo_skuID" pair
// first, then one pair per goods of its bundle chosen), or the refusal of a bundle that is not the goods' or of a pair
// that is not of it.
std::variant<std::vector<const Json*>, std::string> cartBundleGoodsOf(const Json& goods, const Json& params)
{
    auto pId = DemoJson::text(params, "pId");
    auto goodsNo = DemoJson::text(goods, "goodsNo");
    std::vector<const Json*> offered;
    for (const auto& each : DemoCatalogue::cartGoods())
        if (!pId.empty() && DemoJson::text(each, "bundleOf") == pId && DemoJson::text(each, "bundleWith") == goodsNo)
            offered.push_back(&each);
    if (offered.empty())
        return std::string("该促销已结束");
    std::vector<const Json*> chosen;
    auto text = DemoJson::text(params, "prdAndSkus");
    bool isFirst = true;
    for (std::size_t start = 0; start <= text.size();) {
        auto end = std::min(text.find(',', start), text.size());
        auto pair = text.substr(start, end - start);
        start = end + 1;
        if (isFirst) {
            isFirst = false;
            if (pair != goodsNo + "_" + DemoJson::text(goods, "skuID"))
                return std::string("搭配商品有误");
            continue;
        }
        auto found = std::find_if(offered.begin(), offered.end(), [&pair](const Json* each) {
            return pair == DemoJson::text(*each, "goodsNo") + "_" + DemoJson::text(*each, "skuID");
        });
        if (found == offered.end() || std::find(chosen.begin(), chosen.end(), *found) != chosen.end())
            return std::string("搭配商品有误");
        chosen.push_back(*found);
    }
    if (chosen.empty())
        return std::string("请选择搭配商品");
    return chosen;
}

// Adds the goods to the cart, or raises its line, with the warranty and the goods of its bundle chosen with it; the
// reply names the refusal of an unknown or refused SKU.
DemoReply cartAdd(const DemoCall& call, DemoState& state)
{
    auto params = call.body();
    if (!params.is_object())
        params = Json::object();
    // The cart's exchange-buy names its promotion; a goods page's bundle names the goods' bundle.
    const auto* exchange = DemoCatalogue::promotionOf(DemoJson::text(params, "pId"));
    if (params.contains("prdAndSkus") && exchange && !exchange->exchanges.empty())
        return cartAddExchangeGoods(call, state, params);
    auto skuID = params.value("skuID", "");
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    if (!goods)
        return DemoReply::failure("该商品不存在或已下架");
    std::vector<const Json*> bundled;
    if (params.contains("prdAndSkus")) {
        auto found = cartBundleGoodsOf(*goods, params);
        if (auto* refusal = std::get_if<std::string>(&found))
            return DemoReply::json({ { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", *refusal } });
        bundled = std::get<std::vector<const Json*>>(found);
    }
    if (goods->contains("refuse")) {
        return DemoReply::json({ { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", (*goods)["refuse"] } });
    }
    // An exchange-buy goods, which its goods page shows too, is taken only through its promotion, whose condition and
    // count its price depends on.
    if (goods->contains("exchangeOf"))
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", "该商品仅限换购，请在购物车中参加换购" } });
    if (goods->contains("bundleOf"))
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", "该商品仅限搭配购买，请在主商品页选择" } });
    auto asked = DemoJson::piecesAsked(params, "number");
    if (!asked)
        return DemoReply::failure("购买数量有误");
    auto number = *asked;
    // The line the pieces join may hold no more than any line may (a count already over it needs no sum).
    auto heldOf = [&](const std::string& sku) {
        long long pieces = 0;
        for (const auto& line : cartLinesOf(call, state))
            if (line.value("skuID", "") == sku)
                pieces += DemoJson::integer(line, "count", 0LL);
        return pieces;
    };
    auto held = heldOf(skuID);
    if (auto refusal = DemoCatalogue::cartCountRefusal(skuID, number > cartMaxBuyQuantity ? number : held + number))
        return DemoReply::json({ { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", *refusal } });
    // The pieces asked for count against a per-person limit at once, so a first add of more than it is refused here
    // rather than at the checkout.
    if (auto refusal = DemoCatalogue::cartRefusal(skuID, state, call.user, number))
        return DemoReply::json({ { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", *refusal } });
    // The warranty chosen with the goods covers the pieces it names, at most those added with it.
    std::string warranty;
    long long warrantyPieces = 0;
    if (params.contains("warrantyProId")) {
        warranty = cartOfferedWarranty(*goods, params);
        if (warranty.empty())
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", "该商品不支持此延保" } });
        auto covered = DemoJson::piecesAsked(params, "warrantyQuantity", number);
        if (!covered)
            return DemoReply::json({ { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", "延保数量有误" } });
        warrantyPieces = *covered;
    }
    for (const auto* each : bundled) {
        auto bundledSku = DemoJson::text(*each, "skuID");
        if (auto refusal = DemoCatalogue::cartCountRefusal(bundledSku, heldOf(bundledSku) + 1))
            return DemoReply::json({ { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", *refusal } });
    }
    auto& lines = cartLinesOf(call, state);
    Json* joined = nullptr;
    for (auto& line : lines) {
        if (line.value("skuID", "") == skuID) {
            line["count"] = DemoJson::integer(line, "count", 0LL) + number;
            joined = &line;
        }
    }
    if (!joined) {
        lines.push_back({ { "skuID", skuID }, { "count", number }, { "selected", true } });
        joined = &lines.back();
    }
    if (!warranty.empty()) {
        // Pieces already covered by the same warranty stay covered; another warranty takes its place.
        bool isSame = DemoJson::text(*joined, "warranty") == warranty;
        (*joined)["warrantyQuantity"] = warrantyPieces + (isSame ? DemoCatalogue::warrantyPiecesOf(*joined) : 0);
        (*joined)["warranty"] = warranty;
    }
    // One of each goods of the bundle chosen goes with the add, at the bundle's price: the goods page shows the
    // bundle's pieces and their saving so, whatever the goods' count.
    for (const auto* each : bundled) {
        auto bundledSku = DemoJson::text(*each, "skuID");
        auto line = std::find_if(lines.begin(), lines.end(),
            [&bundledSku](const Json& held) { return DemoJson::text(held, "skuID") == bundledSku; });
        if (line == lines.end())
            lines.push_back({ { "skuID", bundledSku }, { "count", 1 }, { "selected", true } });
        else
            (*line)["count"] = DemoJson::integer(*line, "count", 0LL) + 1;
    }
    return DemoReply::json(
        { { "isSuccess", "Y" }, { "isSubmit", "Y" }, { "totalCount", cartBadgeCount(call, lines) } });
}

// Puts a warranty on a goods line ("mainItemId" with the warranty's ids) or takes it off ("deleteItemId", the
// warranty's own line id).
DemoReply cartAddWarranty(const DemoCall& call, DemoState& state)
{
    auto params = call.body();
    if (!params.is_object())
        return DemoReply::failure("延保信息有误");
    auto& lines = cartLinesOf(call, state);
    if (params.contains("deleteItemId")) {
        auto itemId = params.value("deleteItemId", std::string());
        for (auto& line : lines) {
            const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
            if (goods && line.contains("warranty") && cartWarrantyItemId(*goods) == itemId) {
                line.erase("warranty");
                return DemoReply::json({ { "isSuccess", "Y" } });
            }
        }
        return DemoReply::failure("该延保已不在购物车中");
    }
    auto mainItemId = params.value("mainItemId", std::string());
    for (auto& line : lines) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
        if (!goods || "ci" + line.value("skuID", std::string()) != mainItemId)
            continue;
        auto warranty = cartOfferedWarranty(*goods, params);
        if (warranty.empty())
            return DemoReply::failure("该商品不支持此延保");
        auto covered = DemoJson::piecesAsked(params, "warrantyQuantity", DemoJson::integer(line, "count", 1LL));
        if (!covered)
            return DemoReply::failure("延保数量有误");
        line["warranty"] = warranty;
        line["warrantyQuantity"] = *covered;
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    return DemoReply::failure("商品已不在购物车中");
}

}

namespace DemoCatalogue {

std::optional<std::string> cartCountRefusal(const std::string& skuID, long long count)
{
    if (count < 1 || count > cartMaxBuyQuantity)
        return std::string("购买数量有误");
    if (count > cartMostOf(skuID))
        return "该商品限购" + std::to_string(cartLimitedCount) + "件";
    return std::nullopt;
}

const Json& cartExchangeGoods()
{
    static const Json goods = [] {
        Json all = Json::array();
        for (const auto& promotion : promotions()) {
            if (promotion.exchanges.empty())
                continue;
            // In the cart group of the goods the promotion is on: the demo line's group, else that goods' own.
            auto onGoods = promotion.goods.empty() ? std::string() : promotion.goods.front();
            std::string group = "own-" + onGoods;
            for (const auto& line : cartDemoGoods())
                if (DemoJson::text(line, "goodsNo") == onGoods && line.contains("group"))
                    group = DemoJson::text(line, "group");
            for (const auto& exchange : promotion.exchanges)
                all.push_back({ { "skuID", exchange.skuID }, { "goodsNo", exchange.goodsNo },
                    { "skuName", exchange.name }, { "price", exchange.price }, { "shop", promotion.shop },
                    { "group", group }, { "exchangeOf", promotion.id },
                    { "line", { { "type", "huangouItem" }, { "canModify", "N" } } } });
        }
        return all;
    }();
    return goods;
}

const Json& cartGoods()
{
    static const Json goods = [] {
        auto all = cartDemoGoods();
        // The exchange-buy goods of the store's promotions, taken only through their promotion. Seeded orders name
        // their goods by position here: those of promotions that gained exchange goods later come last.
        auto isLater = [](const Json& exchanged) { return DemoJson::text(exchanged, "exchangeOf") != "P2001"; };
        for (const auto& exchanged : cartExchangeGoods())
            if (!isLater(exchanged))
                all.push_back(exchanged);
        // The goods page's goods; the cart's own lines, which the goods page knows as well, keep their line fields.
        // The SKUs known so far are kept in a set: the lists are long, and a search of each for every goods costs
        // every start of the store.
        std::unordered_set<std::string> known;
        for (const auto& goods : all)
            known.insert(goods.value("skuID", ""));
        for (const auto& exchanged : cartExchangeGoods())
            known.insert(exchanged.value("skuID", ""));
        for (auto& more : productCartGoods()) {
            if (known.insert(more.value("skuID", "")).second)
                all.push_back(std::move(more));
        }
        for (const auto& exchanged : cartExchangeGoods())
            if (isLater(exchanged))
                all.push_back(exchanged);
        for (auto& bundled : productBundleGoods())
            all.push_back(std::move(bundled));
        return all;
    }();
    return goods;
}

const Json& cartDemoLines() { return cartDemoGoods(); }

const Json* cartGoodsOfSku(const std::string& skuID)
{
    // Every cart reply asks this of each line and each promotion's goods: the fixed list is indexed once, the first
    // goods of a SKU kept as a search from the front would find it.
    static const auto bySku = [] {
        std::unordered_map<std::string, const Json*> index;
        for (const auto& goods : cartGoods())
            index.try_emplace(goods.value("skuID", ""), &goods);
        return index;
    }();
    auto found = bySku.find(skuID);
    return found == bySku.end() ? nullptr : found->second;
}

std::string goodsNameOf(const Json& goods)
{
    auto name = DemoJson::text(goods, "goodsName");
    return name.empty() ? DemoJson::text(goods, "skuName") : name;
}

Decimal lineAmountOf(const Json& line)
{
    const auto* goods = cartGoodsOfSku(DemoJson::text(line, "skuID"));
    if (!goods)
        return Decimal::zero();
    auto amount = cartDecimal((*goods)["price"]) * Decimal::fromInteger(DemoJson::integer(line, "count", 0LL));
    auto chosen = DemoJson::text(line, "warranty");
    if (chosen.empty() || !goods->contains("line"))
        return amount;
    for (const auto& warranty : (*goods)["line"].value("canSelectWarrantyInfos", Json::array()))
        if (DemoJson::text(warranty, "warrantyProId") == chosen)
            return amount + cartDecimal(warranty["price"]) * Decimal::fromInteger(warrantyPiecesOf(line));
    return amount;
}

long long warrantyPiecesOf(const Json& line)
{
    auto count = std::max(1LL, DemoJson::integer(line, "count", 1LL));
    return std::clamp(DemoJson::integer(line, "warrantyQuantity", 1LL), 1LL, count);
}

Json cartSelectedOrdinaryLines(const std::string& user, DemoState& state)
{
    DemoCall call;
    call.user = user;
    return cartSelectedLines(cartLinesOf(call, state));
}

Json cartSelectedOverseasLines(const std::string& user, DemoState& state)
{
    DemoCall call;
    call.user = user;
    Json selected = Json::array();
    for (const auto& line : cartLinesOf(call, state)) {
        const auto* goods = cartGoodsOfSku(line.value("skuID", ""));
        if (goods && (*goods)["shop"] == "haiwai" && line.value("selected", false))
            selected.push_back({ { "skuID", line["skuID"] }, { "count", DemoJson::integer(line, "count", 0LL) } });
    }
    return selected;
}

void cartRemoveOrderedLines(const std::string& user, DemoState& state, const std::vector<std::string>& skuIDs)
{
    DemoCall call;
    call.user = user;
    auto& lines = cartLinesOf(call, state);
    Json kept = Json::array();
    for (auto& line : lines) {
        if (std::find(skuIDs.begin(), skuIDs.end(), line.value("skuID", "")) == skuIDs.end())
            kept.push_back(line);
    }
    lines = kept;
}

std::optional<std::string> cartAddLines(const std::string& user, DemoState& state, const Json& lines)
{
    DemoCall call;
    call.user = user;
    auto& cart = cartLinesOf(call, state);
    // An exchange-buy goods goes in as its promotion takes it: one piece, and only while the cart holds fewer of
    // that promotion's exchange goods than it allows (one the cart holds already stays as it is).
    std::map<std::string, long long> exchangesHeld;
    for (const auto& line : cart)
        if (const auto* goods = cartGoodsOfSku(line.value("skuID", "")); goods && goods->contains("exchangeOf"))
            ++exchangesHeld[DemoJson::text(*goods, "exchangeOf")];
    Json taken = Json::array();
    for (const auto& added : lines) {
        const auto* goods = cartGoodsOfSku(added.value("skuID", ""));
        if (!goods || !goods->contains("exchangeOf")) {
            taken.push_back(added);
            continue;
        }
        auto skuID = added.value("skuID", "");
        bool isHeld = std::any_of(cart.begin(), cart.end(), [&](const Json& line) {
            return line.value("skuID", "") == skuID;
        }) || std::any_of(taken.begin(), taken.end(), [&](const Json& line) { return line.value("skuID", "") == skuID; });
        const auto* promotion = promotionOf(DemoJson::text(*goods, "exchangeOf"));
        auto& held = exchangesHeld[DemoJson::text(*goods, "exchangeOf")];
        if (isHeld || !promotion || held >= promotion->exchangeLimit)
            continue;
        ++held;
        taken.push_back({ { "skuID", skuID }, { "count", 1 } });
    }
    // Each line the pieces join may hold no more than any line may: the count it would reach is checked before any
    // goes in, so that a refused add leaves the cart as it was.
    std::map<std::string, long long> reached;
    for (const auto& added : taken) {
        auto skuID = added.value("skuID", "");
        if (skuID.empty() || !cartGoodsOfSku(skuID))
            continue;
        if (!reached.contains(skuID))
            for (const auto& line : cart)
                if (line.value("skuID", "") == skuID)
                    reached[skuID] += DemoJson::integer(line, "count", 0LL);
        auto pieces = std::max(1LL, DemoJson::integer(added, "count", 1LL));
        reached[skuID] = pieces > cartMaxBuyQuantity ? pieces : reached[skuID] + pieces;
        if (auto refusal = cartCountRefusal(skuID, reached[skuID]))
            return refusal;
    }
    for (const auto& added : taken) {
        auto skuID = added.value("skuID", "");
        if (!skuID.empty() && cartGoodsOfSku(skuID))
            cartRaiseOrAppend(cart, skuID, std::max(1LL, DemoJson::integer(added, "count", 1LL)));
    }
    return std::nullopt;
}

std::string moneyText(const Decimal& amount) { return (amount.isNaN() ? Decimal::zero() : amount).moneyText(); }

std::string fenText(long long fen) { return moneyText(Decimal::fromInteger(fen) / Decimal::fromInteger(100)); }

std::string discountText(const Decimal& price, const Decimal& listPrice)
{
    if (listPrice.isNaN() || !(Decimal::zero() < listPrice))
        return "";
    return (price * Decimal::fromInteger(10) / listPrice).roundedToScale(1, RoundingMode::Plain).toString() + "折";
}

Decimal freightOf(const Decimal& amount)
{
    static const auto threshold = Decimal::fromString("99");
    static const auto charge = Decimal::fromString("10");
    return amount >= threshold || amount.isZero() ? Decimal::zero() : charge;
}

const std::vector<Promotion>& promotions()
{
    using Kind = Promotion::Kind;
    static const std::vector<Promotion> set {
        { "P1001", Kind::FullReduction, 6, "满减", "满300减30", "300", "30", "tulo", {}, "店铺满减" },
        { "PM6", Kind::FullReduction, 6, "满减", "满3000减200", "3000", "200", "tulo", { "P1011" }, "满减" },
        { "PM20", Kind::Gift, 20, "满赠", "满2000赠好礼", "2000", "", "tulo", { "P1011" }, "满赠",
            { "保温杯", "数据线" } },
        { "PM61", Kind::FullReduction, 6, "满减", "满5000减500", "5000", "500", "tulo", { "P1011" }, "满减" },
        { "PM21", Kind::ExchangeBuy, 21, "加价购", "加99元换购耳机", "1000", "", "tulo", { "P1011" }, "加价购", {},
            { { "9100011", "A91011", "头戴式耳机", "99.00", "" } }, 1 },
        { "P2001", Kind::ExchangeBuy, 21, "换购", "购满200元，可加价换购以下商品", "200", "", "tulo", { "A1000001" },
            "换购", {},
            { { "9100001", "A91001", "高清HDMI线 1.5米", "19.90", "" },
                { "9100002", "A91002", "电视挂架", "29.00", "" },
                { "9100003", "A91003", "屏幕清洁套装", "9.90", "已换完" } },
            2 },
        { "P3001", Kind::FullReduction, 6, "满减", "满200减20", "200", "20", "bbc", {}, "店铺满减" },
        { "P3002", Kind::SecondPiece, 2, "折扣", "第二件8折", "", "", "bbc", {}, "店铺折扣" },
        { "P3003", Kind::Gift, 20, "满赠", "满500元赠好礼", "500", "", "bbc", {}, "店铺满赠",
            { "蓝牙音箱", "数据线" } },
    };
    return set;
}

const Promotion* promotionOf(const std::string& id)
{
    for (const auto& promotion : promotions())
        if (id == promotion.id)
            return &promotion;
    return nullptr;
}

const Promotion& storePromotion() { return *promotionOf("P1001"); }

std::vector<const Promotion*> promotionsOf(const Json& goods)
{
    std::vector<const Promotion*> own;
    std::vector<const Promotion*> shopWide;
    auto shop = DemoJson::text(goods, "shop");
    // The cart's promotions are not the presale's, which sells by its own price.
    // Nor does a goods sold at an exchange's or a bundle's own price carry any.
    if (goods.contains("exchangeOf") || goods.contains("bundleOf") || (shop != "tulo" && shop != "bbc")
        || isPresaleSku(DemoJson::text(goods, "skuID")))
        return {};
    auto goodsNo = DemoJson::text(goods, "goodsNo");
    bool hasOwnReduction = false;
    for (const auto& promotion : promotions()) {
        if (shop != promotion.shop)
            continue;
        if (promotion.goods.empty()) {
            shopWide.push_back(&promotion);
        } else if (std::find(promotion.goods.begin(), promotion.goods.end(), goodsNo) != promotion.goods.end()) {
            own.push_back(&promotion);
            hasOwnReduction = hasOwnReduction || promotion.kind == Promotion::Kind::FullReduction;
        }
    }
    // A goods under a full reduction of its own does not count towards its shop's as well.
    for (const auto* promotion : shopWide)
        if (!hasOwnReduction || promotion->kind != Promotion::Kind::FullReduction)
            own.push_back(promotion);
    return own;
}

Json promotionList(const std::vector<const Promotion*>& carried)
{
    Json list = Json::array();
    for (size_t index = 0; index < carried.size(); ++index) {
        const auto* promotion = carried[index];
        // The tiers of one goods' full reduction are one entry naming each tier: a page showing the first of a kind
        // alone would name a reduction other than the one a larger order is given.
        if (promotion->kind == Promotion::Kind::FullReduction && !promotion->goods.empty()) {
            bool isLaterTier = false;
            for (size_t earlier = 0; earlier < index && !isLaterTier; ++earlier)
                isLaterTier = carried[earlier]->kind == Promotion::Kind::FullReduction
                    && carried[earlier]->goods == promotion->goods;
            if (isLaterTier)
                continue;
            std::string desc = promotion->desc;
            for (size_t later = index + 1; later < carried.size(); ++later)
                if (carried[later]->kind == Promotion::Kind::FullReduction && carried[later]->goods == promotion->goods)
                    desc += std::string("，") + carried[later]->desc;
            list.push_back({ { "promId", promotion->id }, { "promType", promotion->promType },
                { "promLabel", promotion->label }, { "promDesc", desc } });
            continue;
        }
        list.push_back({ { "promId", promotion->id }, { "promType", promotion->promType },
            { "promLabel", promotion->label }, { "promDesc", promotion->desc } });
        if (!promotion->gifts.empty())
            list.back()["giftArray"] = promotion->gifts;
    }
    return list;
}

Decimal promotionDeductionOf(const Json& lines, const std::string& shop)
{
    return promotionDeductionOf(lines, shop, FullReductions::Counted);
}

Decimal promotionDeductionOf(const Json& lines, const std::string& shop, FullReductions fullReductions)
{
    using Kind = Promotion::Kind;
    // The amount each full reduction's goods come to, and the goods they are limited to (the tiers of one goods
    // share them).
    std::vector<std::pair<const Promotion*, Decimal>> reached;
    Decimal secondPieces;
    static const auto secondPieceOff = Decimal::fromString("0.2");
    for (const auto& line : lines) {
        const auto* goods = cartGoodsOfSku(DemoJson::text(line, "skuID"));
        if (!goods || (!shop.empty() && DemoJson::text(*goods, "shop") != shop))
            continue;
        auto count = DemoJson::integer(line, "count", 0LL);
        auto price = cartDecimal((*goods)["price"]);
        auto carried = promotionsOf(*goods);
        auto chosen = DemoJson::text(line, "promId");
        auto choice = std::find_if(
            carried.begin(), carried.end(), [&](const Promotion* promotion) { return chosen == promotion->id; });
        if (choice != carried.end() && (*choice)->kind == Kind::SecondPiece) {
            secondPieces = secondPieces + price * secondPieceOff * Decimal::fromInteger(count / 2);
            continue;
        }
        for (const auto* promotion : carried) {
            if (promotion->kind != Kind::FullReduction || fullReductions == FullReductions::GivenUp)
                continue;
            auto at = std::find_if(
                reached.begin(), reached.end(), [&](const auto& entry) { return entry.first == promotion; });
            if (at == reached.end())
                reached.push_back({ promotion, Decimal::zero() });
            at = std::find_if(
                reached.begin(), reached.end(), [&](const auto& entry) { return entry.first == promotion; });
            at->second = at->second + price * Decimal::fromInteger(count);
        }
    }
    Decimal total = secondPieces.roundedToScale(2, RoundingMode::Plain);
    auto sameGoods = [](const Promotion* one, const Promotion* other) {
        return std::string(one->shop) == other->shop && one->goods == other->goods;
    };
    std::vector<const Promotion*> counted;
    for (const auto& entry : reached) {
        const auto* promotion = entry.first;
        if (std::any_of(
                counted.begin(), counted.end(), [&](const Promotion* done) { return sameGoods(done, promotion); }))
            continue;
        // Of the full reductions on the same goods, the largest their amount reaches.
        Decimal best;
        for (const auto& [other, otherAmount] : reached)
            if (sameGoods(other, promotion) && otherAmount >= Decimal::fromString(other->threshold)
                && Decimal::fromString(other->reduction) > best)
                best = Decimal::fromString(other->reduction);
        counted.push_back(promotion);
        total = total + best;
    }
    return total;
}

Decimal promotionDeductionOf(const Json& lines) { return promotionDeductionOf(lines, ""); }

bool GiftStanding::isReached() const { return !skuID.empty() && amount >= Decimal::fromString(promotion->threshold); }

std::vector<GiftStanding> giftStandingsOf(const Json& lines, const std::string& shop)
{
    using Kind = Promotion::Kind;
    std::vector<GiftStanding> standings;
    for (const auto& promotion : promotions())
        if (promotion.kind == Kind::Gift && promotion.goods.empty() && shop == promotion.shop)
            standings.push_back({ &promotion, Decimal::zero(), "" });
    for (const auto& line : lines) {
        const auto* goods = cartGoodsOfSku(DemoJson::text(line, "skuID"));
        if (!goods || (!shop.empty() && DemoJson::text(*goods, "shop") != shop))
            continue;
        auto lineAmount = cartDecimal((*goods)["price"]) * Decimal::fromInteger(DemoJson::integer(line, "count", 0LL));
        for (const auto* promotion : promotionsOf(*goods)) {
            if (promotion->kind != Kind::Gift)
                continue;
            auto at = std::find_if(standings.begin(), standings.end(),
                [&](const GiftStanding& standing) { return standing.promotion == promotion; });
            if (at == standings.end())
                at = standings.insert(standings.end(), { promotion, Decimal::zero(), "" });
            at->amount = at->amount + lineAmount;
            if (at->skuID.empty())
                at->skuID = DemoJson::text(*goods, "skuID");
        }
    }
    // In the set's order, whatever order the lines came in.
    std::stable_sort(standings.begin(), standings.end(),
        [](const GiftStanding& one, const GiftStanding& other) { return one.promotion < other.promotion; });
    return standings;
}

std::string giftStandingText(const GiftStanding& standing)
{
    std::string rule = standing.promotion->desc;
    if (standing.isReached())
        return rule;
    auto lacking = Decimal::fromString(standing.promotion->threshold) - standing.amount;
    return rule + "，还差" + moneyText(lacking) + "元";
}

std::string giftPictureOf(const std::string& gift)
{
    // Each gift the promotions give is goods the store pictures: a gift drawn as the unknown goods' bag would read as
    // one and the same thing.
    static const std::pair<const char*, const char*> pictures[] = { { "保温杯", "/pictures/product/H1002.png" },
        { "数据线", "/pictures/product/P1518.png" }, { "蓝牙音箱", "/pictures/product/P1523.png" } };
    for (const auto& [name, path] : pictures)
        if (gift == name)
            return pictureAddress(path);
    return pictureOf(Json::object());
}

Json giftRowsOf(const Promotion& promotion)
{
    Json rows = Json::array();
    for (const auto& gift : promotion.gifts)
        rows.push_back({ { "promType", 5 }, { "promLabel", "赠品" }, { "promDesc", gift + " ×1" } });
    return rows;
}

std::string freeFreightTip(const Decimal& amount)
{
    static const auto threshold = Decimal::fromString("99");
    if (amount >= threshold)
        return "已满99元，免运费";
    if (amount.isZero())
        return "满99元免运费";
    return "满99元免运费，还差" + moneyText(threshold - amount) + "元";
}

}

// A run before the cart's own goods had pictures of their own kept the store's picture of an unknown goods in the
// lines it recorded (fill orders, orders, after-sales): each such line of a goods the store knows shows that goods'
// picture, as the pages show it now.
DEMO_STATE_MIGRATION(cartGoodsPictures, 1)
{
    auto& sections = state.keptSections();
    const auto unknown = DemoCatalogue::pictureOf(Json::object());
    std::function<bool(Json&)> mend = [&](Json& node) {
        bool isMended = false;
        if (node.is_object()) {
            std::string skuID;
            for (const char* key : { "skuID", "skuid", "skuId" })
                if (skuID.empty())
                    skuID = DemoJson::text(node, key);
            for (const char* key : { "skuThumbImgUrl", "imageurl", "imgUrl", "productPicture" }) {
                if (skuID.empty() || DemoJson::text(node, key) != unknown)
                    continue;
                if (const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID)) {
                    node[key] = DemoCatalogue::pictureOf(*goods);
                    isMended = true;
                }
            }
        }
        if (node.is_structured())
            for (auto& child : node)
                isMended = mend(child) || isMended;
        return isMended;
    };
    for (auto& [name, section] : sections)
        if (JsonDescription::jsonText(section).find(unknown) != std::string::npos)
            mend(section);
}

// The carts of a file of an earlier run: the guest's and those of the members that start empty lose the demo's own
// lines they still hold as seeded.
DEMO_STATE_MIGRATION(carts, 1)
{
    auto* kept = state.keptObject("cart");
    if (!kept)
        return;
    auto& section = *kept;
    if (section.contains("guest") && section["guest"].is_object())
        cartDropEarlierSeeds(section["guest"]);
    if (section.contains("users") && section["users"].is_object())
        for (auto& [member, cart] : section["users"].items())
            if (cart.is_object() && DemoMember::startsEmpty(state, member))
                cartDropEarlierSeeds(cart);
}

DEMO_STORE_ROUTES(cart)
{
    store.route("POST", "/mobile/order/cart/cartQueryV2.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            bool isCombined = !cartIsSeparateForm(call);
            return DemoReply::json(cartQueryReply(cartLinesOf(call, state), isCombined, true, isCombined));
        });
    store.route("POST", "/mobile/haiwaigou/cart/cartQueryV2.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json(cartQueryReply(cartLinesOf(call, state), false, false, true));
        });
    store.route("POST", "/mobile/order/cart/cartAdd.jsp", DemoStore::Access::Anyone, cartAdd);
    store.route("POST", "/mobile/haiwaigou/cart/cartAdd.jsp", DemoStore::Access::Anyone, cartAdd);
    store.route("POST", "/mobile/order/cart/cartAddWarranty.jsp", DemoStore::Access::Anyone, cartAddWarranty);
    store.route("POST", "/mobile/order/cart/cartCountQuery.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "totalCount", cartBadgeCount(call, cartLinesOf(call, state)) } });
        });
    for (bool overseas : { false, true }) {
        std::string base = overseas ? "/mobile/haiwaigou/cart/" : "/mobile/order/cart/";
        store.route("POST", base + "cartSelect.jsp", DemoStore::Access::Anyone,
            [overseas](const DemoCall& call, DemoState& state) { return cartSelect(call, state, overseas); });
        store.route("POST", base + "cartModify.jsp", DemoStore::Access::Anyone, cartModify);
        store.route("POST", base + "cartEditCollect.jsp", DemoStore::Access::LoggedIn,
            [](const DemoCall& call, DemoState& state) {
                return cartRemove(call, state, "goodsList", CartRemoval::IntoFavourites);
            });
        store.route("POST", base + "cartDel.jsp", DemoStore::Access::Anyone,
            [](const DemoCall& call, DemoState& state) { return cartRemove(call, state, "cartDelList"); });
        store.route("POST", base + "applyShopPromo.jsp", DemoStore::Access::Anyone, cartApplyShopPromo);
    }
    // The festival offer goes to shoppers who still have goods in the cart the tab opens on; an emptied cart is asked
    // to browse.
    store.route("POST", "/mobile/order/cart/cartRecommend.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (cartOpenedCount(call, cartLinesOf(call, state)) == 0)
                return DemoReply::json({ { "isSuccess", "Y" }, { "hasPrometion", "N" } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "hasPrometion", "Y" },
                { "markedWords", std::string("年货节 ") + DemoCatalogue::storePromotion().desc },
                { "prometionTitle", "年货节" }, { "prometionURL", "https://m.tulo.example/cart-promotion.html" } });
        });
}
