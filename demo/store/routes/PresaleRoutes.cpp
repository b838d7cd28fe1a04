// The demo store's presale order of the run: the presale laptop (P1006) at its current tier, booked with a deposit,
// delivered by the shop its goods page names at the store's one freight rule, with the address
// book's consignee, the presale delivery and invoice choices, the presale red coupons of the member's wallet and
// the member's balance. The amounts are recomputed in decimal on every read; "orderModifying" "N" starts the order
// afresh, "Y" keeps the choices. The submission checks the final-payment notice number and the pay password
// (demo/data/checkout/checkoutDemo.json, never logged) and adds the order to the run's orders. The pieces come
// from the presale's own allotment: the purchase check, the fill order and the submission refuse more than are left
// or than the member's five.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoCouponChooser.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/OrderListData.h"


#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* presaleSkuID = DemoPresale::skuID;
constexpr const char* presaleDepositEach = DemoPresale::depositEach;

Json presaleBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

Decimal presaleDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

// The user's presale order: the entry data and the choices applied.
Json& presaleOf(const DemoCall& call, DemoState& state)
{
    auto& record = state.section("presale")[call.user];
    if (!record.is_object())
        record = Json { { "redCoupons", Json::array() }, { "balance", false } };
    return record;
}

// The red coupons of the member's wallet a presale order takes.
std::vector<DemoCouponChooser::Offered> presaleRedTickets(const DemoCall& call, DemoState& state)
{
    return DemoCouponChooser::offered(state, call.user, DemoCouponChooser::OrderKind::Presale);
}

// What the red coupons are measured against: the deposit the order pays now.
Decimal presaleDepositOf(const Json& record)
{
    return presaleDecimal(presaleDepositEach)
        * Decimal::fromInteger(std::max(1LL, DemoJson::number(record, "buyCount", 1)));
}

// The delivery of the store's own group as the presale delivery screen saved it: express until a choice is saved.
void presaleDelivery(const DemoCall& call, DemoState& state, Json& detail)
{
    detail["shippingMethod"] = "Tulo Express";
    detail["shippingTime"] = "工作日、双休日与节假日均可送货";
    detail["isNeedConfirm"] = "N";
    detail["desc"] = "";
    auto saved = DemoMember::choices(state, "delivery", call.user).value("presaleGroups", Json::object());
    auto group = saved.is_object() ? saved.value("G1", Json()) : Json();
    if (!group.is_object())
        return;
    detail["isNeedConfirm"] = DemoJson::text(group, "callconfirm") == "Y" ? "Y" : "N";
    detail["desc"] = DemoJson::text(group, "comments");
    if (DemoJson::text(group, "shippingMethod") != "Tulo Picking Up")
        return;
    detail["shippingMethod"] = "Tulo Picking Up";
    // The pick-up store the delivery screen chose, whichever of its stores that is.
    if (auto store = DemoCatalogue::pickUpStore(DemoJson::text(group, "tuloStore")); store.is_object())
        detail["tuloStoreInfo"] = store;
}

// The joint invoice of the order, or what the presale invoice screen saved.
Json presaleInvoice(const DemoCall& call, DemoState& state)
{
    auto saved = DemoMember::choices(state, "invoice", call.user).value("presale", Json());
    auto type = DemoJson::text(saved, "invoiceType");
    if (type == "2")
        return { { "selectedInvoiceType", 2 } };
    Json invoice { { "selectedInvoiceType", 0 }, { "isOnlyShopInvoice", "N" },
        { "invoice",
            { { "invoiceTypeDesc", "普通发票" }, { "headTypeDesc", "个人" },
                { "head",
                    DemoJson::text(saved, "invoiceHead").empty() ? std::string("个人")
                                                                 : DemoJson::text(saved, "invoiceHead") },
                { "elecMobile", DemoJson::text(saved, "elecMobile") } } },
        { "invoiceClassArray",
            Json::array({ { { "invoiceClassName", "电脑办公" },
                              { "currentContextType", { { "contextTypeId", "1" }, { "contextTypeName", "明细" } } } },
                { { "invoiceClassName", "配件" },
                    { "currentContextType", { { "contextTypeId", "2" }, { "contextTypeName", "办公用品" } } } } }) } };
    return invoice;
}

