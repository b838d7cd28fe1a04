// The demo store's ordinary checkout of the run: the goods the cart moved to checkout, the address book's
// consignee, the payment, delivery and invoice the option screens saved, and every payment aid, with the amounts
// recomputed in decimal on every read. The submission checks the pay password, adds the order to the run's orders
// and takes its lines out of the cart. A purchase at once of the goods page is this checkout too, holding that one
// goods alone: its order leaves the cart as it was. The pay password and the wallet's SMS code come from
// demo/data/checkout/checkoutDemo.json and are never logged.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoCouponChooser.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPrepaid.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/DemoSubsidy.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"


#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

const Json& checkoutDemoSettings()
{
    static const Json settings = [] {
        auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/checkout/checkoutDemo.json");
        auto data = bytes ? Json::parse(*bytes, nullptr, false) : Json();
        return data.is_object() ? data : Json::object();
    }();
    return settings;
}

std::string checkoutSetting(const char* key)
{
    auto value = checkoutDemoSettings().value(key, Json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

Json checkoutBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

Decimal checkoutDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

// The delivery time of goods no time was chosen for.
constexpr const char* checkoutAnyDayText = "工作日、双休日与节假日均可送货";

// The store points one ordinary order converts at most.
constexpr long long checkoutStorePointsPerOrder = 200;

// The user's checkout state: the lines moved to checkout and the aids applied; for a purchase at once of the goods
// page, its business type ("buyNow") and a contract phone's "contract".
Json& checkoutOf(const std::string& user, DemoState& state)
{
    auto& record = state.section("checkout")[user];
    if (!record.is_object())
        record = Json { { "coupons", Json::array() } };
    return record;
}

Json& checkoutOf(const DemoCall& call, DemoState& state) { return checkoutOf(call.user, state); }

// The first month's fees a contract phone's number may start on.
const Json& checkoutChargesWays()
{
    static const Json ways = Json::array(
        { { { "wayName", "全月套餐" }, { "wayCode", "1" } }, { { "wayName", "半月套餐" }, { "wayCode", "2" } } });
    return ways;
}

// The contract of a phone bought at once as its fill order shows it, with the first month's fee chosen so far.
Json checkoutContractBean(const Json& record)
{
    auto bean = record.value("contract", Json::object());
    bean["chargesWays"] = checkoutChargesWays();
    for (const auto& way : checkoutChargesWays())
        if (DemoJson::text(way, "wayCode") == DemoJson::text(bean, "chargesWay"))
            bean["selectChargesWayName"] = way["wayName"];
    bean.erase("chargesWay");
    bean.erase("heldAt");
    return bean;
}

// Whether the call's business type is a purchase at once of the goods page, whose checkout holds its one goods.
bool checkoutIsBuyNowType(const std::string& type)
{
    return type == "8" || type == "9" || type == "10" || type == "11";
}

// The refusal of a call of a fill order that is not the checkout held: a purchase at once whose goods were since
// replaced (by another purchase at once, or the cart's checkout). A call of the cart's fill order finds the cart's
// goods again, whatever purchase at once was left open before it.
std::optional<std::string> checkoutTypeRefusal(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto type = body.is_object() ? DemoJson::text(body, "businessType") : std::string();
    auto& record = checkoutOf(call, state);
    auto held = DemoJson::text(record, "buyNow");
    if (checkoutIsBuyNowType(type))
        return held == type ? std::nullopt : std::optional<std::string>("结算商品已失效，请返回重新购买");
    if (!held.empty())
        state.section("checkout").erase(call.user);
    return std::nullopt;
}

Json checkoutLines(const DemoCall& call, DemoState& state) { return DemoCatalogue::checkoutLines(call.user, state); }

// The wallet's coupons an ordinary order is offered, the chooser's and the red-coupon chooser's alike.
std::vector<DemoCouponChooser::Offered> checkoutWalletCoupons(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::offered(state, call.user, DemoCouponChooser::OrderKind::Ordinary);
}

// The goods amount of the lines moved to checkout, before any discount.
Decimal checkoutGoodsAmount(const DemoCall& call, DemoState& state)
{
    Decimal amount;
    for (const auto& line : checkoutLines(call, state))
        amount = amount + DemoCatalogue::lineAmountOf(line);
    return amount;
}

// The goods of the lines moved to checkout as the coupons' rules measure them.
// A chosen coupon that does not go with the shops' full reductions leaves them out of the order.
DemoCatalogue::FullReductions checkoutFullReductions(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::givesUpFullReductions(
               checkoutWalletCoupons(call, state), checkoutOf(call, state)["coupons"])
        ? DemoCatalogue::FullReductions::GivenUp
        : DemoCatalogue::FullReductions::Counted;
}

DemoCouponChooser::OrderGoods checkoutGoods(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::orderGoodsOf(checkoutLines(call, state));
}

long long checkoutUsableCouponCount(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::usableCount(checkoutWalletCoupons(call, state), checkoutGoods(call, state));
}

// The checkout detail, recomputed from the cart lines and every saved choice.
Json checkoutDetail(const DemoCall& call, DemoState& state)
{
    auto& record = checkoutOf(call, state);
    auto lines = checkoutLines(call, state);
    Json goodsList = Json::array();
    Json shops = Json::array();
    const auto giftStandings = DemoCatalogue::giftStandingsOf(lines);
    Decimal orderAmount;
    long long count = 0;
    for (const auto* shopKey : { "tulo", "bbc" }) {
        Json shopGoods = Json::array();
        for (const auto& line : lines) {
            const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
            if (!goods || (*goods)["shop"] != shopKey)
                continue;
            auto lineCount = DemoJson::integer(line, "count", 0LL);
            auto price = checkoutDecimal(DemoJson::text(*goods, "price"));
            // With the warranty the cart line chose, as the cart counted it.
            auto total = DemoCatalogue::lineAmountOf(line);
            orderAmount = orderAmount + total;
            count += lineCount;
            Json entry { { "skuID", (*goods)["skuID"] }, { "skuName", (*goods)["skuName"] },
                { "skuThumbImgUrl", DemoCatalogue::pictureOf(*goods) }, { "goodsCount", lineCount },
                { "originalPrice", DemoCatalogue::moneyText(price) },
                { "totalPrice", DemoCatalogue::moneyText(total) } };
            // The warranty the cart line chose, which its order then shows bought with the goods.
            for (const auto& warranty :
                (*goods).value("line", Json::object()).value("canSelectWarrantyInfos", Json::array()))
                if (!DemoJson::text(line, "warranty").empty()
                    && DemoJson::text(warranty, "warrantyProId") == DemoJson::text(line, "warranty"))
                    entry["extendedWarranty"] = Json::array({ { { "imgUrl", DemoCatalogue::warrantyPicture() },
                        { "name", DemoJson::text(warranty, "displayName") }, { "price", warranty["price"] },
                        { "quantity", std::to_string(DemoCatalogue::warrantyPiecesOf(line)) },
                        { "skuid", warranty["warrantySkuId"] }, { "productID", warranty["warrantyProId"] },
                        { "productid", warranty["warrantyProId"] },
                        { "subtotal",
                            DemoCatalogue::moneyText(checkoutDecimal(DemoJson::text(warranty, "price"))
                                * Decimal::fromInteger(DemoCatalogue::warrantyPiecesOf(line))) },
                        { "activityId", "" } } });
            // The gifts of each gift promotion its goods reached, under the first of those goods.
            for (const auto& standing : giftStandings)
                if (standing.isReached() && standing.skuID == DemoJson::text(*goods, "skuID"))
                    for (auto& row : DemoCatalogue::giftRowsOf(*standing.promotion))
                        entry["itemPromList"].push_back(row);
            goodsList.push_back(entry);
            entry["supportService"]
                = Json::array({ { { "serviceType", "6" }, { "serviceDesc", "支持7天无理由退货" } } });
            shopGoods.push_back(entry);
        }
        if (!shopGoods.empty())
            shops.push_back(
                { { "shopName", std::string(shopKey) == "tulo" ? DemoCatalogue::ownShopName() : "云川数码旗舰店" },
                    { "shopGoodsList", shopGoods } });
    }

    Json detail { { "isSuccess", "Y" }, { "shopGoodsList", goodsList }, { "shopCartInfoList", shops },
        { "orderProdCount", count }, { "orderAmount", DemoCatalogue::moneyText(orderAmount) } };
    if (DemoJson::text(record, "buyNow") == "11")
        detail["identificationBean"] = checkoutContractBean(record);

    if (auto address = DemoMember::checkoutConsignee(state, call.user); address.is_object())
        detail["address"] = address;

    auto payment = DemoMember::choices(state, "payment", call.user).value("checkout", Json::object());
    detail["paymentMethodDesc"] = payment.is_object() && payment.contains("paymentMethodDesc")
        ? payment["paymentMethodDesc"]
        : Json("在线支付");
    auto delivery = DemoMember::choices(state, "delivery", call.user).value("checkout", Json::object());
    // The methods its delivery screen shows chosen, for the goods it now holds.
    detail["shippingMethod"] = DemoCatalogue::checkoutMethodsOf(call.user, state);
    detail["shippingTimeG3pp"] = DemoJson::text(delivery, "shippingTimeG3pp").empty()
        ? std::string(checkoutAnyDayText)
        : DemoJson::text(delivery, "shippingTimeG3pp");
    if (!DemoJson::text(delivery, "shippingTimeSmi").empty())
        detail["shippingTimeSmi"] = DemoJson::text(delivery, "shippingTimeSmi");
    detail["invoiceUnionInfo"] = DemoCatalogue::fillOrderInvoiceInfo(DemoOrderList::chosenInvoice(state, call.user));

    // Deductions, in order, never beyond what is left to pay.
    auto freight = DemoCatalogue::checkoutFreightOf(call.user, state);
    auto left = orderAmount + freight;
    auto deduct = [&](const Decimal& wanted) {
        auto taken = wanted > left ? left : wanted;
        left = left - taken;
        return taken;
    };
    auto promotion = deduct(DemoCatalogue::promotionDeductionOf(lines, "", checkoutFullReductions(call, state)));
    auto coupons = deduct(
        DemoCouponChooser::amountOf(checkoutWalletCoupons(call, state), record["coupons"], checkoutGoods(call, state)));
    // The member's own points and balance.
    auto pointsOffer = DemoMember::pointsOffer(state, call.user, orderAmount);
    auto points = deduct(record.value("points", false) ? pointsOffer.value : Decimal::zero());
    auto storeCoupon = deduct(checkoutDecimal(DemoJson::text(record, "storeCoupon")));
    auto balanceAvailable = DemoMember::balance(state, call.user);
    auto balance = deduct(record.value("balance", false) ? balanceAvailable : Decimal::zero());
    // The member's wallet (稳钱袋), the one record its own pages show.
    auto walletHeld = DemoFinance::walletBalance(state, call.user);
    auto walletAvailable = walletHeld ? checkoutDecimal(*walletHeld) : Decimal::zero();
    auto wallet = deduct(record.value("wallet", false) && walletHeld ? walletAvailable : Decimal::zero());
    auto prepaid = deduct(DemoPrepaid::appliedAmount(call.user, state));
    detail.update(Json {
        { "freight", DemoCatalogue::moneyText(freight) },
        { "promDiscount", DemoCatalogue::moneyText(promotion) },
        { "usedTicketAmount", DemoCatalogue::moneyText(coupons + storeCoupon) },
        { "payBalance", DemoCatalogue::moneyText(balance) },
        { "usedWqdAmount", DemoCatalogue::moneyText(wallet) },
        { "payAmount", DemoCatalogue::moneyText(left) },
        { "availableTicketCount", checkoutUsableCouponCount(call, state) },
        { "availablePrepaidCardCount", DemoPrepaid::usableCount(call.user, state) },
        { "prepaidCardAomount", DemoCatalogue::moneyText(prepaid) },
        { "points", pointsOffer.text() },
        { "availablePoint", std::to_string(pointsOffer.usable / 100) },
        { "usedPoint", std::to_string(pointsOffer.spentFor(points)) },
        { "isUseTuloPoint", record.value("points", false) ? "Y" : "N" },
        // The member's own store points, up to 200 of them on one order, less those the order already converted.
        { "storePoints", std::to_string(DemoMember::storePointsLeft(state, call.user, record)) },
        { "availableStorePoint",
            std::to_string(std::max<long long>(0,
                std::clamp<long long>(DemoMember::storePoints(state, call.user), 0, checkoutStorePointsPerOrder)
                    - DemoMember::appliedStorePoints(record))) },
        { "balance", DemoCatalogue::moneyText(balanceAvailable) },
        { "virtualAccountStatus", DemoMember::payPasswordStatus(state, call.user) },
        { "isNeedPayPassword", record.value("balance", false) || record.value("wallet", false) ? "Y" : "N" },
        { "isSupportWqd", walletHeld ? "Y" : "N" },
        { "openWqdPayFunction", walletHeld ? "Y" : "N" },
        { "wqdAvailableAmount", DemoCatalogue::moneyText(walletAvailable) },
        { "isNeedSMSValidate", "Y" },
        // The wallet's code goes to the member's own phone.
        { "wqdMobileNumber", DemoMember::phone(state, call.user) },
    });
    if (points.isZero() && record.value("points", false))
        detail["isUseTuloPoint"] = "N";
    if (auto message = DemoJson::text(record, "notice"); !message.empty()) {
        detail["successMessage"] = message;
        record.erase("notice");
    }
    return detail;
}

// What the ordinary fill order (or a purchase at once) shows of its detail: the figures its submission must charge.
DemoShownFigures::Figures checkoutFigures(const DemoCall& call, DemoState& state, const Json& detail)
{
    return DemoShownFigures::ofCheckoutDetail(detail,
        DemoCouponChooser::namesOf(
            checkoutWalletCoupons(call, state), checkoutOf(call, state)["coupons"], checkoutGoods(call, state)));
}

// The choices the person made on the ordinary fill order (or the subsidy purchase's, which keeps its own in the same
// record): its record, delivery, payment and the prepaid cards applied.
Json checkoutChoices(const DemoCall& call, DemoState& state)
{
    return { { "checkout", checkoutOf(call, state) },
        { "delivery", DemoMember::choices(state, "delivery", call.user) },
        { "payment", DemoMember::choices(state, "payment", call.user) },
        { "prepaid", DemoCatalogue::moneyText(DemoPrepaid::appliedAmount(call.user, state)) } };
}

// The fill order kept for the figures' check: the subsidy purchase's own, or the ordinary one.
const char* checkoutFigureKey(bool isSubsidy) { return isSubsidy ? "subsidy" : "checkout"; }

DemoReply checkoutOk() { return DemoReply::json({ { "isSuccess", "Y" } }); }

// The order's coupons, the red ones of the red-coupon chooser among them: one list of chosen ids.
DemoReply checkoutAvailableCoupons(const DemoCall& call, DemoState& state)
{
    return DemoReply::json(
        DemoCouponChooser::availableReply(checkoutWalletCoupons(call, state), checkoutOf(call, state)["coupons"],
            checkoutGoods(call, state), { DemoCatalogue::ownShopName(), "云川数码旗舰店" }));
}

DemoReply checkoutApplyCoupon(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::apply(checkoutWalletCoupons(call, state), checkoutOf(call, state)["coupons"],
        checkoutBody(call), checkoutGoods(call, state));
}

DemoReply checkoutListRedTickets(const DemoCall& call, DemoState& state)
{
    return DemoReply::json(DemoCouponChooser::redTicketReply(
        checkoutWalletCoupons(call, state), checkoutOf(call, state)["coupons"], checkoutGoods(call, state)));
}

DemoReply checkoutApplyRedTickets(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::applyRedTickets(checkoutWalletCoupons(call, state), checkoutOf(call, state)["coupons"],
        checkoutBody(call), checkoutGoods(call, state));
}

// The refusal of a line the checkout does not take: a rush that has not started or the member did not reserve, a
// presale goods, a count the cart would not hold (checked again here, whatever road set it).
std::optional<std::string> checkoutRefusal(const Json& lines, DemoState& state, const std::string& user)
{
    for (const auto& line : lines) {
        auto skuID = DemoJson::text(line, "skuID");
        if (auto refusal = DemoCatalogue::cartRefusal(skuID, state, user, 0))
            return refusal;
        // A bundle's goods is sold at the bundle's price only with the goods it goes with.
        const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
        if (goods && goods->contains("bundleOf")
            && std::none_of(lines.begin(), lines.end(), [goods](const Json& other) {
                   const auto* with = DemoCatalogue::cartGoodsOfSku(DemoJson::text(other, "skuID"));
                   return with && DemoJson::text(*with, "goodsNo") == DemoJson::text(*goods, "bundleWith");
               }))
            return "搭配商品须与主商品一同结算";
        auto counted = line.is_object() && line.contains("count") ? "count" : "goodsCount";
        if (!skuID.empty() && line.is_object() && line.contains(counted))
            if (auto refusal = DemoCatalogue::cartCountRefusal(skuID, DemoJson::integer(line, counted, 0LL)))
                return refusal;
    }
    return std::nullopt;
}

// The gifts of the gift promotions the lines' goods reached, which their fill order listed, as the order's ¥0 lines
// {"skuName", "goodsCount", "shop" (the shop of the goods they came with, whose shipment takes them)}.
Json checkoutGiftLines(const Json& lines)
{
    Json gifts = Json::array();
    for (const auto& standing : DemoCatalogue::giftStandingsOf(lines)) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(standing.skuID);
        if (standing.isReached())
            for (const auto& gift : standing.promotion->gifts)
                gifts.push_back({ { "skuName", gift }, { "goodsCount", 1 },
                    { "shop", goods ? DemoJson::text(*goods, "shop") : std::string() } });
    }
    return gifts;
}

// The shipments of an order of goods of several shops, one per shipping group of its delivery, as the fill order's
// figures share out among them: each group's goods, the freight of its method and its shop's own promotions, its
// part of the other deductions, what it costs and its part of each payment, and its delivery ({"group", "shop",
// "skuIDs", "freight", "deduction", "amount", "payShares", "method", "time"}); the coupons' part stays with the
// goods each covers (`couponShares`, by shop). None for an order of one group's goods, which ships whole.
Json checkoutShips(const DemoCall& call, DemoState& state, const Json& detail, const Json& lines,
    const std::map<std::string, Decimal>& couponShares)
{
    auto groups = DemoCatalogue::checkoutGroupsOf(call.user, state);
    if (groups.size() < 2)
        return Json::array();
    auto money = [&](const char* key) { return checkoutDecimal(DemoJson::text(detail, key)); };
    std::vector<DemoOrderList::ShipPart> parts;
    Json ships = Json::array();
    auto promotions = Decimal::zero();
    for (const auto& group : groups) {
        DemoOrderList::ShipPart part { .freight = group.freight,
            .promotion = DemoCatalogue::promotionDeductionOf(lines, group.shop, checkoutFullReductions(call, state)) };
        Json skuIDs = Json::array();
        for (const auto& goods : detail["shopGoodsList"]) {
            const auto* known = DemoCatalogue::cartGoodsOfSku(DemoJson::text(goods, "skuID"));
            if (!known || DemoJson::text(*known, "shop") != group.shop)
                continue;
            skuIDs.push_back(DemoJson::text(goods, "skuID"));
            part.goods = part.goods + checkoutDecimal(DemoJson::text(goods, "totalPrice"));
        }
        promotions = promotions + part.promotion;
        parts.push_back(part);
        // Its delivery: its own method, and the time the fill order showed for the goods that go by it (the store's
        // 计时达 and 限时达 carry the store's own goods only).
        auto time = DemoJson::text(detail, "shippingTimeSmi");
        if (time.empty())
            time = group.shop == "tulo" ? DemoJson::text(detail, "shippingTimeG3pp") : checkoutAnyDayText;
        ships.push_back({ { "group", group.id }, { "shop", group.shop }, { "skuIDs", std::move(skuIDs) },
            { "method", group.methodName }, { "time", time } });
        // A shipment picked up names the store it is picked up at, as the order's delivery does.
        auto chosen = DemoMember::choices(state, "delivery", call.user).value("groups", Json());
        auto choice = chosen.is_object() && chosen.contains(group.id) ? chosen[group.id] : Json();
        if (DemoJson::text(choice, "shippingMethod") == "Tulo Picking Up")
            if (auto store = DemoCatalogue::pickUpStore(DemoJson::text(choice, "tuloStore")); store.is_object())
                ships.back()["tuloStore"]
                    = DemoJson::text(store, "storeName") + " " + DemoJson::text(store, "storeAddress");
    }
    const char* paidBy[] = { "payBalance", "usedWqdAmount", "prepaidCardAomount", "payAmount" };
    std::vector<Decimal> payments;
    auto paid = Decimal::zero();
    for (const auto* key : paidBy) {
        payments.push_back(money(key));
        paid = paid + payments.back();
    }
    // The promotions are their shops' own, unless what was left to pay held them back: then they are shared too.
    if (promotions != money("promDiscount")) {
        for (auto& part : parts)
            part.promotion = Decimal::zero();
        promotions = Decimal::zero();
    }
    // So are the wallet's coupons: each lowers only the goods it covers (a shop's coupon its shop's), unless what was
    // left to pay held them back too.
    auto coupons = Decimal::zero();
    for (const auto& [shop, share] : couponShares)
        coupons = coupons + share;
    if (!coupons.isZero() && coupons <= money("usedTicketAmount")) {
        // A shop whose goods go in several groups shares its part over them by their goods.
        for (const auto& [shop, share] : couponShares) {
            std::vector<size_t> mine;
            std::vector<Decimal> weights;
            for (size_t index = 0; index < parts.size(); ++index)
                if (groups[index].shop == shop) {
                    mine.push_back(index);
                    weights.push_back(parts[index].goods);
                }
            auto split = DemoOrderList::shares(share, weights);
            for (size_t at = 0; at < mine.size() && at < split.size(); ++at) {
                parts[mine[at]].promotion = parts[mine[at]].promotion + split[at];
                promotions = promotions + split[at];
            }
        }
    }
    DemoOrderList::shareOut(parts, money("orderAmount") + money("freight") - paid - promotions, payments);
    for (size_t index = 0; index < parts.size(); ++index) {
        Json shares = Json::object();
        for (size_t kind = 0; kind < payments.size(); ++kind)
            shares[kind + 1 == payments.size() ? std::string("online") : std::string(paidBy[kind])]
                = DemoCatalogue::moneyText(parts[index].payments[kind]);
        ships[index].update({ { "freight", DemoCatalogue::moneyText(parts[index].freight) },
            { "deduction", DemoCatalogue::moneyText(parts[index].deduction) },
            { "amount", DemoCatalogue::moneyText(parts[index].cost) }, { "payShares", std::move(shares) } });
    }
    return ships;
}

DemoReply checkoutSubmit(const DemoCall& call, DemoState& state)
{
    if (auto refusal = checkoutTypeRefusal(call, state))
        return DemoReply::failure(*refusal);
    auto body = checkoutBody(call);
    // A purchase at once orders its own goods: the cart keeps its lines, selected or not.
    auto buyNow = DemoJson::text(checkoutOf(call, state), "buyNow");
    if (buyNow == "11"
        && DemoJson::text(checkoutOf(call, state).value("contract", Json::object()), "chargesWay").empty())
        return DemoReply::failure("请选择入网当月资费");
    // The number chosen for a contract phone is held for the fill order's submission as long as its picker says.
    if (buyNow == "11"
        && DemoJson::integer(checkoutOf(call, state).value("contract", Json::object()), "heldAt", 0LL)
                + DemoPayLimits::seconds(DemoPayLimits::Kind::ContractNumber)
            <= static_cast<long long>(DemoClock::now()))
        return DemoReply::failure("号码保留时间已过，请返回重新选择号码");
    // The store clerk who recommended the order is one the store knows; the order keeps the clerk's number.
    auto referee = DemoJson::text(body, "refereeNo");
    if (!referee.empty() && referee != checkoutSetting("refereeNo"))
        return DemoReply::failure("推荐人编号不存在");
    // An electronic card goes to the mobile number its fill order names, which the order keeps.
    std::string cardMobile;
    if (buyNow == "10") {
        cardMobile = DemoCrypto::desOpen(DemoJson::text(body, "mobileNum"), DemoCrypto::key("keyOfPhone"))
                         .value_or(std::string());
        if (!DemoJson::isMobileNumber(cardMobile))
            return DemoReply::failure("请输入正确的手机号");
    }
    // The subsidy purchase, while it is the current checkout, is ordered at its own fill order's figures.
    auto* subsidy = DemoSubsidy::currentCheckout(call, state);
    bool isSubsidy = subsidy != nullptr;
    auto detail = isSubsidy ? DemoSubsidy::checkoutDetail(call, state) : checkoutDetail(call, state);
    // The way of paying the fill order chose, which the cashier then follows: the subsidy purchase keeps its own.
    auto payModeID = isSubsidy
        ? subsidy->value("payment", Json::object()).value("payModeID", std::string("onlinePayment"))
        : DemoMember::choices(state, "payment", call.user).value("payModeID", std::string("onlinePayment"));
    if (!detail.value("shopGoodsList", Json::array()).is_array()
        || detail.value("shopGoodsList", Json::array()).empty())
        return DemoReply::failure("结算商品已失效，请返回购物车");
    if (auto refusal = checkoutRefusal(detail["shopGoodsList"], state, call.user))
        return DemoReply::failure(*refusal);
    // The order charges what its fill order showed, or is refused naming what changed since.
    if (auto refusal = DemoShownFigures::refusal(state, call.user, checkoutFigureKey(isSubsidy),
            isSubsidy ? DemoShownFigures::ofCheckoutDetail(detail, {}) : checkoutFigures(call, state, detail),
            isSubsidy ? DemoSubsidy::figureChoices(call, state) : checkoutChoices(call, state)))
        return DemoReply::failure(*refusal, DemoShownFigures::changedCode);
    if (DemoJson::text(detail, "isNeedPayPassword") == "Y") {
        auto sent = DemoJson::text(body, "payPassword");
        auto password = DemoCrypto::desOpen(sent, DemoCrypto::key("keyOf3DES"));
        if (sent.empty() || !password
            || !DemoMember::payPasswordHolds(state, call.user, *password, DemoMember::storePayPassword()))
            return DemoReply::failure("支付密码错误", "0010300099");
    }
    // Goods with a stock limit refuse an order beyond it.
    Json shortList = Json::array();
    auto limits = checkoutDemoSettings().value("stockLimits", Json::object());
    for (auto& goods : detail["shopGoodsList"]) {
        auto limit = limits.value(DemoJson::text(goods, "skuID"), Json());
        if (limit.is_number() && DemoJson::integer(goods, "goodsCount", 0LL) > JsonNumber::integerOr(limit, 0LL))
            shortList.push_back({ { "skuName", goods["skuName"] }, { "stockNum", limit } });
    }
    if (!shortList.empty())
        return DemoReply::json({ { "isSuccess", "N" }, { "isOutOfStock", "Y" }, { "outOfStockList", shortList } });

    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        orders = Json::array();
    // Order numbers are the store's, one sequence for every user (the pay provider knows an order by it alone).
    auto orderId = DemoOrderList::nextOrderId(state);
    // What the fill order took from the balance and the points leaves the member's funds with the order.
    if (!DemoMember::spend(state, call.user, checkoutDecimal(DemoJson::text(detail, "payBalance")),
            std::atoll(DemoJson::text(detail, "usedPoint").c_str()), orderId))
        return DemoReply::failure("账户余额不足");
    // What it took from the wallet leaves the wallet, with a payment in its records.
    if (!DemoFinance::walletPay(state, call.user, checkoutDecimal(DemoJson::text(detail, "usedWqdAmount"))))
        return DemoReply::failure("稳钱袋余额不足");
    // What it took of the prepaid cards leaves them (the subsidy purchase's figures take none).
    auto cardsTaken = isSubsidy
        ? Json::array()
        : DemoPrepaid::spendApplied(call.user, state, checkoutDecimal(DemoJson::text(detail, "prepaidCardAomount")));
    // The coupons the order took leave the wallet's unused list. The subsidy purchase's figures apply none (nor store
    // points), so coupons chosen meanwhile stay unused.
    auto coupons = isSubsidy ? Json::array() : checkoutOf(call, state)["coupons"];
    // What each shop's goods bear of them, measured while they are still the wallet's to offer.
    auto couponShares = isSubsidy ? std::map<std::string, Decimal>()
                                  : DemoCouponChooser::shopShares(checkoutWalletCoupons(call, state), coupons,
                                      checkoutGoods(call, state));
    DemoMember::Taken taken { .balance = checkoutDecimal(DemoJson::text(detail, "payBalance")),
        .shanxing = std::atoll(DemoJson::text(detail, "usedPoint").c_str()),
        .storePoints = isSubsidy ? 0 : DemoMember::appliedStorePoints(checkoutOf(call, state)),
        .coupons = DemoMember::useCoupons(state, call.user, coupons),
        .prepaidCards = cardsTaken,
        .wallet = checkoutDecimal(DemoJson::text(detail, "usedWqdAmount")) };
    std::vector<std::string> ordered;
    for (auto& goods : detail["shopGoodsList"])
        ordered.push_back(DemoJson::text(goods, "skuID"));
    // A remittance's order waits the day its pages promise, any other the hour its cashier states.
    orders.push_back({ { "orderId", orderId }, { "deadline", DemoOrderList::payDeadline(payModeID) },
        // An order the balance, points and coupons paid in full waits for no payment.
        { "isPaid", checkoutDecimal(DemoJson::text(detail, "payAmount")).isZero() },
        { "orderAmount", detail["orderAmount"] }, { "payAmount", detail["payAmount"] },
        { "freight", detail["freight"] }, { "payBalance", detail["payBalance"] },
        // What the wallet and prepaid cards took, the member's money as the balance is.
        { "usedWqdAmount", detail.value("usedWqdAmount", Json()) },
        { "prepaidCardAomount", detail.value("prepaidCardAomount", Json()) },
        { "allowanceAmount", detail.value("allowanceAmount", Json()) }, { "took", taken.record() },
        { "goods", detail["shopGoodsList"] },
        { "giftLines", isSubsidy ? Json::array() : checkoutGiftLines(checkoutLines(call, state)) },
        // Goods of several shops ship apart, each shipment its share of the order.
        { "ships", isSubsidy ? Json::array() : checkoutShips(call, state, detail, checkoutLines(call, state), couponShares) },
        { "address", detail.value("address", Json()) },
        { "consignee", DemoCatalogue::orderConsignee(call.user, state, detail) },
        { "paymentMethodDesc", detail["paymentMethodDesc"] }, { "payModeID", payModeID },
        // The invoice the fill order chose (the subsidy purchase's is its own fixed one).
        { "invoice", isSubsidy ? Json() : DemoOrderList::chosenInvoice(state, call.user) },
        // The delivery the fill order showed, for the order's detail.
        { "delivery",
            DemoCatalogue::orderDeliveryOf(detail,
                isSubsidy ? subsidy->value("shippingGroups", Json::object())
                          : DemoMember::choices(state, "delivery", call.user).value("groups", Json::object())) } });
    // An order paid at a store names the store its fill order chose, which the cashier then gives: the pay store,
    // or for one paid on pick-up the pick-up store its delivery picked, among the stores that road offered (the
    // subsidy purchase has stores of its own). Paying on pick-up without a picked store names no store at all.
    // The subsidy purchase picks up at stores of its own, which its delivery names.
    if (auto store = isSubsidy ? DemoSubsidy::pickUpStore(*subsidy) : Json(); store.is_object())
        orders.back()["delivery"]["tuloStore"]
            = DemoJson::text(store, "tradeName") + " " + DemoJson::text(store, "address");
    auto payStore = isSubsidy && payModeID == "storePick"
        ? std::optional<Json>(DemoSubsidy::pickUpStore(*subsidy))
        : DemoCatalogue::orderPayStore(call.user, state, payModeID,
            DemoMember::choices(state, "delivery", call.user).value("groups", Json::object()));
    if (!payStore || (payModeID == "storePick" && !payStore->is_object()))
        return DemoReply::failure("请选择自提门店");
    if (payStore->is_object())
        orders.back()["payStore"] = *payStore;
    // The store points converted on the fill order are spent with its order.
    if (!isSubsidy && !DemoMember::spendAppliedStorePoints(state, call.user, checkoutOf(call, state)))
        return DemoReply::failure("门店积分不足");
    if (isSubsidy)
        DemoSubsidy::ordered(call, state, orderId);
    if (!buyNow.empty())
        orders.back()["businessType"] = buyNow;
    // The phone's contract is the order's: its number, plan, area and first month's fee.
    if (buyNow == "11")
        orders.back()["contract"] = checkoutContractBean(checkoutOf(call, state));
    // An electronic card goes by SMS to that number: nothing ships, so the order has no parcel, address or
    // logistics, and once paid it is complete.
    if (!cardMobile.empty()) {
        auto& order = orders.back();
        order["cardMobile"] = cardMobile;
        order["isVirtual"] = true;
        order["delivery"] = { { "method", "短信发送" }, { "time", "付款后以短信发送" }, { "confirm", "N" } };
        order["consignee"]["mobile"] = cardMobile;
        order["consignee"]["address"] = "电子卡以短信发送至" + DemoMask::phone(cardMobile);
    }
    if (!referee.empty())
        orders.back()["refereeNo"] = referee;
    if (buyNow.empty())
        DemoCatalogue::cartRemoveOrderedLines(call.user, state, ordered);
    state.section("checkout").erase(call.user);
    DemoShownFigures::forget(state, call.user, checkoutFigureKey(isSubsidy));
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId } });
}

