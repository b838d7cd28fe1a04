// The flash-sale goods page and the reservation-purchase list. Goods are placed on the run's clock from the moment
// a flash-sale item was first asked for: "QG1" (the T-shirt in two colours below its goods page's prices, on sale for
// 3700 seconds more, 3 of 50 left), "QG2" (starting 90 seconds later for an hour), one sold out, one ended, one
// sold by a shop with a web home and one the demo city is not served. The rush-buy channel's goods and the activity
// lists' show the goods their lists show; any other id shows the T-shirt on sale. The reservation list holds the goods
// whose goods pages carry a reservation, in the phases those pages count down (both count from the reservation's one
// start); reserving books the goods for the user for the run while its reservation runs and refuses a repeat. A goods'
// count of people who reserved it moves with each member's booking, and the member's 我的预约 lists what it booked.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/RushBuyRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* flashSalePictures = "https://m.tulo.example/pictures/product/";
constexpr long long flashSaleRunning = 3700;
constexpr long long flashSaleComing = 90;
// A sale that opens in the run lasts this long.
constexpr long long flashSaleLength = 3600;

long long flashSaleNow() { return static_cast<long long>(Clock::now()); }

// Seconds since the section's first question in this store.
long long flashSaleElapsed(DemoState& state, const char* section)
{
    auto& record = state.section(section);
    if (!record.contains("anchor"))
        record["anchor"] = flashSaleNow();
    return flashSaleNow() - DemoJson::integer(record, "anchor", flashSaleNow());
}

// The discount of a flash-sale price against the goods page's price, as the rush lists write it; none where the
// flash-sale price takes nothing off.
std::string flashSaleDiscount(const std::string& price, const std::string& listPrice)
{
    auto sale = Decimal::fromString(price);
    auto list = Decimal::fromString(listPrice);
    return !sale.isNaN() && !list.isNaN() && sale < list ? DemoCatalogue::discountText(sale, list) : std::string();
}

Json flashSaleEntry(const std::string& activity, const std::string& sku, const std::string& colour, int saleState,
    long long toBegin, long long remain)
{
    auto picture = std::string(flashSalePictures) + (colour == "白色" ? "P1001-white.png" : "P1001-black.png");
    // Its list price is the one the goods page shows of the SKU, which the cart would take.
    auto listPrice = DemoJson::string(DemoCatalogue::goodsPageSku("P1001", sku), "shownPrice");
    constexpr const char* price = "69.90";
    return { { "grouponActivityId", activity }, { "goodsNo", "P1001" }, { "skuID", sku },
        { "skuName", "纯棉休闲T恤 " + colour }, { "ad", "限时抢购，手慢无" }, { "csUrl", "https://m.tulo.example/cs" },
        { "skuThumbImgUrl", picture }, { "skuGrouponPriceDesc", std::string("¥") + price },
        { "skuGrouponBuyPrice", price }, { "skuOriginalPrice", listPrice.empty() ? listPrice : "¥" + listPrice },
        { "priceDiscount", flashSaleDiscount(price, listPrice) }, { "saleState", saleState },
        { "toBeginTime", std::max(0LL, toBegin) }, { "ramainTime", std::max(0LL, remain) }, { "totalNum", 50 },
        { "boughtNum", 47 }, { "everyoneLimitBuyNum", 5 }, { "goodsShareUrl", "https://m.tulo.example/qg/" + activity },
        { "appraiseCount", "3" }, { "highPraise", "100%" }, { "divisionCode", Json::array() },
        { "attributeList", Json::array({ { { "saName", "颜色" }, { "saValue", colour } } }) },
        { "goodsImgUrlList", Json::array({ { { "thumbImgUrl", picture }, { "sourceImgUrl", picture } } }) } };
}

Json flashSaleColours(const std::string& chosen)
{
    Json values = Json::array();
    for (const char* colour : { "黑色", "白色" })
        values.push_back({ { "title", colour }, { "target", chosen == colour ? "Y" : "N" } });
    return Json::array({ { { "attrName", "颜色" }, { "attrList", values } } });
}