Json presaleDetail(const DemoCall& call, DemoState& state)
{
    auto& record = presaleOf(call, state);
    auto count = std::max(1LL, DemoJson::number(record, "buyCount", 1));
    const auto* goods = DemoCatalogue::cartGoodsOfSku(presaleSkuID);
    auto name = goods ? DemoJson::text(*goods, "skuName") : std::string("新款笔记本电脑 预售");
    auto deposit = presaleDecimal(presaleDepositEach) * Decimal::fromInteger(count);
    // The price of the tier in force, which the order keeps once booked.
    auto presalePrice = DemoPresale::priceAt(DemoPresale::bookings(state));
    // One group, the shop the goods page names, whose freight is the store's one rule over the goods sold.
    auto freight = DemoCatalogue::freightOf(presaleDecimal(presalePrice) * Decimal::fromInteger(count));
    Json goodsEntry { { "skuID", presaleSkuID }, { "skuName", name }, { "goodsCount", count },
        { "skuThumbImgUrl", DemoCatalogue::pictureOf(goods ? *goods : Json::object()) }, { "prePrice", presalePrice } };
    const auto* shop = goods ? DemoCatalogue::shopSelling(*goods) : nullptr;
    Json group { { "isTulo", shop ? "N" : "Y" }, { "totalCount", count },
        { "shippingInfo",
            { { "shippingMethodName", shop ? "商家配送" : "途洛快递" },
                { "shippingFreight", DemoCatalogue::moneyText(freight) } } } };
    if (shop)
        group["shopInfo"] = { { "bbcShopName", shop->name } };
    Json shops = Json::array({ group });

    // Deductions, in order, never beyond what is left to pay.
    auto left = deposit + freight;
    auto deduct = [&left](const Decimal& wanted) {
        auto taken = wanted > left ? left : wanted;
        left = left - taken;
        return taken;
    };
    auto tickets = presaleRedTickets(call, state);
    auto usableCount = DemoCouponChooser::usableCount(tickets, DemoCouponChooser::wholeOrder(deposit));
    long long usedCount = 0;
    for (const auto& ticket : tickets) {
        const auto& chosen = record["redCoupons"];
        usedCount += std::count(chosen.begin(), chosen.end(), ticket.coupon["ticketID"]);
    }
    auto red
        = deduct(DemoCouponChooser::amountOf(tickets, record["redCoupons"], DemoCouponChooser::wholeOrder(deposit)));
    bool usesBalance = record.value("balance", false);
    // The member's one balance; the app names the amount it applies, never more than the member holds.
    auto balanceAvailable = DemoMember::balance(state, call.user);
    auto wanted = presaleDecimal(DemoJson::text(record, "balanceWanted"));
    auto balance = deduct(!usesBalance                     ? Decimal::zero()
            : wanted.isZero() || wanted > balanceAvailable ? balanceAvailable
                                                           : wanted);

    auto address = DemoMember::checkoutConsignee(state, call.user);
    Json detail { { "isSuccess", "Y" }, { "shopGoodsList", Json::array({ goodsEntry }) }, { "shopCartInfoList", shops },
        { "orderProdCount", count }, { "deposit", DemoCatalogue::moneyText(deposit) },
        { "orderAmount", DemoCatalogue::moneyText(deposit) }, { "invoiceUnionInfo", presaleInvoice(call, state) },
        { "paymentMethodDesc", "在线支付" }, { "freight", DemoCatalogue::moneyText(freight) },
        { "promDiscount", "0.00" }, { "useRedTicketPrice", DemoCatalogue::moneyText(red) },
        { "useRedTicketCount", usedCount }, { "availableRedTicketCount", usableCount },
        { "payBalance", DemoCatalogue::moneyText(balance) }, { "payAmount", DemoCatalogue::moneyText(left) },
        { "showPresellRedCouponButton", "Y" }, { "showPresellVirtualAccountBotton", "Y" },
        { "balance", DemoCatalogue::moneyText(balanceAvailable) }, { "isBalanceAvailable", "Y" },
        { "unAvailableReason", "" }, { "virtualAccountStatus", DemoMember::payPasswordStatus(state, call.user) },
        { "isNeedPayPassword", usesBalance || usedCount > 0 ? "Y" : "N" },
        { "hasAddress", address.is_object() ? "Y" : "N" } };
    if (address.is_object())
        detail["address"] = address;
    presaleDelivery(call, state, detail);
    return detail;
}