// Converts the member's store points to a red coupon on the fill order, one yuan a point: applied on the fill
// order until its order is submitted.
DemoReply checkoutConvertStorePoints(const DemoCall& call, DemoState& state)
{
    auto amount = checkoutDecimal(DemoJson::text(checkoutBody(call), "amount"));
    auto& record = checkoutOf(call, state);
    if (auto refusal = DemoMember::applyStorePoints(
            state, call.user, record, amount, checkoutStorePointsPerOrder, checkoutGoodsAmount(call, state)))
        return DemoReply::failure(*refusal);
    return checkoutOk();
}

void checkoutFlagRoute(DemoStore& store, const char* path, const char* flag, bool value)
{
    store.route("POST", std::string("/mobile") + path, DemoStore::Access::LoggedIn,
        [flag, value](const DemoCall& call, DemoState& state) {
            checkoutOf(call, state)[flag] = value;
            return checkoutOk();
        });
}

}

namespace DemoCatalogue {

Json orderConsignee(const std::string& user, DemoState& state, const Json& detail)
{
    auto address = detail.value("address", Json::object());
    auto mobile = DemoJson::text(address, "mobile");
    auto& book = state.section("addressBook")[user];
    if (book.is_object() && book.contains("checkout") && book["checkout"].is_object())
        mobile = DemoJson::text(book["checkout"], "mobile");
    // The region and the street apart too: the order's change page shows the one and changes the other.
    Json region = Json::object();
    for (const char* part : { "provinceName", "cityName", "districtName", "townName" })
        region[part] = DemoJson::text(address, part);
    return { { "name", DemoJson::text(address, "name") }, { "mobile", mobile }, { "address", addressLine(address) },
        { "region", region }, { "street", DemoJson::text(address, "address") } };
}

void checkoutBuyNow(
    const std::string& user, DemoState& state, const std::string& businessType, const Json& line, const Json& contract)
{
    auto& record = checkoutOf(user, state);
    record = Json { { "lines", Json::array({ line }) }, { "coupons", Json::array() }, { "buyNow", businessType } };
    if (contract.is_object())
        record["contract"] = contract;
}

Json checkoutLines(const std::string& user, DemoState& state)
{
    auto& record = state.section("checkout")[user];
    if (record.is_object() && record.contains("lines") && !record["lines"].empty())
        return record["lines"];
    return cartSelectedOrdinaryLines(user, state);
}

}