// The pieces the run's members' orders of the entry's activity hold are bought too, and no longer left: at the last
// one the entry is sold out.
void flashSaleCountSold(DemoState& state, Json& entry)
{
    auto pieces = DemoActivitySales::takenOf(state, DemoJson::string(entry, "grouponActivityId"));
    auto total = DemoJson::integer(entry, "totalNum", 0LL);
    auto bought = std::min(total, DemoJson::integer(entry, "boughtNum", 0LL) + pieces);
    entry["boughtNum"] = bought;
    if (bought >= total && DemoJson::integer(entry, "saleState", 0LL) == 1)
        entry["saleState"] = 2;
}

// The goods reply of an item.
Json flashSaleDisplay(const std::string& id, DemoState& state)
{
    long long elapsed = flashSaleElapsed(state, "flashSale");
    Json reply = { { "isSuccess", "Y" }, { "grouponActivityId", id }, { "isBbc", "N" },
        { "salesPropertyList", Json::array() },
        { "newestGoodAppraise",
            { { "userName", "m***7" }, { "appraiseSummary", "抢到了，质量不错。" }, { "gradeName", "金卡会员" } } } };
    Json black;
    // A goods of the rush-buy channel is the goods its page lists: at the channel's price, with its limit and stock,
    // in its slot's state and counting down to its slot's start or end.
    if (auto listed = RushBuyDemo::channelGoods(id, state)) {
        const auto& bean = (*listed)["goodsBean"];
        const auto& offer = bean["priceBean"];
        auto saleState = DemoJson::integer(offer, "rushBuyState", 1LL);
        auto now = flashSaleNow();
        auto start = std::atoll(DemoJson::text(offer, "startDate").c_str()) / 1000;
        auto end = std::atoll(DemoJson::text(offer, "endDate").c_str()) / 1000;
        black = flashSaleEntry(id, DemoJson::text(bean, "skuID"), "黑色", static_cast<int>(saleState), start - now,
            saleState == 3 ? 0 : end - now);
        auto price = DemoJson::text(offer, "skuRushBuyPrice");
        auto listPrice = DemoJson::text(offer, "skuOriginalPrice");
        bool hasListPrice = !listPrice.empty() && listPrice != "0";
        black["skuName"] = DemoJson::text(bean, "skuName");
        black["skuGrouponBuyPrice"] = price;
        black["skuGrouponPriceDesc"] = "¥" + price;
        black["skuOriginalPrice"] = hasListPrice ? "¥" + listPrice : std::string();
        black["priceDiscount"] = hasListPrice ? flashSaleDiscount(price, listPrice) : std::string();
        black["attributeList"] = Json::array();
        // Its own goods number and picture, as the channel lists it, not the T-shirt's.
        black["goodsNo"] = DemoJson::text(bean, "productID");
        auto picture = DemoJson::text(bean, "skuThumbImgUrl");
        black["skuThumbImgUrl"] = picture;
        black["goodsImgUrlList"] = Json::array({ { { "thumbImgUrl", picture }, { "sourceImgUrl", picture } } });
        DemoAppraise::showReviewCount(state, black, "appraiseCount", DemoJson::string(black, "goodsNo"));
        black["totalNum"] = DemoJson::integer(offer, "totalNum", 0LL);
        black["boughtNum"] = DemoJson::integer(offer, "saleNum", 0LL);
        // Its list counts what the run's members paid of it already.
        black["everyoneLimitBuyNum"] = DemoJson::integer(offer, "limitNum", 0LL);
        reply["skuList"] = Json::array({ black });
        return reply;
    }
    // A goods of the activity rush-buy lists is the goods that list shows, at its price.
    if (auto listed = RushBuyDemo::activityGoods(id, state)) {
        auto saleState = DemoJson::integer(*listed, "rushBuyState", 1LL);
        auto toBegin = saleState == 0 ? DemoJson::integer(*listed, "delayTime", 0LL) : 0LL;
        black = flashSaleEntry(id, "S-" + id, "黑色", static_cast<int>(saleState), toBegin,
            saleState == 3 ? 0 : toBegin + DemoJson::integer(*listed, "delayEndTime", 0LL));
        auto price = DemoJson::string(*listed, "skuRushBuyPrice");
        auto picture = DemoJson::string(*listed, "skuThumbImgUrl");
        black["goodsNo"] = "P-" + id;
        black["skuName"] = DemoJson::string(*listed, "skuName");
        black["skuGrouponBuyPrice"] = price;
        black["skuGrouponPriceDesc"] = "¥" + price;
        black["skuOriginalPrice"] = "¥" + DemoJson::string(*listed, "skuOriginalPrice");
        black["priceDiscount"] = DemoJson::text(*listed, "discountRate").empty()
            ? std::string()
            : DemoJson::text(*listed, "discountRate") + "折";
        black["totalNum"] = DemoJson::integer(*listed, "limitNum", 0LL);
        black["boughtNum"] = DemoJson::integer(*listed, "limitNum", 0LL) - DemoJson::integer(*listed, "remainNum", 0LL);
        black["attributeList"] = Json::array();
        if (auto limit = RushBuyDemo::activityPersonLimit(id))
            black["everyoneLimitBuyNum"] = *limit;
        black["skuThumbImgUrl"] = picture;
        black["goodsImgUrlList"] = Json::array({ { { "thumbImgUrl", picture }, { "sourceImgUrl", picture } } });
        DemoAppraise::showReviewCount(state, black, "appraiseCount", DemoJson::string(black, "goodsNo"));
        reply["skuList"] = Json::array({ black });
        return reply;
    }
    // Each sale ends when its time is over: coming, then on sale (or sold out), then ended.
    long long remain = flashSaleRunning - elapsed;
    if (id == "QG2") {
        long long toBegin = flashSaleComing - elapsed;
        long long left = toBegin + flashSaleLength;
        black = flashSaleEntry(id, "1001001", "黑色", toBegin > 0 ? 0 : left > 0 ? 1 : 3, toBegin, left);
    } else if (id == "QG3") {
        black = flashSaleEntry(id, "1001001", "黑色", remain > 0 ? 2 : 3, 0, remain);
        black["boughtNum"] = 50;
    } else if (id == "QG4") {
        black = flashSaleEntry(id, "1001001", "黑色", 3, 0, 0);
    } else if (id == "QG6") {
        black = flashSaleEntry(id, "1001001", "黑色", remain > 0 ? 1 : 3, 0, remain);
        black["divisionCode"] = Json::array({ "9901", "9902" });
    } else {
        black = flashSaleEntry(id == "QG1W" ? "QG1" : id, "1001001", "黑色", remain > 0 ? 1 : 3, 0, remain);
    }
    Json entries = Json::array({ black });
    if (id == "QG1" || id == "QG1W") {
        // The white one is sold out.
        auto white = flashSaleEntry("QG1W", "1001005", "白色", black["saleState"], 0, black["ramainTime"]);
        white["boughtNum"] = white["totalNum"];
        entries.push_back(white);
        reply["salesPropertyList"] = flashSaleColours(id == "QG1W" ? "白色" : "黑色");
    }
    // The goods' own review count, as its goods page and lists show it.
    for (auto& entry : entries) {
        DemoAppraise::showReviewCount(state, entry, "appraiseCount", DemoJson::string(entry, "goodsNo"));
        flashSaleCountSold(state, entry);
    }
    reply["skuList"] = entries;
    DemoActivitySales::markShopOfSku(reply, DemoJson::string(black, "skuID"));
    return reply;
}

}