// What the presale fill order shows of its detail, which its submission must charge.
DemoShownFigures::Figures presaleFigures(const DemoCall& call, DemoState& state, const Json& detail)
{
    auto& record = presaleOf(call, state);
    return DemoShownFigures::ofCheckoutDetail(detail,
        DemoCouponChooser::namesOf(presaleRedTickets(call, state), record["redCoupons"],
            DemoCouponChooser::wholeOrder(presaleDecimal(DemoJson::text(detail, "deposit")))));
}

DemoReply presaleOk() { return DemoReply::json({ { "isSuccess", "Y" } }); }

DemoReply presalePurchase(const DemoCall& call, DemoState& state)
{
    auto body = presaleBody(call);
    if (DemoJson::text(body, "skuID") != presaleSkuID)
        return DemoReply::failure("该商品暂不支持预定");
    auto count = DemoJson::piecesAsked(body, "buyCount");
    if (!count)
        return DemoReply::failure("购买数量有误");
    if (auto refusal = DemoPresale::bookingRefusal(call, state, *count))
        return DemoReply::failure(*refusal);
    auto& record = presaleOf(call, state);
    if (DemoJson::text(body, "orderModifying") != "Y")
        record = Json { { "redCoupons", Json::array() }, { "balance", false } };
    record["buyCount"] = std::to_string(*count);
    auto detail = presaleDetail(call, state);
    DemoShownFigures::remember(state, call.user, "presale", presaleFigures(call, state, detail), record);
    return DemoReply::json(detail);
}

DemoReply presaleListRedTickets(const DemoCall& call, DemoState& state)
{
    auto& record = presaleOf(call, state);
    return DemoReply::json(DemoCouponChooser::redTicketReply(
        presaleRedTickets(call, state), record["redCoupons"], DemoCouponChooser::wholeOrder(presaleDepositOf(record))));
}

DemoReply presaleApplyRedTickets(const DemoCall& call, DemoState& state)
{
    auto& record = presaleOf(call, state);
    return DemoCouponChooser::applyRedTickets(presaleRedTickets(call, state), record["redCoupons"], presaleBody(call),
        DemoCouponChooser::wholeOrder(presaleDepositOf(record)));
}