DEMO_STORE_ROUTES(checkout)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/order/checkout/moveToCheckout.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto lines = DemoCatalogue::cartSelectedOrdinaryLines(call.user, state);
            if (lines.empty())
                return DemoReply::failure("请选择要结算的商品");
            if (auto refusal = checkoutRefusal(lines, state, call.user))
                return DemoReply::failure(*refusal);
            auto& record = checkoutOf(call, state);
            record = Json { { "lines", lines }, { "coupons", Json::array() } };
            return checkoutOk();
        });
    store.route("POST", "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            if (auto refusal = checkoutTypeRefusal(call, state))
                return DemoReply::failure(*refusal);
            auto detail = checkoutDetail(call, state);
            DemoShownFigures::remember(
                state, call.user, "checkout", checkoutFigures(call, state, detail), checkoutChoices(call, state));
            return DemoReply::json(detail);
        });
    checkoutFlagRoute(store, "/order/checkout/virtualAccountPay.jsp", "balance", true);
    checkoutFlagRoute(store, "/order/checkout/cancelVirtualAccountPay.jsp", "balance", false);
    store.route("POST", "/mobile/order/checkout/sendAndCheckWqdSMS.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = checkoutBody(call);
            if (DemoJson::text(body, "opType") == "1")
                return checkoutOk();
            if (DemoJson::text(body, "verifyCode") != checkoutSetting("walletSmsCode"))
                return DemoReply::failure("验证码错误，请重新输入");
            checkoutOf(call, state)["walletCodeChecked"] = true;
            return checkoutOk();
        });
    store.route(
        "POST", "/mobile/order/checkout/applyWqd.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            auto& record = checkoutOf(call, state);
            if (DemoJson::text(checkoutBody(call), "opType") == "2") {
                record["wallet"] = false;
                return checkoutOk();
            }
            if (!record.value("walletCodeChecked", false))
                return DemoReply::failure("请先验证短信验证码");
            record["wallet"] = true;
            record.erase("walletCodeChecked");
            return checkoutOk();
        });
    store.route("POST", "/mobile/order/checkoutV2/applyTuloPoint.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            checkoutOf(call, state)["points"] = DemoJson::text(checkoutBody(call), "operationType") == "1";
            return checkoutOk();
        });
    store.route(
        "POST", "/mobile/order/checkout/checkRefereeNo.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState&) {
            auto number = DemoJson::text(checkoutBody(call), "refereeNo");
            if (number != checkoutSetting("refereeNo"))
                return DemoReply::failure("推荐人编号不存在");
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "refereeNo", number }, { "refereeInfo", checkoutSetting("refereeInfo") } });
        });
    store.route(
        "POST", "/mobile/order/checkoutV2/tuloBeansUseRule.jsp", Access::Anyone, [](const DemoCall&, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "useRules",
                    Json::array({ { { "content", "100闪星可抵扣1元，单笔订单最多抵扣订单金额的50%" } },
                        { { "content", "闪星抵扣部分不开具发票" } },
                        { { "content", "订单取消后，已使用的闪星退回账户" } } }) } });
        });
    store.route("POST", "/mobile/order/checkoutV2/availableCoupon.jsp", Access::LoggedIn, checkoutAvailableCoupons);
    store.route("POST", "/mobile/order/checkoutV2/applyCouponV2.jsp", Access::LoggedIn, checkoutApplyCoupon);
    store.route("POST", "/mobile/order/checkout/listCartCoupon.jsp", Access::LoggedIn, checkoutListRedTickets);
    store.route("POST", "/mobile/order/checkoutV2/pointConvert.jsp", Access::LoggedIn, checkoutConvertStorePoints);
    store.route("POST", "/mobile/order/checkout/applyCoupon.jsp", Access::LoggedIn, checkoutApplyRedTickets);
    store.route("POST", "/mobile/order/checkout/saveOperatorIdenInfo.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = checkoutBody(call);
            if (DemoJson::text(body, "idCardRealName").empty() || DemoJson::text(body, "idCardNumber").size() != 18)
                return DemoReply::failure("请填写正确的机主身份信息");
            // The owner's name and number are checked, never kept; the first month's fee is the contract's.
            auto& record = checkoutOf(call, state);
            if (DemoJson::text(record, "buyNow") != "11")
                return DemoReply::failure("结算商品已失效，请返回重新购买");
            auto way = DemoJson::text(body, "selectChargesWay");
            const auto& ways = checkoutChargesWays();
            if (std::none_of(ways.begin(), ways.end(),
                    [&way](const Json& each) { return DemoJson::text(each, "wayCode") == way; }))
                return DemoReply::failure("请选择入网当月资费");
            record["contract"]["chargesWay"] = way;
            return checkoutOk();
        });
    store.route("POST", "/mobile/order/checkout/submitOrder.jsp", Access::LoggedIn, checkoutSubmit);
}