Json DemoActivitySales::flashSalePageSku(DemoState& state, const std::string& itemId, const std::string& skuID)
{
    return pageSku(flashSaleDisplay(itemId, state), skuID);
}

namespace {

// Stock of a flash-sale goods ("itemFlag" 4) for any area: the pieces its activity has left of the SKU, as its page
// counts them and its single cart sells them. It promises no free delivery: the fill order charges the store's one
// freight rule, free only from ¥99.
Json flashSaleStock(DemoState& state, const Json& asked)
{
    auto sku = DemoJson::text(asked, "skuID");
    auto left = DemoActivitySales::piecesLeft(state, "3", DemoJson::text(asked, "activityId"), sku).value_or(0);
    return { { "isSuccess", "Y" },
        { "stockList",
            Json::array({ { { "skuID", sku }, { "stockNum", std::to_string(left) },
                { "stockStateDesc", left > 0 ? "有货" : "无货" }, { "freightLH", "" }, { "freightUH", "" },
                { "supportService", Json::array() } } }) } };
}

struct ReserveGoods {
    const char* goodsNo;
    const char* skuID;
    const char* user; // "0" not reserved, "1" reserved, "2" bought, by the store's older members before the run.
    int promotions;
};

// The goods whose goods pages carry a reservation, each shown by its goods page's name, price and phases.
constexpr ReserveGoods reserveDemoGoods[] = {
    { "P1071", "1071001", "0", 0 },
    { "P1079", "1079001", "0", 1 },
    { "A1000003", "1000003", "1", 2 },
    { "P1072", "1072001", "0", 2 },
    { "P1073", "1073001", "0", 0 },
};
constexpr long long reserveDemoCount = std::size(reserveDemoGoods);

const ReserveGoods* reserveGoodsOf(const std::string& skuID)
{
    for (const auto& goods : reserveDemoGoods) {
        if (skuID == goods.skuID)
            return &goods;
    }
    return nullptr;
}

// The goods' name as its goods page shows the SKU: the goods' name and, for a goods of several SKUs, its values.
std::string reserveTitle(const ReserveGoods& goods)
{
    auto title = DemoJson::string(DemoCatalogue::goodsPageSku(goods.goodsNo, goods.skuID), "name");
    for (const auto& sku : DemoCatalogue::goodsPageSkus(goods.goodsNo)) {
        if (DemoJson::string(sku, "skuID") != goods.skuID)
            continue;
        for (const auto& attribute : sku.value("attributes", Json::array()))
            title += " " + DemoJson::string(attribute, "value");
    }
    return title;
}

Json& reserveBooked(DemoState& state, const std::string& user)
{
    auto& booked = state.section("reserveActivity")["booked"][user];
    if (!booked.is_array())
        booked = Json::array();
    return booked;
}

// The price the reservation sells the goods at: the one its goods page shows and the cart takes it at.
std::string reservePrice(const ReserveGoods& goods)
{
    return DemoJson::string(DemoCatalogue::goodsPageSku(goods.goodsNo, goods.skuID), "shownPrice");
}

bool reserveIsBooked(DemoState& state, const std::string& user, const char* skuID)
{
    const auto& booked = reserveBooked(state, user);
    return std::find(booked.begin(), booked.end(), Json(skuID)) != booked.end();
}

// The people who reserved the goods: the store's count, in which the demo members' own reservations of the list are,
// and each member who booked it in the run.
long long reserveCount(DemoState& state, const ReserveGoods& goods)
{
    long long count = 120 + 37 * (goods.skuID[6] - '0');
    const auto everyone = state.section("reserveActivity").value("booked", Json::object());
    for (const auto& [user, booked] : everyone.items())
        if (booked.is_array() && std::find(booked.begin(), booked.end(), Json(goods.skuID)) != booked.end())
            ++count;
    return count;
}

// The member's own state of the goods: "1" reserved, "2" bought, "0" neither. The store's older members reserved
// some goods of the list before the run; a new account has only its own bookings. A reservation is bought once the
// member's order holds its piece.
std::string reserveUserState(const ReserveGoods& goods, const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return "0";
    auto reserved = reserveIsBooked(state, call.user, goods.skuID) ? std::string("1")
        : DemoMember::startsEmpty(state, call.user)                 ? std::string("0")
                                                                    : std::string(goods.user);
    if (reserved == "1" && !RushBuyDemo::reservationOrder(call.user, goods.skuID, state).empty())
        return "2";
    return reserved;
}

Json reserveRecord(const ReserveGoods& goods, const DemoCall& call, DemoState& state)
{
    // The phases its goods page counts down: reserving, then the rush, then ended.
    auto reserve = DemoCatalogue::goodsPageReservation(goods.skuID, "", state);
    auto now = flashSaleNow();
    long long reserveLeft = DemoJson::integer(reserve, "reserveDelayEndTime", now) - now;
    long long rushLeft = DemoJson::integer(reserve, "rushBuyDelayEndTime", now) - now;
    std::string phase = reserveLeft > 0 ? "1" : rushLeft > 0 ? "2" : "3";
    auto user = reserveUserState(goods, call, state);
    // Its rush opens when its reservation phase ends, or opened then.
    long long start = now + reserveLeft;
    Json record = { { "title", reserveTitle(goods) }, { "goodsNo", goods.goodsNo }, { "skuID", goods.skuID },
        { "skuThumbImgUrl", DemoCatalogue::pictureOf(DemoCatalogue::goodsPageSku(goods.goodsNo, goods.skuID)) },
        { "skuReservePriceDesc", "预约价 ¥" + reservePrice(goods) },
        { "boughtNum", std::to_string(reserveCount(state, goods)) }, { "rushbuyStartTime", start },
        { "reserveState", phase }, { "userReserveState", user }, { "reserveDelayEndTime", std::max(0LL, reserveLeft) },
        { "rushBuyDelayEndTime", std::max(0LL, rushLeft) } };
    if (goods.promotions >= 1)
        record["promoDesc1"] = "预约用户专享价";
    if (goods.promotions >= 2)
        record["promoDesc2"] = "开抢前短信提醒";
    return record;
}

}