DemoReply presaleSubmit(const DemoCall& call, DemoState& state)
{
    auto body = presaleBody(call);
    auto& record = presaleOf(call, state);
    if (!record.contains("buyCount"))
        return DemoReply::failure("预定信息已失效，请重新预定");
    auto mobile = DemoJson::text(body, "mobileNum");
    if (mobile.size() != 11 || mobile[0] != '1'
        || !std::all_of(mobile.begin(), mobile.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return DemoReply::failure("请输入正确的手机号");
    auto detail = presaleDetail(call, state);
    if (!detail.contains("address"))
        return DemoReply::failure("请填写收货人信息");
    // Other members' bookings made while the fill order was open may have taken the last pieces.
    if (auto refusal
        = DemoPresale::bookingRefusal(call, state, std::max(1LL, DemoJson::integer(detail, "orderProdCount", 1LL))))
        return DemoReply::failure(*refusal);
    if (DemoJson::text(detail, "isNeedPayPassword") == "Y") {
        auto sent = DemoJson::text(body, "payPassword");
        auto password = DemoCrypto::desOpen(sent, DemoCrypto::key("keyOf3DES"));
        if (sent.empty() || !password
            || !DemoMember::payPasswordHolds(state, call.user, *password, DemoMember::storePayPassword()))
            return DemoReply::failure("支付密码错误", "E001");
    }
    if (auto refusal
        = DemoShownFigures::refusal(state, call.user, "presale", presaleFigures(call, state, detail), record))
        return DemoReply::failure(*refusal, DemoShownFigures::changedCode);
    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        orders = Json::array();
    // Order numbers are the store's, one sequence for every order of the run.
    auto orderId = DemoOrderList::nextOrderId(state);
    // What the fill order took from the balance leaves the member's funds with the order.
    if (!DemoMember::spend(state, call.user, presaleDecimal(DemoJson::text(detail, "payBalance")), 0, orderId))
        return DemoReply::failure("账户余额不足");
    const auto& address = detail["address"];
    std::string line;
    for (const char* part : { "provinceName", "cityName", "districtName", "townName", "address" })
        line += DemoJson::text(address, part);
    // A presale order is the goods at the presale price: the deposit paid now, the balance later.
    auto count = std::max(1LL, DemoJson::integer(detail, "orderProdCount", 1LL));
    auto price = presaleDecimal(DemoJson::text(detail["shopGoodsList"][0], "prePrice"));
    auto deposit = presaleDecimal(DemoJson::text(detail, "deposit"));
    auto balanceDue = price * Decimal::fromInteger(count) - deposit;
    auto goods = detail["shopGoodsList"];
    for (auto& line : goods)
        line["salePrice"] = line.value("prePrice", Json());
    // The red coupons the order took leave the wallet's unused list; they and the balance's part come back should the
    // order be given up.
    DemoMember::Taken taken { .balance = presaleDecimal(DemoJson::text(detail, "payBalance")),
        .coupons = DemoMember::useCoupons(state, call.user, record["redCoupons"]) };
    Json order { { "took", taken.record() }, { "orderId", orderId }, { "orderAmount", detail["orderAmount"] },
        { "payAmount", detail["payAmount"] }, { "freight", detail["freight"] }, { "payBalance", detail["payBalance"] },
        { "ordertype", "5" }, { "presellId", DemoPresale::presellId },
        { "depositAmount", DemoCatalogue::moneyText(deposit) },
        { "balanceAmount", DemoCatalogue::moneyText(balanceDue) },
        { "presaleTotal", DemoCatalogue::moneyText(price * Decimal::fromInteger(count)) },
        { "deadline", DemoOrderList::payDeadline() }, { "isPaid", false }, { "goods", goods }, { "address", address },
        { "consignee",
            { { "name", DemoJson::text(address, "name") }, { "mobile", DemoJson::text(address, "mobile") },
                { "address", line } } },
        { "paymentMethodDesc", detail["paymentMethodDesc"] }, { "presaleNoticeMobile", mobile },
        // The delivery its fill order showed, which its detail shows.
        { "delivery",
            { { "confirm", DemoJson::text(detail, "isNeedConfirm") == "Y" ? "Y" : "N" },
                { "method", DemoJson::text(detail, "shippingMethod") == "Tulo Picking Up" ? "门店自提" : "快递配送" },
                { "time", DemoJson::text(detail, "shippingTime") } } } };
    DemoPresale::bookWindow(order, state);
    // The balance took the whole deposit: nothing is left to pay until the balance's time.
    if (presaleDecimal(DemoJson::text(detail, "payAmount")).isZero())
        DemoPresale::takeDeposit(order, "0");
    orders.push_back(std::move(order));
    state.section("presale").erase(call.user);
    DemoShownFigures::forget(state, call.user, "presale");
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId } });
}

void presaleBalanceRoute(DemoStore& store, const char* path, bool value)
{
    store.route("POST", std::string("/mobile/presell/checkout/") + path, DemoStore::Access::LoggedIn,
        [value](const DemoCall& call, DemoState& state) {
            auto& record = presaleOf(call, state);
            record["balance"] = value;
            if (value)
                record["balanceWanted"] = DemoJson::text(presaleBody(call), "vPayAmount");
            return presaleOk();
        });
}

}

DEMO_STORE_ROUTES(presale)
{
    using Access = DemoStore::Access;
    store.route(
        "POST", "/mobile/presell/cart/presellCheck.jsp", Access::Anyone, [](const DemoCall& call, DemoState& state) {
            // The goods page's check names the presale's goods and the presale itself.
            auto body = presaleBody(call);
            if (DemoJson::text(body, "skuID") != DemoPresale::skuID
                || DemoJson::text(body, "preSellItemId") != DemoPresale::presellId)
                return DemoReply::failure("该商品不在预售中");
            auto count = DemoJson::piecesAsked(body, "buyCount");
            if (!count)
                return DemoReply::failure("购买数量有误");
            if (auto refusal = DemoPresale::bookingRefusal(call, state, *count))
                return DemoReply::failure(*refusal);
            return presaleOk();
        });
    store.route("POST", "/mobile/presell/cart/presellPurchase.jsp", Access::LoggedIn, presalePurchase);
    // The presale checkout offers the consignees of the ordinary one.
    if (auto addresses = store.routeHandler("POST", "/mobile/order/checkout/addressList.jsp"))
        store.route("POST", "/mobile/presell/checkout/addressList.jsp", Access::LoggedIn, addresses);
    presaleBalanceRoute(store, "virtualAccountPay.jsp", true);
    presaleBalanceRoute(store, "cancelVirtualAccountPay.jsp", false);
    store.route("POST", "/mobile/presell/checkout/listCartCoupon.jsp", Access::LoggedIn, presaleListRedTickets);
    store.route("POST", "/mobile/presell/checkout/applyCoupon.jsp", Access::LoggedIn, presaleApplyRedTickets);
    store.route("POST", "/mobile/presell/checkout/submitOrder.jsp", Access::LoggedIn, presaleSubmit);
}

namespace {

void presaleOpenWindow(Json& record, long long opensAt)
{
    record["balanceOpensAt"] = opensAt;
    record["balanceClosesAt"] = opensAt + DemoPresale::balanceSeconds;
}

}

namespace DemoPresale {

long long bookingEndsAt(DemoState& state)
{
    auto& booking = state.section("presaleBooking");
    if (!booking.contains("endsAt"))
        booking["endsAt"] = static_cast<long long>(std::floor(DemoClock::now())) + bookingSeconds;
    return DemoJson::integer(booking, "endsAt", 0LL);
}

void bookWindow(Json& record, DemoState& state) { presaleOpenWindow(record, bookingEndsAt(state)); }

void placeWindow(Json& record, long long placedAt) { presaleOpenWindow(record, placedAt + bookingSeconds); }

Balance balanceOf(const Json& record)
{
    auto now = static_cast<long long>(std::floor(DemoClock::now()));
    if (now < DemoJson::integer(record, "balanceOpensAt", 0LL))
        return Balance::NotOpen;
    return now < DemoJson::integer(record, "balanceClosesAt", 0LL) ? Balance::Open : Balance::Closed;
}

long long balanceRemaining(const Json& record)
{
    auto now = static_cast<long long>(std::floor(DemoClock::now()));
    return std::max(0LL, DemoJson::integer(record, "balanceClosesAt", 0LL) - now);
}

std::string balanceTip(const Json& record)
{
    auto written = [&](const char* key) {
        return DemoClock::minuteTime(static_cast<double>(DemoJson::integer(record, key, 0LL)));
    };
    switch (balanceOf(record)) {
    case Balance::NotOpen:
        return "定金已付，尾款支付时间：" + written("balanceOpensAt") + " 至 " + written("balanceClosesAt");
    case Balance::Open:
        return "请在" + written("balanceClosesAt") + "前支付尾款，逾期视为放弃购买";
    case Balance::Closed:
        break;
    }
    return "尾款未在" + written("balanceClosesAt") + "前付清，视为放弃购买，订单已取消，定金已退回";
}

std::optional<std::string> balanceRefusal(const Json& order)
{
    if (DemoJson::text(order, "ordertype") != "5" || !order.value("isDepositPaid", false))
        return std::nullopt;
    switch (balanceOf(order)) {
    case Balance::NotOpen:
        return "尾款支付尚未开始，" + balanceTip(order).substr(std::string("定金已付，").size());
    case Balance::Closed:
        return balanceTip(order);
    case Balance::Open:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> balanceRefusal(DemoState& state, const std::string& user, const std::string& orderId)
{
    const auto& everyone = state.section("orders");
    auto mine = everyone.find(user);
    if (mine == everyone.end() || !mine->is_array())
        return std::nullopt;
    for (const auto& order : *mine) {
        if (DemoJson::string(order, "orderId") == orderId)
            return balanceRefusal(order);
    }
    return std::nullopt;
}

bool takeDeposit(Json& order, const std::string& chargedOnline)
{
    if (DemoJson::text(order, "ordertype") != "5" || order.value("isDepositPaid", false))
        return false;
    // The presale fill order takes only the member's balance besides the online payment.
    auto total = presaleDecimal(chargedOnline) + presaleDecimal(DemoJson::text(order, "payBalance"));
    order["isDepositPaid"] = true;
    order["depositPaidAt"] = static_cast<long long>(std::floor(DemoClock::now()));
    order["depositPaidOnline"] = DemoCatalogue::moneyText(presaleDecimal(chargedOnline));
    order["depositPaidTotal"] = DemoCatalogue::moneyText(total);
    order["payAmount"] = DemoJson::text(order, "balanceAmount");
    order["isPaid"] = false;
    return true;
}

std::string shownDeposit(const Json& order)
{
    if (order.value("isDepositPaid", false)) {
        auto paid = DemoJson::text(order, "depositPaidTotal");
        if (!paid.empty())
            return paid;
    }
    return DemoJson::text(order, "depositAmount");
}

long long bookings(DemoState& state) { return earlierBookings + bookedMembers(state); }

std::string priceAt(long long bookings)
{
    std::string inForce = tiers[0].price;
    for (const auto& tier : tiers)
        if (bookings >= tier.personNum)
            inForce = tier.price;
    return inForce;
}

Json priceSteps(long long bookings)
{
    auto inForce = priceAt(bookings);
    Json steps = Json::array();
    for (const auto& tier : tiers)
        steps.push_back({ { "personNum", tier.personNum }, { "prePrice", tier.price },
            { "isCurrent", inForce == tier.price ? "Y" : "N" } });
    return steps;
}

long long piecesLeft(DemoState& state)
{
    return std::max(0LL, allotment - DemoActivitySales::takenOf(state, presellId));
}

std::optional<std::string> bookingRefusal(const DemoCall& call, DemoState& state, long long count)
{
    if (static_cast<long long>(std::floor(DemoClock::now())) >= bookingEndsAt(state))
        return std::string("预售已结束");
    auto refusal = DemoActivitySales::refusal(
        piecesLeft(state), count, personLimit, DemoActivitySales::heldBy(call, state, presellId));
    // The presale states its limit in its own words.
    if (refusal && refusal->starts_with("每人限购"))
        return "预售商品" + *refusal;
    return refusal;
}

long long bookedMembers(DemoState& state)
{
    // Copied first: whether an order is cancelled is read through the order lists, which may bring the records up to
    // date. A booking given up (its balance unpaid when its time closed, its deposit returned) books nothing.
    std::vector<std::pair<std::string, std::vector<std::string>>> depositsPaid;
    for (const auto& [user, orders] : state.section("orders").items()) {
        if (!orders.is_array())
            continue;
        std::vector<std::string> orderIds;
        for (const auto& order : orders)
            if (DemoJson::text(order, "ordertype") == "5" && order.value("isDepositPaid", false))
                orderIds.push_back(DemoJson::string(order, "orderId"));
        if (!orderIds.empty())
            depositsPaid.emplace_back(user, std::move(orderIds));
    }
    long long members = 0;
    for (const auto& [user, orderIds] : depositsPaid) {
        DemoCall owner;
        owner.user = user;
        members += std::any_of(orderIds.begin(), orderIds.end(),
            [&](const std::string& orderId) { return !DemoOrderList::isCancelled(owner, state, orderId); });
    }
    return members;
}

}

// A presale order kept before its deposit and its balance were paid apart has no balance window, and the payment that
// took its deposit was kept as the whole order's. It gets the window its placing gives, and a deposit paid is noted
// as taken, so that the order asks its balance rather than passing for paid.
DEMO_STATE_MIGRATION(presaleBalance, 1)
{
    auto& sections = state.keptSections();
    auto orders = sections.find("orders");
    if (orders == sections.end() || !orders->second.is_object())
        return;
    auto payKits = sections.find("payKits");
    auto kept = [&](const char* key) -> Json* {
        if (payKits == sections.end() || !payKits->second.is_object())
            return nullptr;
        auto found = payKits->second.find(key);
        return found != payKits->second.end() && found->is_object() ? &*found : nullptr;
    };
    for (auto& [user, list] : orders->second.items()) {
        if (!list.is_array())
            continue;
        for (auto& order : list) {
            if (!order.is_object() || DemoJson::text(order, "ordertype") != "5" || order.contains("balanceOpensAt"))
                continue;
            auto orderId = DemoJson::string(order, "orderId");
            auto placedAt
                = DemoJson::integer(order, "deadline", DemoOrderList::payDeadline()) - DemoOrderList::paySeconds;
            DemoPresale::placeWindow(order, placedAt);
            auto* paid = kept("paid");
            bool isPaidByProvider = paid && paid->value(orderId, false);
            if (!order.value("isPaid", false) && !isPaidByProvider)
                continue;
            auto* amounts = kept("paidAmount");
            auto charged = !isPaidByProvider            ? std::string("0")
                : amounts && amounts->contains(orderId) ? DemoJson::string(*amounts, orderId.c_str())
                                                        : DemoJson::string(order, "payAmount");
            DemoPresale::takeDeposit(order, charged);
            if (!isPaidByProvider)
                continue;
            for (const auto* key : { "paid", "paidAt", "paidAmount", "channel", "weixinCharge" }) {
                if (auto* marks = kept(key))
                    marks->erase(orderId);
            }
        }
    }
}