bool RushBuyDemo::reservationIsBooked(const std::string& user, const std::string& skuID, DemoState& state)
{
    return !user.empty() && reserveIsBooked(state, user, skuID.c_str());
}

bool RushBuyDemo::reservationIsTheMembers(const std::string& user, const std::string& skuID, DemoState& state)
{
    if (user.empty())
        return false;
    const auto* goods = reserveGoodsOf(skuID);
    return reserveIsBooked(state, user, skuID.c_str())
        || (goods && std::string_view(goods->user) != "0" && !DemoMember::startsEmpty(state, user));
}

std::string RushBuyDemo::reservationOrder(const std::string& user, const std::string& skuID, DemoState& state)
{
    if (user.empty())
        return {};
    // Copied first: whether an order is cancelled is read through the order lists, which may bring it up to date.
    auto orders = state.section("orders").value(user, Json::array());
    DemoCall owner;
    owner.user = user;
    for (auto order = orders.rbegin(); orders.is_array() && order != orders.rend(); ++order) {
        const auto& goods = order->value("goods", Json::array());
        bool holds = std::any_of(goods.begin(), goods.end(),
            [&](const Json& line) { return line.is_object() && DemoJson::text(line, "skuID") == skuID; });
        auto orderId = DemoJson::string(*order, "orderId");
        if (holds && !DemoOrderList::isCancelled(owner, state, orderId))
            return orderId;
    }
    return {};
}

Json RushBuyDemo::flashSaleGoods(const std::string& itemId, DemoState& state)
{
    return flashSaleDisplay(itemId, state)["skuList"][0];
}

long long RushBuyDemo::reservationStart(const std::string& skuID, DemoState& state)
{
    auto& record = state.section("reserveActivity");
    auto& starts = record["starts"];
    if (!starts.is_object())
        starts = Json::object();
    // A start taken now is the minute it falls in: the phases are whole hours from it, so the rush opens on a whole
    // minute and the lists' "09:00" and the booking's "09:00:00" name one moment.
    if (!starts.contains(skuID))
        starts[skuID] = record.contains("anchor") ? DemoJson::integer(record, "anchor", flashSaleNow())
                                                  : flashSaleNow() / 60 * 60;
    return DemoJson::integer(starts, skuID.c_str(), flashSaleNow());
}

namespace {

// A goods of the list as the member's 我的预约 lists it.
Json reserveOfMember(const ReserveGoods& goods, const DemoCall& call, DemoState& state, const std::string& userState,
    long long reservedAt)
{
    auto record = reserveRecord(goods, call, state);
    return { { "id", std::string("YYR") + goods.skuID }, { "productId", goods.goodsNo }, { "skuId", goods.skuID },
        { "skuName", DemoJson::text(record, "title") },
        { "productImagePath", DemoJson::text(record, "skuThumbImgUrl") }, { "salePrice", reservePrice(goods) },
        { "reserveState", DemoJson::text(record, "reserveState") }, { "userReserveState", userState },
        { "orderId", userState == "2" ? RushBuyDemo::reservationOrder(call.user, goods.skuID, state) : std::string() },
        { "reserveTime", std::to_string(reservedAt) },
        { "rushbuyStartTime", std::to_string(DemoJson::integer(record, "rushbuyStartTime", flashSaleNow())) } };
}

}

Json RushBuyDemo::reservationsBooked(const DemoCall& call, DemoState& state)
{
    Json list = Json::array();
    if (call.user.empty())
        return list;
    auto bookedAt = state.section("reserveActivity").value("bookedAt", Json::object()).value(call.user, Json::object());
    const auto& booked = reserveBooked(state, call.user);
    // Newest first.
    for (auto skuID = booked.rbegin(); skuID != booked.rend(); ++skuID) {
        const auto* goods = skuID->is_string() ? reserveGoodsOf(skuID->get<std::string>()) : nullptr;
        if (goods)
            list.push_back(reserveOfMember(*goods, call, state, reserveUserState(*goods, call, state),
                DemoJson::integer(bookedAt, goods->skuID, flashSaleNow())));
    }
    // Then what the store's older members reserved before the run, as the list shows it to them: booked once its
    // reservation opened, a day before its rush.
    if (DemoMember::startsEmpty(state, call.user))
        return list;
    for (const auto& goods : reserveDemoGoods) {
        if (std::string_view(goods.user) == "0" || reserveIsBooked(state, call.user, goods.skuID))
            continue;
        auto record = reserveRecord(goods, call, state);
        list.push_back(reserveOfMember(goods, call, state, reserveUserState(goods, call, state),
            DemoJson::integer(record, "rushbuyStartTime", flashSaleNow())
                - static_cast<long long>(DemoClock::daySeconds)));
    }
    return list;
}

DEMO_STORE_ROUTES(flashSale)
{
    store.route("POST", "/mobile/rushbuy/rushBuyGoodsDisplay.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto id = DemoJson::text(call.body(), "salePromoItemId");
            if (id.empty())
                return DemoReply::failure("该抢购商品不存在");
            auto reply = flashSaleDisplay(id, state);
            // Its grades and newest good review are the goods' review list's, as its goods page shows them.
            DemoAppraise::showChannelReviews(state, reply);
            return DemoReply::json(reply);
        });
    // The goods page's stock question keeps its own answer for everything but flash-sale goods.
    auto ordinaryStock = store.routeHandler("POST", "/mobile/product/newInventoryInquiry.jsp");
    store.route("POST", "/mobile/product/newInventoryInquiry.jsp", DemoStore::Access::Anyone,
        [ordinaryStock](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            Json asked = body.is_object() && body.contains("goodsList") && body["goodsList"].is_array()
                    && !body["goodsList"].empty()
                ? body["goodsList"][0]
                : Json::object();
            if (DemoJson::number(asked, "itemFlag", 0) == 4)
                return DemoReply::json(flashSaleStock(state, asked));
            return ordinaryStock ? ordinaryStock(call, state) : DemoReply::failure("未查询到相关价格");
        });
    store.route("POST", "/mobile/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
        DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = std::max(1LL, DemoJson::number(body, "pageSize", 10));
            Json goods = Json::array();
            for (auto index = (page - 1) * size; index < std::min<long long>(page * size, reserveDemoCount); ++index)
                goods.push_back(reserveRecord(reserveDemoGoods[index], call, state));
            return DemoReply::json({ { "isSuccess", "Y" }, { "totalCount", reserveDemoCount }, { "goodsList", goods },
                { "ruleDescList",
                    Json::array({ "预约成功后，开抢时凭预约手机号购买，每人限购"
                            + std::to_string(RushBuyDemo::reservationPersonLimit) + "件。",
                        "开抢前您将收到短信提醒，请留意手机短信。",
                        "预约商品数量有限，先到先得，抢完即止；未预约的用户不能购买。" }) } });
        });
    store.route("POST", "/mobile/profile/reserve/reserveCheck.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto skuID = DemoJson::text(body, "skuID");
            const auto* goods = reserveGoodsOf(skuID);
            // Only a goods under a reservation is booked, and only while its reservation runs: its rush starts when
            // that ends, as its list and its goods page count it.
            auto reserve = DemoCatalogue::goodsPageReservation(skuID, call.user, state);
            if (!goods || !reserve.is_object())
                return DemoReply::failure("该商品暂无预约活动");
            // Reserved before the run, or bought, it is the member's already.
            auto& booked = reserveBooked(state, call.user);
            if (std::find(booked.begin(), booked.end(), Json(skuID)) != booked.end()
                || reserveUserState(*goods, call, state) != "0")
                return DemoReply::failure("您已预约过该商品，请不要重复预约！");
            long long start = DemoJson::integer(reserve, "reserveDelayEndTime", 0LL);
            if (start <= flashSaleNow())
                return DemoReply::failure("该商品预约已结束");
            booked.push_back(skuID);
            // When it was booked, for the member's 我的预约.
            state.section("reserveActivity")["bookedAt"][call.user][skuID] = flashSaleNow();
            return DemoReply::json({ { "isSuccess", "Y" }, { "rushbuyStartTime", start } });
        });
}
