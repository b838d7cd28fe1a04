// The demo store's order list: a page of the user's orders by tab, with the buttons each state offers, and the
// actions on them (cancel, confirm receipt, delete into the recycle bin, buy again), plus the other-orders menu.
// Each user starts with a fixed set of orders; the run's own orders from checkout join at the top, unpaid with an
// hour to pay. States change only through these actions and the app's clock: an order paid through the fake provider
// (or by the balance in full) is paid, leaves the warehouse and is delivered as the clock moves on (`shippingSteps`);
// one still unpaid at its deadline is cancelled.
// The older list shows the same orders in its own format, with a few orders of its own (a three-package order, the
// prepaid-card orders); the recycle bin holds the orders deleted this run and two of its own.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoGifts.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoOverseas.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Saturating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <cmath>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The time an unpaid order has to be paid, in seconds.
constexpr long long orderListPaySeconds = DemoOrderList::paySeconds;

// Paid is never stored: a record stored as shipped with the moment it was paid ("paidAt") is paid until its goods
// leave the warehouse on the app's clock. Nor are the states of a presale record whose deposit is paid, stored
// unpaid: it waits for its balance, which is due while its balance window is open on the app's clock, with nothing
// to pay before the window opens or after it closed.
enum class OrderListState { Unpaid, Shipped, Completed, Cancelled, Paid, DepositPaid, BalanceDue };

constexpr const char* orderListStateNames[]
    = { "unpaid", "shipped", "completed", "cancelled", "paid", "depositPaid", "balanceDue" };
constexpr const char* orderListStatusTexts[]
    = { "待支付", "已出库", "已完成", "已取消", "已支付", "定金已支付", "待付尾款" };

long long orderListNow() { return static_cast<long long>(std::floor(Clock::now())); }

// The mark of an order paid offline by the way its fill order chose to pay it, as the app reads it: "1" a transfer at
// a bank counter, "2" a post-office remittance; "" for any other way.
std::string orderListOfflinePayType(const std::string& payModeID)
{
    return payModeID == "companyTransfer" ? "1" : payModeID == "mailRemittance" ? "2" : "";
}

// Whether an order waiting for its payment is past its deadline. One paid at a store, or whose offline transfer the
// member reported (the store's staff match it by hand), has no time to pay in; a record without a deadline has none
// either.
bool orderListHasLapsed(const Json& record)
{
    if (record.value("isPaidAtStore", false) || record.contains("offlineReport"))
        return false;
    auto deadline = DemoJson::integer(record, "deadline", 0LL);
    return deadline > 0 && orderListNow() >= deadline;
}

OrderListState orderListStateOf(const Json& record)
{
    auto name = record.value("state", "");
    for (size_t index = 0; index < std::size(orderListStateNames); ++index) {
        if (name != orderListStateNames[index])
            continue;
        auto state = static_cast<OrderListState>(index);
        auto paidAt = record.find("paidAt");
        if (state == OrderListState::Shipped && paidAt != record.end() && paidAt->is_number_integer()
            && orderListNow() < saturatingAdd(JsonNumber::integerOr(*paidAt, 0LL), DemoOrderList::shippedAfterSeconds))
            return OrderListState::Paid;
        if (state == OrderListState::Unpaid && record.value("isDepositPaid", false)
            && record.value("ordertype", "") == "5") {
            switch (DemoPresale::balanceOf(record)) {
            case DemoPresale::Balance::NotOpen:
                return OrderListState::DepositPaid;
            case DemoPresale::Balance::Open:
                return OrderListState::BalanceDue;
            case DemoPresale::Balance::Closed:
                // Its balance unpaid when its time closed, the purchase is given up: cancelled, its deposit back.
                return OrderListState::Cancelled;
            }
        }
        // Unpaid when its time to pay ran out, it was cancelled then, as its cashier said it would be.
        if (state == OrderListState::Unpaid && orderListHasLapsed(record))
            return OrderListState::Cancelled;
        return state;
    }
    return OrderListState::Unpaid;
}

// Whether a payment made at `paidAt` (seconds since 1970) came while the unpaid record still waited for it: a
// presale's balance before its balance time closed, any other before its deadline.
bool orderListPaidInTime(const Json& record, long long paidAt)
{
    if (record.value("isDepositPaid", false) && record.value("ordertype", "") == "5")
        return paidAt < DemoJson::integer(record, "balanceClosesAt", 0LL);
    if (record.value("isPaidAtStore", false) || record.contains("offlineReport"))
        return true;
    auto deadline = DemoJson::integer(record, "deadline", 0LL);
    return deadline <= 0 || paidAt < deadline;
}

std::string orderListStatusText(OrderListState state) { return orderListStatusTexts[static_cast<size_t>(state)]; }

// The store's clock as its replies write it, in Beijing time.
std::string orderListServerTime() { return DemoClock::fullTimeNow(); }

Json orderListButton(const char* code)
{
    struct Label {
        const char* code;
        const char* name;
    };
    static constexpr Label labels[] = { { "btn_pay", "立即支付" }, { "btn_dpay", "支付定金" },
        { "btn_fpay", "支付尾款" }, { "btn_cel", "取消订单" }, { "btn_cfm", "确认收货" }, { "btn_track", "查看物流" },
        { "btn_ars", "评价得闪星" }, { "btn_buyaga", "再次购买" }, { "btn_del", "删除订单" },
        { "btn_act", "立即激活" }, { "btn_return", "申请售后" } };
    std::string name;
    for (auto& label : labels) {
        if (std::string_view(label.code) == code)
            name = label.name;
    }
    return { { "buttonName", name }, { "buttonCode", code }, { "buttonUrl", "" }, { "buttonType", "" } };
}

// A virtual order (a voucher) has nothing to ship, receive or review: paid, it is complete.
Json orderListButtons(OrderListState state, bool isPresale, bool isVirtual = false)
{
    Json buttons = Json::array();
    auto add = [&](std::initializer_list<const char*> codes) {
        for (auto* code : codes)
            buttons.push_back(orderListButton(code));
    };
    switch (state) {
    case OrderListState::Unpaid:
        add({ isPresale ? "btn_dpay" : "btn_pay", "btn_cel" });
        break;
    case OrderListState::Paid:
        add({ "btn_track" });
        break;
    case OrderListState::DepositPaid:
        break;
    case OrderListState::BalanceDue:
        add({ "btn_fpay" });
        break;
    case OrderListState::Shipped:
        add({ "btn_cfm", "btn_track" });
        break;
    case OrderListState::Completed:
        if (isVirtual)
            add({ "btn_del" });
        else
            add({ "btn_ars", "btn_buyaga", "btn_del" });
        break;
    case OrderListState::Cancelled:
        add({ "btn_buyaga", "btn_del" });
        break;
    }
    return buttons;
}

// A goods line of the catalogue's goods at its position, with the count.
Json orderListGoods(size_t position, long long quantity)
{
    const auto& goods = DemoCatalogue::cartGoods();
    const auto& item = goods.at(position % goods.size());
    return { { "proddetailurl", "" }, { "itemType", 1 }, { "prodName", item.value("skuName", "") },
        { "productid", item.value("goodsNo", "") }, { "skuid", item.value("skuID", "") },
        { "imageurl", DemoCatalogue::pictureOf(item) }, { "quantity", quantity },
        { "salePrice", item.value("price", "0.00") }, { "isShowCardNoContractInfo", "N" } };
}

Json orderListGift(size_t position)
{
    auto gift = orderListGoods(position, 1);
    gift["itemType"] = 2;
    gift["salePrice"] = "0.00";
    return gift;
}

// What goods lines come to at their prices, an extended warranty bought with a line included, as money text.
std::string orderListGoodsTotal(const Json& products)
{
    auto total = Decimal::zero();
    for (const auto& product : products) {
        total = total
            + Decimal::fromString(DemoJson::text(product, "salePrice"))
                * Decimal::fromInteger(std::max(1LL, DemoJson::integer(product, "quantity", 1LL)));
        for (const auto& warranty : product.value("extendedWarranty", Json::array()))
            total = total + Decimal::fromString(DemoJson::text(warranty, "subtotal"));
    }
    return DemoCatalogue::moneyText(total);
}

// The store's own unpaid overseas order: its goods (the catalogue's goods at position 5, one piece) and its import tax
// by the rule every overseas order is taxed by, and what the two come to (there is no freight from the bonded
// warehouse).
constexpr const char* orderListOverseasSeed = "5100000108";
std::pair<std::string, std::string> orderListOverseasSeedFigures()
{
    const auto& goods = DemoCatalogue::cartGoods().at(5);
    auto price = Decimal::fromString(DemoJson::text(goods, "price"));
    auto tax = DemoOverseas::tariffOf(price, Decimal::fromString(DemoJson::text(goods, "appliedRate")));
    return { DemoCatalogue::moneyText(tax), DemoCatalogue::moneyText(price + tax) };
}

// A file of an earlier run taxed that order at a flat 30.00 (268.00 in all): while it waits unpaid, it and its cashier
// entry take the rule's figures, which is what its payment will then charge. A paid one keeps what it was paid.
// A step of the migration of an earlier run's file.
void orderListMendOverseasSeed(Json& list, Json& placed, bool isPaid)
{
    auto [tax, total] = orderListOverseasSeedFigures();
    for (auto& record : list) {
        if (DemoOrderList::seedOf(DemoJson::text(record, "orderId")) != orderListOverseasSeed
            || DemoJson::text(record, "tax") != "30.00" || DemoJson::text(record, "state") != "unpaid" || isPaid)
            continue;
        record["tax"] = tax;
        record["orderTotalAmount"] = total;
        record["restAmmount"] = total;
        if (!placed.is_array())
            continue;
        for (auto& order : placed) {
            if (DemoOrderList::seedOf(DemoJson::text(order, "orderId")) == orderListOverseasSeed
                && DemoJson::text(order, "payAmount") == "268.00") {
                order["orderAmount"] = total;
                order["payAmount"] = total;
            }
        }
    }
}

// The time the store's own orders were placed: two days before today on the app's clock, at ten (seconds since 1970).
long long orderListSeedPlacedAt() { return static_cast<long long>(std::floor(DemoClock::dayStart(-2))) + 10 * 3600; }

// That time as the orders write it.
std::string orderListSeedTime() { return DemoClock::fullTime(static_cast<double>(orderListSeedPlacedAt())); }

// When the store's own paid orders were paid: ten minutes after they were placed (seconds since 1970).
long long orderListSeedPaidAt() { return orderListSeedPlacedAt() + 600; }

// An unpaid order of the store's own waits for its payment as a run's order does: its submission time is when its
// time to pay began, which its deadline ends, so that its list, detail, chat card and cashier tell one story.
void orderListAwaitPayment(Json& record, long long deadline)
{
    record["deadline"] = deadline;
    record["submitTime"] = DemoClock::fullTime(static_cast<double>(deadline - DemoOrderList::paySecondsOf(record)));
}

Json* orderListFind(Json& orders, const std::string& orderId);
// Whether the record is the order of that number, as its `value("orderId", "")` reads, without copying the number out:
// a list is searched for each order of another.
bool orderListIsOrder(const Json& record, const std::string& orderId)
{
    auto found = record.find("orderId");
    return found == record.end() ? orderId.empty() : found->get_ref<const std::string&>() == orderId;
}

// The store's own unpaid pick-up order is collected at the store its detail names.
constexpr const char* orderListPickUpSeed = "5100000101";
Json orderListPickUpSeedDelivery()
{
    return { { "method", "门店自提" }, { "tuloStore", DemoOrderList::pickUpStoreAddress } };
}

// A list kept before that order's record said it is picked up went its way by courier while its detail named the
// store: it goes by the store, as its detail says.
// A step of the migration of an earlier run's file.
void orderListMendPickUpSeed(Json& list)
{
    if (!list.is_array())
        return;
    for (auto& record : list)
        if (DemoOrderList::seedOf(DemoJson::text(record, "orderId")) == orderListPickUpSeed
            && !record.contains("delivery"))
            record["delivery"] = orderListPickUpSeedDelivery();
}

// The moment the store's own unpaid orders were placed: when the member's orders were first shown, their time to pay
// beginning then.
long long orderListUnpaidSeedPlacedAt() { return orderListNow(); }

const std::set<std::string>& orderListSeedIds();

// A list kept before the store's own unpaid orders were dated by their deadline said they were placed days before
// their time to pay began: each still unpaid is dated by its deadline (never later than now).
// A step of the migration of an earlier run's file.
void orderListDateUnpaidSeeds(Json& list)
{
    if (!list.is_array())
        return;
    for (auto& record : list) {
        auto deadline = DemoJson::integer(record, "deadline", 0LL);
        if (record.value("state", "") != "unpaid" || deadline <= 0
            || !orderListSeedIds().contains(DemoOrderList::seedOf(DemoJson::text(record, "orderId"))))
            continue;
        auto placedAt = std::min(deadline - DemoOrderList::paySecondsOf(record), orderListNow());
        record["submitTime"] = DemoClock::fullTime(static_cast<double>(placedAt));
    }
}

// An order record as the store keeps it: the reply's fields, the state, for an unpaid order its deadline and for a
// paid one when it was paid.
Json orderListRecord(const std::string& orderId, OrderListState state, Json products, const std::string& amount)
{
    Json record { { "orderId", orderId }, { "state", orderListStateNames[static_cast<size_t>(state)] },
        { "ordertype", "1" }, { "isShip", "N" }, { "shopid", "" }, { "shopName", "" },
        { "submitTime", orderListSeedTime() }, { "orderTotalAmount", amount }, { "restAmmount", amount },
        { "orderPayType", "在线支付" }, { "orderShipid", "S" + orderId }, { "isNPOPOrder", "N" },
        { "isShowPayExpiryTime", state == OrderListState::Unpaid ? "Y" : "N" },
        { "orderProducts", std::move(products) }, { "ships", Json::array() }, { "shopIconLinkMap", Json::object() },
        { "deadline", 0 } };
    if (state == OrderListState::Shipped || state == OrderListState::Completed)
        record["paidAt"] = orderListSeedPaidAt();
    return record;
}

Json orderListShip(const std::string& shipId, OrderListState state, Json products, const std::string& amount)
{
    return { { "shipId", shipId }, { "state", orderListStateNames[static_cast<size_t>(state)] }, { "shopName", "" },
        { "shopid", "" }, { "shipProducts", std::move(products) }, { "shippingActualPayAmount", amount },
        { "shipamout", amount }, { "activationUrl", "" }, { "shopIconLinkMap", Json::object() } };
}

// Names the marketplace shop on an order or shipment: the shop the list, its detail and its icon's link (the shop's
// home) name.
void orderListNameShop(Json& record, const DemoCatalogue::Shop& shop)
{
    record["shopid"] = shop.id;
    record["shopName"] = shop.name;
    record["shopIconLinkMap"] = { { "2", std::string("https://m.tulo.example/mall-") + shop.id + ".html" } };
}

// Makes the order a marketplace shop's.
void orderListMarkShop(Json& record, const DemoCatalogue::Shop& shop)
{
    record["isNPOPOrder"] = "Y";
    orderListNameShop(record, shop);
}

// The member's older completed orders, the ones its after-sales records name (DemoReturns): a two-piece goods beside
// a gift of the marketplace shop, a one-goods order and an order whose three goods all went to after-sales. Placed 6,
// 14 and 24 days before today and paid ten minutes later, oldest last.
Json orderListAfterSalesSeeds()
{
    struct Seed {
        const char* orderId;
        double day;
        long long secondsIntoDay;
        Json products;
    };
    const Seed seeds[]
        = { { "5200000301", -6, 9 * 3600 + 1800, Json::array({ orderListGoods(4, 2), orderListGift(7) }) },
              { "5200000302", -14, 18 * 3600 + 300, Json::array({ orderListGoods(8, 1) }) },
              { "5200000303", -24, 8 * 3600,
                  Json::array({ orderListGoods(6, 1), orderListGoods(8, 1), orderListGoods(9, 1) }) } };
    Json orders = Json::array();
    for (const auto& seed : seeds) {
        // Its goods and the freight on them, as the store's other orders.
        auto goods = Decimal::fromString(orderListGoodsTotal(seed.products));
        auto freight = DemoCatalogue::freightOf(goods);
        auto record = orderListRecord(
            seed.orderId, OrderListState::Completed, seed.products, DemoCatalogue::moneyText(goods + freight));
        if (!freight.isZero())
            record["freight"] = DemoCatalogue::moneyText(freight);
        auto placedAt = static_cast<long long>(std::floor(DemoClock::dayStart(seed.day))) + seed.secondsIntoDay;
        record["submitTime"] = DemoClock::fullTime(static_cast<double>(placedAt));
        record["paidAt"] = placedAt + 600;
        // The two-goods order is the marketplace shop's, as the store's shop order.
        if (record.value("orderId", "") == "5200000301")
            orderListMarkShop(record, *DemoCatalogue::shopOf("80001"));
        orders.push_back(std::move(record));
    }
    return orders;
}

// The orders every user starts with, newest first.
// The three-package order: in the order list, where every list and counter finds it (a file of an earlier run kept it
// in the older list's own orders, and brings it over as it is migrated).
constexpr const char* orderListThreePackageSeedId = "5100000201";
Json orderListThreePackageSeed();

Json orderListSeeds()
{
    auto now = orderListNow();
    auto deadline = orderListUnpaidSeedPlacedAt() + orderListPaySeconds;
    Json orders = Json::array();

    // The television with two years of extended warranty bought with it, which its total counts.
    auto television = orderListGoods(0, 1);
    television["extendedWarranty"] = Json::array({ { { "imgUrl", DemoCatalogue::warrantyPicture() },
        { "name", "电视延保2年" }, { "price", "199.00" }, { "quantity", "1" }, { "skuid", "W100" },
        { "productID", "W1" }, { "productid", "W1" }, { "subtotal", "199.00" }, { "activityId", "" } } });
    auto unpaidGoods = Json::array({ television, orderListGift(3) });
    auto unpaid = orderListRecord("5100000101", OrderListState::Unpaid, unpaidGoods, orderListGoodsTotal(unpaidGoods));
    orderListAwaitPayment(unpaid, deadline);
    unpaid["delivery"] = orderListPickUpSeedDelivery();
    orders.push_back(unpaid);

    auto presale
        = orderListRecord("5100000102", OrderListState::Unpaid, Json::array({ orderListGoods(2, 1) }), "2999.00");
    presale["ordertype"] = "5";
    presale["isShowDepositAmount"] = "Y";
    presale["depositAmount"] = "100.00";
    presale["balanceAmount"] = "2899.00";
    // Its balance window follows its placing, as a run's presale order's does.
    orderListAwaitPayment(presale, deadline);
    DemoPresale::placeWindow(presale, orderListUnpaidSeedPlacedAt());
    orders.push_back(presale);

    auto groupBuy
        = orderListRecord("5100000103", OrderListState::Unpaid, Json::array({ orderListGoods(3, 2) }), "178.00");
    groupBuy["ordertype"] = "3";
    // Worded from its deadline whenever the list shows it.
    groupBuy["fightGroupPayTip"] = "";
    orderListAwaitPayment(groupBuy, deadline);
    orders.push_back(groupBuy);

    // Shipped in two groups; the phone of the first needs activating under a contract plan.
    auto shipped = orderListRecord("5100000104", OrderListState::Shipped, Json::array(), "3158.90");
    shipped["isShip"] = "Y";
    auto phone = orderListGoods(2, 1);
    phone["isShowCardNoContractInfo"] = "Y";
    phone["cardNoContractInfo"] = { { "cityCode", "010" }, { "phoneNo", "13800000000" }, { "cityName", "北京" },
        { "contractName", "畅享套餐128元" } };
    auto first = orderListShip("6100000104", OrderListState::Shipped, Json::array({ phone }), "2999.00");
    first["activationUrl"] = "https://m.tulo.example/activation.html";
    first["hasActivation"] = true;
    shipped["ships"].push_back(first);
    shipped["ships"].push_back(
        orderListShip("6100000105", OrderListState::Shipped, Json::array({ orderListGoods(1, 1) }), "159.90"));
    orders.push_back(shipped);
    orders.push_back(orderListThreePackageSeed());

    auto shop
        = orderListRecord("5100000106", OrderListState::Completed, Json::array({ orderListGoods(4, 1) }), "499.00");
    orderListMarkShop(shop, *DemoCatalogue::shopOf("80001"));
    orders.push_back(shop);

    auto gift = orderListRecord(
        "5100000107", OrderListState::Shipped, Json::array({ orderListGoods(1, 1), orderListGift(4) }), "159.90");
    orders.push_back(gift);

    auto [overseasTax, overseasTotal] = orderListOverseasSeedFigures();
    auto overseas = orderListRecord(
        orderListOverseasSeed, OrderListState::Unpaid, Json::array({ orderListGoods(5, 1) }), overseasTotal);
    overseas["ordertype"] = "14";
    overseas["isHaveAuthentication"] = "N";
    overseas["tax"] = overseasTax;
    orderListAwaitPayment(overseas, deadline);
    orders.push_back(overseas);

    // Paid offline: the user reports the remittance; the store matches it later.
    auto offline
        = orderListRecord("5100000114", OrderListState::Unpaid, Json::array({ orderListGoods(0, 1) }), "3299.00");
    offline["paymentGroupCustomType"] = "1";
    orderListAwaitPayment(offline, orderListUnpaidSeedPlacedAt() + DemoOrderList::paySecondsOf(offline));
    orders.push_back(offline);

    // About to run out of time to pay.
    auto closing
        = orderListRecord("5100000115", OrderListState::Unpaid, Json::array({ orderListGoods(1, 1) }), "159.90");
    orderListAwaitPayment(closing, now + 65);
    orders.push_back(closing);

    const char* later[] = { "5100000109", "5100000110", "5100000111", "5100000112", "5100000113" };
    const OrderListState laterStates[] = { OrderListState::Completed, OrderListState::Cancelled,
        OrderListState::Shipped, OrderListState::Completed, OrderListState::Cancelled };
    // Each at its goods' price and the freight on it.
    for (size_t index = 0; index < std::size(later); ++index) {
        auto goods = orderListGoods(index, 1);
        auto price = Decimal::fromString(DemoJson::text(goods, "salePrice"));
        auto freight = DemoCatalogue::freightOf(price);
        auto record = orderListRecord(later[index], laterStates[index], Json::array({ std::move(goods) }),
            DemoCatalogue::moneyText(price + freight));
        if (!freight.isZero())
            record["freight"] = DemoCatalogue::moneyText(freight);
        orders.push_back(std::move(record));
    }
    for (auto& order : orderListAfterSalesSeeds())
        orders.push_back(std::move(order));
    return orders;
}

// What the run's order costs the member: what was paid online (what the provider took, when an offer of its
// channel took part off; else what is left to pay) and what the balance, the wallet and prepaid cards took at the
// fill order.
std::string orderListPaidTotal(DemoState& state, const std::string& user, const Json& order, const std::string& online)
{
    auto paid = demoPayKitsPaidAmount(state, user, DemoJson::text(order, "orderId"));
    auto total = Decimal::fromString(paid.value_or(online.empty() ? std::string("0") : online));
    // A presale order's online payment is its balance; its deposit cost what was noted when it was taken.
    if (order.value("isDepositPaid", false))
        return DemoCatalogue::moneyText(total + Decimal::fromString(DemoJson::text(order, "depositPaidTotal")));
    for (const auto* key : { "payBalance", "usedWqdAmount", "prepaidCardAomount" }) {
        if (auto part = DemoJson::text(order, key); !part.empty())
            total = total + Decimal::fromString(part);
    }
    return DemoCatalogue::moneyText(total);
}

// The cashier's entry of the store's own unpaid order, as checkout writes a run's: what its list asks (a presale's
// deposit first, then its balance), by its one deadline. It is marked a seed: the list has its record already.
Json orderListCashierEntry(const Json& record)
{
    Json entry { { "orderId", record["orderId"] }, { "deadline", record.value("deadline", Json(0)) },
        { "orderAmount", record["orderTotalAmount"] }, { "payAmount", record["restAmmount"] },
        { "goods", Json::array() }, { "paymentMethodDesc", record.value("orderPayType", "在线支付") },
        { "isSeed", true } };
    if (auto kind = DemoJson::text(record, "ordertype"); kind != "1")
        entry["ordertype"] = kind;
    if (DemoJson::text(record, "ordertype") == "5") {
        entry["orderAmount"] = record["depositAmount"];
        entry["payAmount"] = record["depositAmount"];
        entry["presaleTotal"] = record["orderTotalAmount"];
        for (const auto* key : { "depositAmount", "balanceAmount", "balanceOpensAt", "balanceClosesAt" })
            entry[key] = record.value(key, Json());
    }
    return entry;
}

// Places every stored-unpaid record of the store's own that the cashier has no entry of yet. An order paid offline
// is reported by its transfer, never at the cashier.
void orderListPlaceSeeds(const Json& records, Json& placed)
{
    if (!placed.is_array())
        placed = Json::array();
    for (const auto& record : records) {
        if (record.value("state", "") != "unpaid" || !DemoJson::text(record, "paymentGroupCustomType").empty())
            continue;
        auto orderId = DemoJson::text(record, "orderId");
        if (std::none_of(placed.begin(), placed.end(),
                [&](const Json& order) { return DemoJson::text(order, "orderId") == orderId; }))
            placed.push_back(orderListCashierEntry(record));
    }
}

// The payment of an order of the cashier, as the provider and its fill order noted it.
struct OrderListPayment {
    bool isPaidByProvider { false };
    bool isPresale { false };
    // A presale order whose deposit is paid waits for its balance payment: it stays unpaid, its deposit done. The
    // deposit is noted on the order when it is taken, so that a payment of the order is then its balance's.
    bool isDepositPaid { false };
    bool isPaidInFull { false };
    // The moment it was paid: the provider's, else the order's placing (the balance paid it in full).
    long long paidAt { 0 };
};

OrderListPayment orderListPaymentOf(DemoState& state, const std::string& user, const Json& order)
{
    auto orderId = DemoJson::text(order, "orderId");
    OrderListPayment payment;
    // The payment provider keeps the member's orders it was paid for by id.
    payment.isPaidByProvider = demoPayKitsIsPaid(state, user, orderId);
    bool isPaid
        = order.value("isPaid", false) || DemoJson::text(order, "payStatus") == "paid" || payment.isPaidByProvider;
    auto providerTime = payment.isPaidByProvider ? demoPayKitsPaidAt(state, user, orderId) : std::nullopt;
    payment.paidAt = providerTime
        ? *providerTime
        : saturatingSubtract(DemoJson::integer(order, "deadline", orderListNow() + orderListPaySeconds),
            DemoOrderList::paySecondsOf(order));
    payment.isPresale = DemoJson::text(order, "ordertype") == "5";
    payment.isDepositPaid = payment.isPresale && order.value("isDepositPaid", false);
    payment.isPaidInFull = isPaid && (!payment.isPresale || payment.isDepositPaid);
    return payment;
}

// Brings a list's record of the order in line with its payment.
void orderListNotePayment(
    DemoState& state, const std::string& user, Json& known, const Json& order, const OrderListPayment& payment)
{
    for (const auto* key : { "balanceOpensAt", "balanceClosesAt" }) {
        if (payment.isPresale && !known.contains(key) && order.contains(key))
            known[key] = order[key];
    }
    if (payment.isDepositPaid && !known.value("isDepositPaid", false)) {
        known["isDepositPaid"] = true;
        known["restAmmount"] = DemoJson::text(order, "balanceAmount");
    }
    // What the deposit cost (less a pay app's offer), which the list and the detail show of it; a record an earlier
    // run noted paid without it takes it too.
    if (payment.isDepositPaid && !known.contains("depositPaidTotal") && order.contains("depositPaidTotal"))
        known["depositPaidTotal"] = DemoJson::text(order, "depositPaidTotal");
    // It still waited for the payment when it was made: a payment noticed only after the order's time ran out
    // counts by when it was made.
    bool isWaiting = known.value("state", "") == "unpaid" && orderListPaidInTime(known, payment.paidAt);
    if (payment.isPaidInFull && isWaiting) {
        known["state"] = orderListStateNames[static_cast<size_t>(
            order.value("isVirtual", false) ? OrderListState::Completed : OrderListState::Shipped)];
        known["paidAt"] = std::min(payment.paidAt, orderListNow());
    }
    if (payment.isPaidByProvider && (known.contains("paidTotal") || payment.isPresale))
        known["paidTotal"] = orderListPaidTotal(state, user, order, DemoJson::text(order, "payAmount"));
}

Json olderListSeeds();
Json prepaidCardSeeds();

// The numbers of the store's own orders in every list.
const std::set<std::string>& orderListSeedIds()
{
    static const std::set<std::string> ids = [] {
        std::set<std::string> numbers;
        for (const auto& seeds : { orderListSeeds(), orderListAfterSalesSeeds(), olderListSeeds(), prepaidCardSeeds() })
            for (const auto& seed : seeds)
                numbers.insert(DemoJson::text(seed, "orderId"));
        return numbers;
    }();
    return ids;
}

// The numbers of the packages of the store's own split orders.
const std::set<std::string>& orderListSeedShipIds()
{
    static const std::set<std::string> ids = [] {
        std::set<std::string> numbers;
        for (const auto& seeds : { orderListSeeds(), olderListSeeds() })
            for (const auto& seed : seeds)
                for (const auto& ship : seed.value("ships", Json::array()))
                    numbers.insert(DemoJson::text(ship, "shipId"));
        return numbers;
    }();
    return ids;
}

// Each member's copy of the store's own orders carries numbers of its own: the seed's ten digits with the member's
// series in the third and fourth (the seeds' own have "00" there, and the store's run orders are numbered apart).
constexpr size_t orderListSeriesAt = 2;
constexpr long long orderListSeriesLimit = 100;

std::string orderListInSeries(const std::string& seed, long long series)
{
    if (series <= 0 || series >= orderListSeriesLimit || seed.size() != 10
        || seed.compare(orderListSeriesAt, 2, "00") != 0)
        return seed;
    auto digits = std::to_string(series);
    if (digits.size() < 2)
        digits.insert(0, "0");
    return seed.substr(0, orderListSeriesAt) + digits + seed.substr(orderListSeriesAt + 2);
}

// The member's series: none for the demo member, whose copy is the seeds' own; the position among the store's other
// accounts for an account; the next one free for any other member. Kept in the state once chosen (a list an earlier
// run kept under the seeds' own numbers was given series 0 as its file was brought up to date).
long long orderListSeedSeries(DemoState& state, const std::string& user)
{
    if (user.empty() || user == DemoMember::seedOwner)
        return 0;
    auto& kept = state.section("orderNumbers")["seedSeries"];
    if (!kept.is_object())
        kept = Json::object();
    if (auto found = kept.find(user); found != kept.end() && found->is_number_integer())
        return JsonNumber::integerOr(*found, 0LL);
    long long series = 0;
    long long position = 0;
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts")) {
        auto name = DemoJson::string(account, "loginName");
        if (name == DemoMember::seedOwner)
            continue;
        ++position;
        if (name == user)
            series = position;
    }
    if (series == 0) {
        series = position + 1;
        for (const auto& [other, taken] : kept.items())
            if (taken.is_number_integer())
                series = std::max(series, saturatingAdd(JsonNumber::integerOr(taken, 0LL), 1LL));
    }
    kept[user] = series;
    return series;
}

// Gives the seeds the member's own numbers: each order's, its own shipping group's and its packages'.
Json orderListSeedsOf(DemoState& state, const std::string& user, Json records)
{
    auto series = orderListSeedSeries(state, user);
    if (series == 0)
        return records;
    for (auto& record : records) {
        auto orderId = orderListInSeries(DemoJson::text(record, "orderId"), series);
        record["orderId"] = orderId;
        if (record.contains("orderShipid"))
            record["orderShipid"] = "S" + orderId;
        if (auto ships = record.find("ships"); ships != record.end() && ships->is_array())
            for (auto& ship : *ships)
                ship["shipId"] = orderListInSeries(DemoJson::text(ship, "shipId"), series);
    }
    return records;
}

// Drops the store's own orders from a list of a member whose history they are not: a file of an earlier run gave
// them to every member, and the cashier kept entries for their unpaid ones.
// A step of the migration of an earlier run's file.
void orderListDropSeeds(Json& list, Json& placed)
{
    auto isSeed = [](const Json& record) {
        return orderListSeedIds().contains(DemoOrderList::seedOf(DemoJson::text(record, "orderId")));
    };
    if (list.is_array())
        list.erase(std::remove_if(list.begin(), list.end(), isSeed), list.end());
    if (placed.is_array())
        placed.erase(std::remove_if(placed.begin(), placed.end(),
                         [&](const Json& order) { return order.value("isSeed", false) && isSeed(order); }),
            placed.end());
}

// An order paid on delivery or at a store waits for no payment to be sent: it goes its way from its placing as a paid
// order goes from its payment, and is paid when it is received. A record kept while such orders waited unpaid for
// ever goes its way from its placing too.
void orderListMarkPaidAt(Json& record, long long paidAt);

void orderListSendOffline(Json& record)
{
    if (!DemoOrderList::isPaidAtStore(record) || record.value("state", "") != "unpaid"
        || record.value("ordertype", "") == "5")
        return;
    orderListMarkPaidAt(record,
        saturatingSubtract(DemoJson::integer(record, "deadline", orderListNow() + orderListPaySeconds),
            DemoOrderList::paySecondsOf(record)));
}

// The hour of the working day the store's staff have matched the transfers and remittances reported before it.
constexpr long long orderListTransferCheckedHour = 10;

// A reported transfer or remittance is matched by the store's staff within the working days its pay-method page
// states (转账后1-3个工作日内到账): on the first working day after the report's day, from ten in the morning, the order
// is paid as of then, and goes its way as one paid online does.
void orderListConfirmReported(Json& record)
{
    if (!record.contains("offlineReport") || record.value("state", "") != "unpaid"
        || orderListStateOf(record) != OrderListState::Unpaid)
        return;
    auto reportedAt = DemoJson::number(record["offlineReport"], "reportedAt", static_cast<double>(orderListNow()));
    auto confirmedAt
        = static_cast<long long>(DemoClock::nextWorkingDayStart(reportedAt)) + orderListTransferCheckedHour * 3600;
    if (orderListNow() < confirmedAt)
        return;
    orderListMarkPaidAt(record, confirmedAt);
}

void orderListMarkPaidAt(Json& record, long long paidAt)
{
    record["state"] = orderListStateNames[static_cast<size_t>(OrderListState::Shipped)];
    record["paidAt"] = paidAt;
    for (auto& ship : record["ships"])
        if (ship.value("state", "") == "unpaid") {
            ship["state"] = record["state"];
            ship["paidAt"] = record["paidAt"];
        }
}

// The shipments an order of goods of several shops will go in, one per shop, from what its submission shared out
// ({"group", "shop", "skuIDs", "freight", "deduction", "amount", "payShares"} each): each with its goods lines (a
// gift with the goods of its shop), its shop's name and link, and unpaid until the order is.
Json orderListShipPlan(const std::string& orderId, const Json& ships, const Json& products, const Json& order)
{
    auto goodsCount = order.value("goods", Json::array()).size();
    const auto& gifts = order.value("giftLines", Json::array());
    Json plan = Json::array();
    for (size_t index = 0; index < ships.size(); ++index) {
        const auto& ship = ships[index];
        const auto& skuIDs = ship.value("skuIDs", Json::array());
        Json lines = Json::array();
        for (size_t at = 0; at < products.size(); ++at) {
            bool isMine = at < goodsCount
                ? std::find(skuIDs.begin(), skuIDs.end(), Json(DemoJson::text(products[at], "skuid"))) != skuIDs.end()
                : at - goodsCount < gifts.size()
                    && DemoJson::text(gifts[at - goodsCount], "shop") == DemoJson::text(ship, "shop");
            if (isMine)
                lines.push_back(products[at]);
        }
        auto amount = DemoJson::text(ship, "amount");
        auto record = orderListShip(
            "S" + orderId + "-" + std::to_string(index + 1), OrderListState::Unpaid, std::move(lines), amount);
        // The store's own shipment names no shop.
        for (const auto& shop : DemoCatalogue::shops())
            if (DemoJson::text(ship, "shop") == shop.kind)
                orderListNameShop(record, shop);
        for (const auto* key : { "freight", "deduction", "payShares" })
            record[key] = ship.value(key, Json());
        // The order's delivery as this shipment goes: its method and time; only the store's own goods are picked up
        // at its stores.
        auto delivery = order.value("delivery", Json::object());
        if (delivery.is_object()) {
            delivery["method"] = DemoJson::text(ship, "method");
            delivery["time"] = DemoJson::text(ship, "time");
            if (DemoJson::text(ship, "shop") != "tulo")
                delivery.erase("tuloStore");
            record["delivery"] = std::move(delivery);
        }
        plan.push_back(std::move(record));
    }
    return plan;
}

// A split order is done once each of its parcels is, received or called off: completed when any was received.
void orderListSettleSplit(Json& record, long long at)
{
    const auto& ships = record["ships"];
    auto isDone = [](const Json& ship) {
        auto shipState = orderListStateOf(ship);
        return shipState == OrderListState::Completed || shipState == OrderListState::Cancelled;
    };
    if (record.value("state", "") != "shipped" || !std::all_of(ships.begin(), ships.end(), isDone))
        return;
    bool anyReceived = std::any_of(ships.begin(), ships.end(),
        [](const Json& ship) { return orderListStateOf(ship) == OrderListState::Completed; });
    record["state"]
        = orderListStateNames[static_cast<size_t>(anyReceived ? OrderListState::Completed : OrderListState::Cancelled)];
    record[anyReceived ? "receivedAt" : "cancelledAt"] = at;
}

// A shipped order (or shipment) the member did not confirm is received by itself once its confirm period is over on
// the app's clock, the store's own orders as the run's. A shipment goes by its order's payment where it keeps none of
// its own; the order is received with its last shipment. One paid on delivery or at a store is received only when it
// is paid, by the member. Written to the record, so that every route reading the orders (after-sales, reviews, the
// account's figures) finds it received.
void orderListReceiveWhenDue(Json& record)
{
    if (DemoOrderList::isPaidAtStore(record))
        return;
    auto now = orderListNow();
    auto completed = orderListStateNames[static_cast<size_t>(OrderListState::Completed)];
    auto receive = [&](Json& holder, const Json& paidFrom) {
        auto paidAt = paidFrom.find("paidAt");
        if (holder.value("state", "") != "shipped" || paidAt == paidFrom.end() || !paidAt->is_number_integer())
            return;
        // Goods waiting at a pick-up store are received when the member collects them, never by the calendar.
        if (DemoOrderList::isPickUp(holder, record))
            return;
        auto due = saturatingAdd(JsonNumber::integerOr(*paidAt, 0LL), DemoOrderList::autoReceivedAfterSeconds);
        if (now < due)
            return;
        holder["state"] = completed;
        holder["autoReceivedAt"] = due;
    };
    auto ships = record.find("ships");
    if (record.value("isShip", "N") != "Y" || ships == record.end() || !ships->is_array() || ships->empty()) {
        receive(record, record);
        return;
    }
    long long last = 0;
    bool isAllReceived = true;
    for (auto& ship : *ships) {
        receive(ship, ship.contains("paidAt") ? ship : record);
        isAllReceived = isAllReceived && ship.value("state", "") == "completed";
        last = std::max({ last, DemoJson::integer(ship, "autoReceivedAt", 0LL),
            DemoJson::integer(ship, "receivedAt", 0LL), DemoJson::integer(ship, "cancelledAt", 0LL) });
    }
    if (isAllReceived && record.value("state", "") == "shipped") {
        record["state"] = completed;
        record["autoReceivedAt"] = last;
    }
    // A parcel called off uncollected leaves the order to the others.
    orderListSettleSplit(record, last);
}

bool orderListIsCancellable(const Json& order);
bool orderListIsCancellablePaid(const Json& order);

// The moment a pick-up order's (or parcel's) goods, waiting at the store uncollected, are no longer kept there; 0
// for one not waiting for its collection.
long long orderListUncollectedDue(const Json& holder, const Json& order)
{
    const auto& paidFrom = holder.contains("paidAt") ? holder : order;
    auto paidAt = paidFrom.find("paidAt");
    if (holder.value("state", "") != "shipped" || paidAt == paidFrom.end() || !paidAt->is_number_integer()
        || !DemoOrderList::isPickUp(holder, order))
        return 0;
    return saturatingAdd(JsonNumber::integerOr(*paidAt, 0LL),
        DemoOrderList::pickUpArrivedAfterSeconds + DemoOrderList::pickUpKeptDays * 86400);
}

// Calls the order or parcel off once its goods are no longer kept at the store; the moment it was, else 0.
long long orderListCallOffUncollected(Json& holder, const Json& order)
{
    auto due = orderListUncollectedDue(holder, order);
    if (due == 0 || orderListNow() < due)
        return 0;
    holder["state"] = orderListStateNames[static_cast<size_t>(OrderListState::Cancelled)];
    holder["cancelledAt"] = due;
    holder["isUncollected"] = true;
    return due;
}

// The order's entry as its submission kept it (what it took of the member's), or null.
Json* orderListSubmittedOf(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto& everyone = state.section("orders");
    auto placed = everyone.is_object() ? everyone.find(user) : everyone.end();
    if (placed == everyone.end() || !placed->is_array())
        return nullptr;
    for (auto& order : *placed)
        if (DemoJson::text(order, "orderId") == orderId)
            return &order;
    return nullptr;
}

// A split order's pick-up parcel left uncollected its whole keeping time is called off alone: its shares of the
// balance, the wallet and the prepaid cards go back, its share paid online is refunded the way it came, as a
// cancellation's. The coupons and the 闪星 were reached by the whole order: they go back once every parcel is called
// off, with the order.
void orderListReleaseUncollectedParcels(DemoState& state, const std::string& user, Json& record)
{
    auto orderId = DemoJson::text(record, "orderId");
    auto* submitted = orderListSubmittedOf(state, user, orderId);
    bool isReleased = false;
    long long last = 0;
    for (auto& ship : record["ships"]) {
        auto due = orderListCallOffUncollected(ship, record);
        if (due == 0)
            continue;
        isReleased = true;
        last = std::max(last, due);
        if (DemoOrderList::isPaidAtStore(record))
            continue;
        const auto& shares = ship.value("payShares", Json::object());
        auto share = [&](const char* key) {
            auto value = Decimal::fromString(DemoJson::text(shares, key));
            return value.isNaN() ? Decimal::zero() : value;
        };
        auto online
            = shares.contains("online") ? share("online") : Decimal::fromString(DemoJson::text(ship, "shipamout"));
        if (submitted)
            DemoMember::giveBackShare(state, user, orderId, *submitted, shares, static_cast<double>(due));
        else if (auto balance = share("payBalance"); balance > Decimal::zero())
            DemoMember::refund(state, user, balance, orderId, DemoClock::slashDay(static_cast<double>(due)));
        if (!online.isNaN() && online > Decimal::zero())
            DemoReturns::addCancellationRefund(state, user, orderId, DemoCatalogue::moneyText(online),
                DemoClock::fullTime(static_cast<double>(due)), ship.value("shipProducts", Json::array()));
    }
    if (!isReleased)
        return;
    orderListSettleSplit(record, last);
    // Every parcel called off, the order is: what it still holds of the member's (its coupons, its 闪星) goes back,
    // once, though the cancellations' settlement may have closed it as paid while its parcels were on their way.
    if (submitted && record.value("state", "") == "cancelled" && !submitted->contains("returnedAt")) {
        (*submitted)["isSettled"] = true;
        (*submitted)["returnedAt"] = last;
        DemoMember::giveBack(state, user, orderId, *submitted, static_cast<double>(last));
    }
}

void orderListGiveBackCalledOff(DemoState& state, const std::string& user, const Json& record, long long at);

// A pick-up order whose goods waited at the store their whole keeping time uncollected is called off by the store
// then: what the order took of the member's goes back, and what it was paid online is refunded the way it came, as
// a cancellation's. A split order's parcels wait apart.
void orderListReleaseUncollected(DemoState& state, const std::string& user, Json& record)
{
    if (record.value("isShip", "N") == "Y") {
        if (record["ships"].is_array())
            orderListReleaseUncollectedParcels(state, user, record);
        return;
    }
    auto due = orderListCallOffUncollected(record, record);
    if (due == 0)
        return;
    orderListGiveBackCalledOff(state, user, record, due);
}

// What a paid order called off whole took of the member's goes back, once, and what it was paid online is refunded
// the way it came, as a cancellation's, dated by the moment it was called off.
void orderListGiveBackCalledOff(DemoState& state, const std::string& user, const Json& record, long long at)
{
    auto orderId = DemoJson::text(record, "orderId");
    auto* submitted = orderListSubmittedOf(state, user, orderId);
    if (submitted && !submitted->contains("returnedAt")) {
        // Marked settled, so that the cancellations' settlement gives nothing back a second time.
        (*submitted)["isSettled"] = true;
        (*submitted)["returnedAt"] = at;
        DemoMember::giveBack(state, user, orderId, *submitted, static_cast<double>(at));
    }
    if (DemoOrderList::isPaidAtStore(record))
        return;
    // What went online: what it cost, less the parts the balance, the wallet and the prepaid cards paid.
    auto money = [](const Json& from, const char* key) {
        auto value = Decimal::fromString(DemoJson::text(from, key));
        return value.isNaN() ? Decimal::zero() : value;
    };
    auto online = money(record, record.contains("paidTotal") ? "paidTotal" : "orderTotalAmount");
    for (const auto* key : { "payBalance", "usedWqdAmount", "prepaidCardAomount" })
        online = online - money(submitted ? *submitted : record, key);
    if (online > Decimal::zero())
        DemoReturns::addCancellationRefund(state, user, orderId, DemoCatalogue::moneyText(online),
            DemoClock::fullTime(static_cast<double>(at)), record.value("orderProducts", Json::array()));
}

// An order of goods of several shops is one order until it is paid and can no longer be called off whole: then each
// shop's goods go apart, each shipment its own state from the order's payment on. A payment channel's offer that
// took part of the online payment off is shared among them as the order's deductions were.
void orderListSplitWhenSent(Json& record)
{
    auto plan = record.find("shipPlan");
    auto stored = record.value("state", "");
    if (plan == record.end() || !plan->is_array() || (stored != "shipped" && stored != "completed")
        || orderListIsCancellable(record))
        return;
    Json ships = std::move(*plan);
    record.erase("shipPlan");
    auto money = [](const Json& from, const char* key) {
        auto value = Decimal::fromString(DemoJson::text(from, key));
        return value.isNaN() ? Decimal::zero() : value;
    };
    std::vector<Decimal> costs;
    auto planned = Decimal::zero();
    for (const auto& ship : ships) {
        costs.push_back(money(ship, "shippingActualPayAmount"));
        planned = planned + costs.back();
    }
    auto offer = record.contains("paidTotal") ? planned - money(record, "paidTotal") : Decimal::zero();
    auto taken = DemoOrderList::shares(offer, costs);
    for (size_t index = 0; index < ships.size(); ++index) {
        auto& ship = ships[index];
        if (!offer.isZero()) {
            auto amount = DemoCatalogue::moneyText(costs[index] - taken[index]);
            ship["shippingActualPayAmount"] = amount;
            ship["shipamout"] = amount;
            ship["deduction"] = DemoCatalogue::moneyText(money(ship, "deduction") + taken[index]);
            if (ship["payShares"].is_object())
                ship["payShares"]["online"]
                    = DemoCatalogue::moneyText(money(ship["payShares"], "online") - taken[index]);
        }
        ship["state"] = stored;
        if (record.contains("paidAt"))
            ship["paidAt"] = record["paidAt"];
    }
    record["ships"] = std::move(ships);
    record["isShip"] = "Y";
    record["orderProducts"] = Json::array();
}

// A file of an earlier run kept the three-package order among the older list's own: it moves to the order list as it
// stood there (after the other split order), and a list kept before the older list was ever opened gains it new. One
// deleted for good from the older list stays gone.
// A step of the migration of an earlier run's file.
void orderListTakeThreePackageSeed(DemoState& state, const std::string& user, Json& older, Json& mine)
{
    auto isIt = [](const Json& each) {
        return DemoOrderList::seedOf(DemoJson::text(each, "orderId")) == orderListThreePackageSeedId;
    };
    if (std::any_of(mine.begin(), mine.end(), isIt))
        return;
    Json record;
    if (older.is_array()) {
        auto found = std::find_if(older.begin(), older.end(), isIt);
        if (found == older.end())
            return;
        record = std::move(*found);
        older.erase(found);
    } else {
        record = orderListSeedsOf(state, user, Json::array({ orderListThreePackageSeed() }))[0];
    }
    auto after = std::find_if(mine.begin(), mine.end(),
        [](const Json& each) { return DemoOrderList::seedOf(DemoJson::text(each, "orderId")) == "5100000104"; });
    mine.insert(after == mine.end() ? mine.end() : after + 1, std::move(record));
}

// The user's orders: the seeds on first use, then the run's orders from checkout that are not there yet, on top.
Json& orderListOrders(const DemoCall& call, DemoState& state)
{
    auto& mine = state.section("orderlist")[call.user];
    auto& placed = state.section("orders")[call.user];
    if (!mine.is_array())
        // A new account, or one that starts empty, has only the orders it places.
        mine = DemoOrderList::holdsStoreHistory(state, call.user) ? orderListSeedsOf(state, call.user, orderListSeeds())
                                                                  : Json::array();
    // The store's own unpaid orders wait at the cashier as a checkout's order would, so that the pay button the list
    // offers leads to a cashier that knows them.
    orderListPlaceSeeds(mine, placed);
    if (!placed.is_array())
        return mine;
    for (const auto& order : placed) {
        auto orderId = DemoJson::text(order, "orderId");
        // Gifts, seeded or sent in the run, wait at the cashier; the gifts' own list shows them (a gift goes to the
        // friends who claim it, so it is no parcel of the member's to receive), and no row of this list does.
        if (order.value("isGift", false)) {
            mine.erase(std::remove_if(
                           mine.begin(), mine.end(), [&](const Json& each) { return orderListIsOrder(each, orderId); }),
                mine.end());
            continue;
        }
        auto known
            = std::find_if(mine.begin(), mine.end(), [&](const Json& each) { return orderListIsOrder(each, orderId); });
        auto payment = orderListPaymentOf(state, call.user, order);
        if (known != mine.end()) {
            orderListNotePayment(state, call.user, *known, order, payment);
            continue;
        }
        // The store's own order deleted for good is gone: its cashier entry makes no new one.
        if (order.value("isSeed", false))
            continue;
        bool isPresale = payment.isPresale;
        bool isDepositPaid = payment.isDepositPaid;
        bool isPaidInFull = payment.isPaidInFull;
        auto paidAt = payment.paidAt;
        Json products = Json::array();
        size_t position = 0;
        // The marketplace shop that sold every goods of the order, if one did: the order is that shop's (an overseas
        // order keeps its own kind).
        const DemoCatalogue::Shop* soldBy = nullptr;
        bool isOneShops = true;
        for (const auto& goods : order.value("goods", Json::array())) {
            const auto& all = DemoCatalogue::cartGoods();
            auto skuID = DemoJson::text(goods, "skuID");
            for (position = 0; position < all.size() && all[position].value("skuID", "") != skuID; ++position) { }
            const auto* shop = position < all.size() ? DemoCatalogue::shopSelling(all[position]) : nullptr;
            isOneShops = isOneShops && shop && shop->kind == std::string("bbc") && (!soldBy || shop == soldBy);
            soldBy = shop;
            auto product = orderListGoods(position, std::max(1LL, DemoJson::integer(goods, "goodsCount", 1LL)));
            // A goods the catalogue does not hold (a rush-buy channel's) is the one the fill order sold.
            if (position == all.size()) {
                product["prodName"] = DemoJson::text(goods, "skuName");
                product["productid"] = DemoJson::text(goods, "goodsNo");
                product["skuid"] = skuID;
                product["imageurl"] = DemoJson::text(goods, "skuThumbImgUrl");
            }
            // The price the fill order sold it at, where it differs from the catalogue's (a presale price).
            if (auto sold = DemoJson::text(goods, "salePrice"); !sold.empty())
                product["salePrice"] = sold;
            // The extended warranty the line was bought with, as its fill order sold it (rows as the detail shows).
            if (auto warranty = goods.value("extendedWarranty", Json()); warranty.is_array())
                product["extendedWarranty"] = std::move(warranty);
            // A phone bought under a contract shows the plan, the number, its city and the first month's fee chosen.
            if (const auto contract = order.value("contract", Json()); contract.is_object()) {
                product["isShowCardNoContractInfo"] = "Y";
                product["cardNoContractInfo"] = { { "contractName", DemoJson::text(contract, "setMealName") },
                    { "phoneNo", DemoJson::text(contract, "mobileNumber") },
                    { "cityName", DemoJson::text(contract, "area") },
                    { "contractFee", DemoJson::text(contract, "selectChargesWayName") } };
            }
            products.push_back(std::move(product));
        }
        // The gifts its fill order listed, ¥0 lines of their own.
        for (const auto& gift : order.value("giftLines", Json::array())) {
            auto product = orderListGift(0);
            product["prodName"] = DemoJson::text(gift, "skuName");
            product["productid"] = "";
            product["skuid"] = "";
            product["imageurl"] = DemoCatalogue::giftPictureOf(DemoJson::text(gift, "skuName"));
            product["quantity"] = std::max(1LL, DemoJson::integer(gift, "goodsCount", 1LL));
            products.push_back(std::move(product));
        }
        auto amount = DemoJson::text(order, "payAmount");
        auto paidState = order.value("isVirtual", false) ? OrderListState::Completed : OrderListState::Shipped;
        auto record = orderListRecord(orderId, isPaidInFull ? paidState : OrderListState::Unpaid, std::move(products),
            amount.empty() ? DemoJson::text(order, "orderAmount") : amount);
        if (isPresale) {
            record["orderTotalAmount"] = DemoJson::text(order, "presaleTotal");
            record["isShowDepositAmount"] = "Y";
            for (const auto* key : { "depositAmount", "balanceAmount", "balanceOpensAt", "balanceClosesAt" })
                record[key] = order.value(key, Json());
            // The red coupons its fill order took off the deposit: what the deposit and freight asked beyond what was
            // left to pay and what the balance paid.
            auto money = [&](const char* key) {
                auto value = Decimal::fromString(DemoJson::text(order, key));
                return value.isNaN() ? Decimal::zero() : value;
            };
            if (auto red = money("orderAmount") + money("freight") - money("payAmount") - money("payBalance");
                red > Decimal::zero())
                record["depositCouponAmount"] = DemoCatalogue::moneyText(red);
            if (isDepositPaid) {
                record["isDepositPaid"] = true;
                record["depositPaidTotal"] = DemoJson::text(order, "depositPaidTotal");
                record["restAmmount"] = DemoJson::text(order, "balanceAmount");
            }
        }
        // Placed when its pay window opened, not when the list first showed it.
        auto placedAt = saturatingSubtract(DemoJson::integer(order, "deadline", orderListNow() + orderListPaySeconds),
            DemoOrderList::paySecondsOf(order));
        record["submitTime"] = DemoClock::fullTime(static_cast<double>(placedAt));
        // A paid order shows what it cost the member.
        record["paidTotal"] = orderListPaidTotal(state, call.user, order, record.value("restAmmount", std::string()));
        if (isPaidInFull)
            record["paidAt"] = std::min(paidAt, orderListNow());
        // The deadline the order was given when it was placed.
        record["deadline"] = DemoJson::integer(order, "deadline", orderListNow() + orderListPaySeconds);
        if (order.contains("consignee"))
            record["consignee"] = order["consignee"];
        // Goods of several shops ship apart once paid: its submission shared the order out among them.
        if (auto ships = order.value("ships", Json::array()); ships.is_array() && ships.size() > 1)
            record["shipPlan"] = orderListShipPlan(orderId, ships, record["orderProducts"], order);
        if (isOneShops && soldBy && !order.value("isGift", false))
            orderListMarkShop(record, *soldBy);
        if (auto method = DemoJson::text(order, "paymentMethodDesc"); !method.empty())
            record["orderPayType"] = method;
        // Paid at the store or on delivery, as its cashier says: no online payment and no time to pay in.
        if (auto mode = DemoJson::text(order, "payModeID");
            mode == "tuloStore" || mode == "storePick" || mode == "cashOnDelivery") {
            record["isPaidAtStore"] = true;
            record["isShowPayExpiryTime"] = "N";
        }
        // Paid by a bank transfer or a post-office remittance: its pay button opens the report of the transfer.
        if (auto type = orderListOfflinePayType(DemoJson::text(order, "payModeID")); !type.empty())
            record["paymentGroupCustomType"] = type;
        // An overseas order keeps its kind, its import tax and whether customs has the buyer's identity; every order
        // the freight, the balance, the wallet and the prepaid cards its fill order charged.
        for (const auto* key : { "ordertype", "tax", "isHaveAuthentication", "freight", "payBalance", "usedWqdAmount",
                 "prepaidCardAomount", "delivery", "isVirtual", "invoice" }) {
            if (order.contains(key))
                record[key] = order[key];
        }
        mine.insert(mine.begin(), std::move(record));
    }
    for (auto& record : mine) {
        orderListSendOffline(record);
        orderListConfirmReported(record);
        orderListSplitWhenSent(record);
        orderListReceiveWhenDue(record);
        orderListReleaseUncollected(state, call.user, record);
    }
    return mine;
}

bool orderListMatches(const Json& order, long long status)
{
    if (order.value("inBin", false))
        return false;
    std::vector<OrderListState> states;
    if (order.value("isShip", "N") == "Y") {
        for (const auto& ship : order["ships"])
            states.push_back(orderListStateOf(ship));
    } else {
        states.push_back(orderListStateOf(order));
    }
    auto any = [&](OrderListState wanted) { return std::find(states.begin(), states.end(), wanted) != states.end(); };
    // A deposit-paid order still waits for a payment, its balance.
    switch (status) {
    case 2:
        return any(OrderListState::Unpaid) || any(OrderListState::DepositPaid) || any(OrderListState::BalanceDue);
    case 3:
        return any(OrderListState::Shipped) || any(OrderListState::Paid);
    case 4:
        return any(OrderListState::Cancelled);
    case 5:
        return any(OrderListState::Completed);
    default:
        return !states.empty();
    }
}

// The pieces of the goods lines, as the fill order and the detail count them: a gift that came with them apart.
long long orderListPieces(const Json& products)
{
    long long pieces = 0;
    for (const auto& product : products)
        if (DemoJson::integer(product, "itemType", 1) != 2)
            pieces += std::max(1LL, DemoJson::integer(product, "quantity", 1LL));
    return pieces;
}

// Whether the member may delete the order to the recycle bin: once it is cancelled, or completed in each of its
// parcels.
bool orderListIsDeletable(const Json& order)
{
    auto current = orderListStateOf(order);
    if (order.value("isShip", "N") == "Y") {
        bool isDone = true;
        for (const auto& ship : order.value("ships", Json::array()))
            isDone = isDone && orderListStateOf(ship) == OrderListState::Completed;
        current = isDone ? OrderListState::Completed : current;
    }
    return current == OrderListState::Completed || current == OrderListState::Cancelled;
}

void orderListRemoveButton(Json& buttons, const char* code)
{
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                      [&](const Json& button) { return button.value("buttonCode", "") == code; }),
        buttons.end());
}

// A completed order (or group) offers its review only while goods of it wait for one.
void orderListDropReviewButton(Json& buttons, const std::set<std::string>& waitingForReview, const std::string& number)
{
    if (!waitingForReview.contains(number))
        orderListRemoveButton(buttons, "btn_ars");
}

// Whether the member has paid the order: online, or on delivery or at a store once it was received.
bool orderListIsPaidFor(const Json& record, OrderListState state)
{
    bool isPaid = state == OrderListState::Paid || state == OrderListState::Shipped
        || state == OrderListState::Completed || (state == OrderListState::Cancelled && record.contains("paidAt"));
    // Paid on delivery or at a store, it asks what is left to pay until it is received.
    return isPaid && !(DemoOrderList::isPaidAtStore(record) && state != OrderListState::Completed);
}

// The amount both lists show: a paid order what it cost the member, the balance's part included, also once it is
// cancelled and that goes back; an unpaid one what is left to pay.
std::string orderListShownAmount(const Json& record, OrderListState state)
{
    bool isPaid = orderListIsPaidFor(record, state);
    if (auto paidTotal = DemoJson::text(record, "paidTotal"); isPaid && !paidTotal.empty())
        return paidTotal;
    return DemoJson::text(record, "restAmmount");
}

// The status word of a completed order or parcel whose goods all came back ("已退款"), else empty: as the detail
// names it.
using OrderListRefunded = std::function<std::string(const Json& order, const Json* group)>;

// Whether goods lines of the member's order are open to an after-sales application: one of its goods (a gift apart)
// not yet with after-sales.
using OrderListReturnable = std::function<bool(const std::string& orderId, const Json& products)>;

OrderListReturnable orderListReturnableOf(const DemoCall& call, DemoState& state)
{
    return [&call, &state](const std::string& orderId, const Json& products) {
        return std::any_of(products.begin(), products.end(), [&](const Json& product) {
            return DemoJson::integer(product, "itemType", 1) != 2
                && !DemoReturns::hasApplied(state, call.user, orderId, DemoJson::text(product, "skuid"));
        });
    };
}

OrderListRefunded orderListRefundedOf(const DemoCall& call, DemoState& state)
{
    return [&call, &state](
               const Json& order, const Json* group) { return DemoReturns::refundedStatus(call, state, order, group); };
}

// Whether a completed order or parcel has goods still open to an after-sales application, as the after-sales
// service's own list offers them: its list row then offers 申请售后 too, before and after a restart alike.
void orderListOfferReturn(
    Json& buttons, const Json& record, const Json* group, const OrderListRefunded& refundedOf, bool isOpen)
{
    if (isOpen && refundedOf(record, group).empty()
        && std::any_of(buttons.begin(), buttons.end(),
            [](const Json& button) { return button.value("buttonCode", "") == "btn_buyaga"; }))
        buttons.push_back(orderListButton("btn_return"));
}

std::string orderListShownWord(const std::string& shown, const std::string& refunded)
{
    return refunded.empty() ? shown : refunded;
}

// The order as the list reply shows it: status texts, buttons by state, and the time left to pay.
Json orderListReplyOrder(const Json& record, const std::set<std::string>& waitingForReview,
    const OrderListRefunded& refundedOf, const OrderListReturnable& returnableOf)
{
    Json order = record;
    auto state = orderListStateOf(record);
    bool isPresale = record.value("ordertype", "") == "5";
    order["orderStatus"] = orderListShownWord(DemoOrderList::shownStatusText(record), refundedOf(record, nullptr));
    order["payRemainTime"] = state == OrderListState::Unpaid || state == OrderListState::BalanceDue
        ? std::to_string(DemoOrderList::payRemaining(record))
        : "0";
    if (DemoOrderList::isRemittanceReported(record))
        order["isShowPayExpiryTime"] = "N";
    // A group buy waiting for its payment names the time its countdown has left, as the cashier does.
    // Once it no longer waits (paid or cancelled) it asks nothing.
    if (record.contains("fightGroupPayTip"))
        order["fightGroupPayTip"] = state == OrderListState::Unpaid
            ? "还差1人成团，请在" + DemoOrderList::payWindowText(DemoOrderList::payRemaining(record)) + "内支付"
            : std::string();
    // A presale order shows what it asks now, its deposit or its balance, and while its balance cannot be paid the
    // store's tip of when it can, in place of any button.
    if (isPresale) {
        bool isBalanceDue = state == OrderListState::BalanceDue;
        // A cancelled one shows the deposit it asked or took (and gave back).
        order["isShowDepositAmount"] = state == OrderListState::Unpaid || state == OrderListState::DepositPaid
                || state == OrderListState::Cancelled
            ? "Y"
            : "N";
        order["isShowBalanceAmount"] = isBalanceDue ? "Y" : "N";
        order["depositAmount"] = DemoPresale::shownDeposit(record);
        order["depositDoneTip"] = state == OrderListState::DepositPaid ? DemoPresale::balanceTip(record) : "";
        if (isBalanceDue)
            order["isShowPayExpiryTime"] = "Y";
    }
    order["orderProductTotalCount"] = orderListPieces(record["orderProducts"]);
    if (record.value("isShip", "N") == "Y") {
        order["orderButtons"] = Json::array();
        for (auto& ship : order["ships"]) {
            auto shipState = orderListStateOf(ship);
            ship["shipStatus"]
                = orderListShownWord(DemoOrderList::shownStatusText(ship, &record), refundedOf(record, &ship));
            ship["shipButtons"] = orderListButtons(shipState, false);
            // A parcel is deleted with its order: it offers the delete only once the order may go.
            if (!orderListIsDeletable(record))
                orderListRemoveButton(ship["shipButtons"], "btn_del");
            orderListDropReviewButton(ship["shipButtons"], waitingForReview, ship.value("shipId", ""));
            if (shipState == OrderListState::Completed)
                orderListOfferReturn(ship["shipButtons"], record, &ship, refundedOf,
                    returnableOf(DemoJson::text(record, "orderId"), ship.value("shipProducts", Json::array())));
            if (ship.value("hasActivation", false))
                ship["shipButtons"].push_back(orderListButton("btn_act"));
            ship["shipProductTotalCount"] = orderListPieces(ship["shipProducts"]);
            ship.erase("state");
            ship.erase("hasActivation");
        }
    } else {
        order["orderButtons"] = orderListButtons(state, isPresale, record.value("isVirtual", false));
        orderListDropReviewButton(order["orderButtons"], waitingForReview, record.value("orderId", ""));
        if (state == OrderListState::Completed && !record.value("isVirtual", false))
            orderListOfferReturn(order["orderButtons"], record, nullptr, refundedOf,
                returnableOf(DemoJson::text(record, "orderId"), record.value("orderProducts", Json::array())));
        if (DemoOrderList::isPaidAtStore(record) || DemoOrderList::isRemittanceReported(record))
            orderListRemoveButton(order["orderButtons"], "btn_pay");
        if ((DemoOrderList::isPaidAtStore(record) && state == OrderListState::Paid)
            || orderListIsCancellablePaid(record))
            order["orderButtons"].push_back(orderListButton("btn_cel"));
    }
    order["restAmmount"] = orderListShownAmount(record, state);
    // The amount is what was paid only once it was: an unpaid, cancelled or on-delivery one shows what it costs.
    order["isShowActualPayAmount"] = orderListIsPaidFor(record, state) ? "Y" : "N";
    order.erase("paidTotal");
    order.erase("isPaidAtStore");
    order.erase("isVirtual");
    order.erase("tax");
    order.erase("state");
    order.erase("deadline");
    order.erase("paidAt");
    for (const auto* key : { "isDepositPaid", "balanceOpensAt", "balanceClosesAt" })
        order.erase(key);
    order.erase("inBin");
    order.erase("shipPlan");
    for (auto& ship : order["ships"])
        for (const auto* key : { "freight", "deduction", "payShares", "paidAt", "delivery" })
            ship.erase(key);
    order.erase("offlineReport");
    order.erase("consignee");
    order.erase("delivery");
    order.erase("invoice");
    return order;
}

Json* orderListFind(Json& orders, const std::string& orderId)
{
    for (auto& order : orders) {
        if (orderListIsOrder(order, orderId))
            return &order;
    }
    return nullptr;
}

long long orderListNumber(const Json& body, const char* key, long long fallback)
{
    auto found = body.is_object() ? body.find(key) : body.end();
    if (!body.is_object() || found == body.end())
        return fallback;
    if (found->is_number_integer())
        return JsonNumber::integerOr(*found, fallback);
    if (found->is_string()) {
        auto text = found->get<std::string>();
        char* end = nullptr;
        auto value = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && end && *end == '\0')
            return value;
    }
    return fallback;
}

DemoReply orderListOk() { return DemoReply::json({ { "isSuccess", "Y" } }); }

// One page (from 1) of the records, each as the reply shows it.
template <class Records, class Convert>
Json orderListSlice(const Records& records, long long currentPage, long long pageSize, Convert convert)
{
    auto total = static_cast<long long>(records.size());
    Json page = Json::array();
    for (auto index = (currentPage - 1) * pageSize; index < std::min(total, currentPage * pageSize); ++index)
        page.push_back(convert(records[static_cast<size_t>(index)]));
    return page;
}

// A seeded order shipped in groups, each of the catalogue goods at those positions: every group and the order come
// to what their goods cost.
Json orderListSplitSeed(const std::string& orderId, OrderListState state,
    std::initializer_list<std::pair<const char*, size_t>> groups, OrderListState firstGroupState)
{
    Json ships = Json::array();
    Json all = Json::array();
    bool isFirst = true;
    for (const auto& [shipId, position] : groups) {
        auto products = Json::array({ orderListGoods(position, 1) });
        all.push_back(products[0]);
        ships.push_back(
            orderListShip(shipId, isFirst ? firstGroupState : state, products, orderListGoodsTotal(products)));
        isFirst = false;
    }
    auto order = orderListRecord(orderId, state, Json::array(), orderListGoodsTotal(all));
    order["isShip"] = "Y";
    order["ships"] = std::move(ships);
    return order;
}

// The three-package order, one package received and two on their way.
Json orderListThreePackageSeed()
{
    auto split = orderListSplitSeed(orderListThreePackageSeedId, OrderListState::Shipped,
        { { "6100000201", 1 }, { "6100000202", 2 }, { "6100000203", 3 } }, OrderListState::Completed);
    split["isShowSplitOrderMsg"] = "Y";
    split["shipcount"] = "3";
    return split;
}

// The older list's own orders: two orders already in the recycle bin. The older list shows the order list's orders
// after them.
Json olderListSeeds()
{
    Json orders = Json::array();
    auto twoGroups = orderListSplitSeed("5100000211", OrderListState::Completed,
        { { "6100000211", 3 }, { "6100000212", 4 } }, OrderListState::Completed);
    twoGroups["inBin"] = true;
    orders.push_back(twoGroups);
    auto products = Json::array({ orderListGoods(5, 1) });
    auto oneGroup = orderListRecord("5100000212", OrderListState::Cancelled, products, orderListGoodsTotal(products));
    oneGroup["inBin"] = true;
    orders.push_back(oneGroup);
    return orders;
}

// A prepaid card of that face value, as a prepaid-card order sells it at its value, pictured with its value.
Json orderListPrepaidCard(const char* value)
{
    return { { "proddetailurl", "" }, { "itemType", 1 }, { "prodName", std::string("途洛预付卡") + value + "元" },
        { "productid", std::string("E") + value }, { "skuid", std::string("E") + value },
        { "imageurl", DemoCatalogue::pictureAddress(std::string("/pictures/product/ecard-") + value + ".png") },
        { "quantity", 1 },
        { "salePrice", std::string(value) + ".00" }, { "isShowCardNoContractInfo", "N" } };
}

// The prepaid-card orders, each a card at its face value: one waiting for payment, one completed.
Json prepaidCardSeeds()
{
    Json orders = Json::array();
    auto unpaid
        = orderListRecord("5800000001", OrderListState::Unpaid, Json::array({ orderListPrepaidCard("500") }), "500.00");
    unpaid["ordertype"] = "8";
    orderListAwaitPayment(unpaid, orderListUnpaidSeedPlacedAt() + orderListPaySeconds);
    orders.push_back(unpaid);
    auto completed = orderListRecord(
        "5800000002", OrderListState::Completed, Json::array({ orderListPrepaidCard("100") }), "100.00");
    completed["ordertype"] = "8";
    orders.push_back(completed);
    return orders;
}

// A new account has none of the store's own orders in either list, as in the order list.
Json& olderListOwnOrders(const DemoCall& call, DemoState& state)
{
    bool isSeedOwner = DemoOrderList::holdsStoreHistory(state, call.user);
    auto& mine = state.section("olderorderlist")[call.user];
    if (!mine.is_array())
        mine = isSeedOwner ? orderListSeedsOf(state, call.user, olderListSeeds()) : Json::array();
    for (auto& record : mine)
        orderListReceiveWhenDue(record);
    return mine;
}

// Its unpaid card waits at the cashier as the order list's unpaid orders do, and is paid there as they are.
Json& prepaidCardOrders(const DemoCall& call, DemoState& state)
{
    auto& mine = state.section("prepaidcardorders")[call.user];
    auto& placed = state.section("orders")[call.user];
    bool isSeedOwner = DemoOrderList::holdsStoreHistory(state, call.user);
    if (!mine.is_array())
        mine = isSeedOwner ? orderListSeedsOf(state, call.user, prepaidCardSeeds()) : Json::array();
    orderListPlaceSeeds(mine, placed);
    for (auto& record : mine) {
        auto orderId = DemoJson::text(record, "orderId");
        for (const auto& order : JsonShape::arrayOrEmpty(placed))
            if (DemoJson::text(order, "orderId") == orderId)
                orderListNotePayment(state, call.user, record, order, orderListPaymentOf(state, call.user, order));
    }
    return mine;
}

// Every list an action may find its order in, the order list's own first.
std::vector<Json*> orderListAllLists(const DemoCall& call, DemoState& state)
{
    return { &orderListOrders(call, state), &olderListOwnOrders(call, state), &prepaidCardOrders(call, state) };
}

Json* orderListLocate(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    for (auto* list : orderListAllLists(call, state)) {
        if (auto* order = orderListFind(*list, orderId))
            return order;
    }
    return nullptr;
}

DemoReply orderListPage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto status = orderListNumber(body, "orderStatus", 1);
    auto pageSize = std::max(1LL, orderListNumber(body, "pageSize", 10));
    auto currentPage = std::max(1LL, orderListNumber(body, "currentPage", 1));
    // Read before the orders are walked: the review list reads the orders itself.
    auto waitingForReview = DemoAppraise::ordersWaitingForReview(call, state);
    // The orders are copied only for the page shown.
    std::vector<const Json*> matching;
    for (const auto& order : orderListOrders(call, state)) {
        if (orderListMatches(order, status))
            matching.push_back(&order);
    }
    auto total = static_cast<long long>(matching.size());
    auto page = orderListSlice(
        matching, currentPage, pageSize,
        [&, refundedOf = orderListRefundedOf(call, state), returnableOf = orderListReturnableOf(call, state)](
            const Json* order) { return orderListReplyOrder(*order, waitingForReview, refundedOf, returnableOf); });
    return DemoReply::json({ { "isSuccess", "Y" },
        { "pageInfo",
            { { "pagecount", (total + pageSize - 1) / pageSize }, { "totalRecords", total },
                { "isShowPim3OrderTab", "N" }, { "queryOrderIds", "" }, { "isHasResult", total > 0 ? "Y" : "N" } } },
        { "serverTime", orderListServerTime() },
        { "fraudPreventionTip", "途洛不会以订单异常、系统升级为由要求您点击链接退款，谨防诈骗！" },
        { "fraudPreventionLink", "https://m.tulo.example/fraud_prevention.html" }, { "orderlist", std::move(page) } });
}

// An order is called off whole while it waits for its payment, or, paid on delivery or at a store, until its goods
// leave the warehouse.
bool orderListIsCancellable(const Json& order)
{
    auto current = orderListStateOf(order);
    return current == OrderListState::Unpaid
        || (current == OrderListState::Paid && DemoOrderList::isPaidAtStore(order));
}

// An ordinary order paid online in one shipment is called off whole too until its goods leave the warehouse: what it
// took goes back and its online payment is refunded. One shipped in parts, a presale's, a gift and an activity's
// order go their way once paid.
bool orderListIsCancellablePaid(const Json& order)
{
    return orderListStateOf(order) == OrderListState::Paid && !DemoOrderList::isPaidAtStore(order)
        && DemoJson::text(order, "ordertype") == "1" && order.value("isShip", "N") != "Y" && !order.contains("shipPlan")
        && !order.value("isGift", false);
}

DemoReply orderListCancel(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    if (auto gift = DemoGifts::cancel(call, state)) {
        // The gift's order among the account's orders is cancelled with it.
        auto* order = gift->isRefusal() ? nullptr : orderListLocate(call, state, DemoJson::text(body, "orderId"));
        if (order && orderListStateOf(*order) == OrderListState::Unpaid)
            (*order)["state"] = orderListStateNames[static_cast<size_t>(OrderListState::Cancelled)];
        return *gift;
    }
    auto* order = orderListLocate(call, state, DemoJson::text(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    bool isPaid = orderListIsCancellablePaid(*order);
    if (!isPaid && !orderListIsCancellable(*order))
        return DemoReply::failure("该订单当前状态不能取消");
    (*order)["state"] = orderListStateNames[static_cast<size_t>(OrderListState::Cancelled)];
    (*order)["cancelledAt"] = orderListNow();
    if (isPaid)
        orderListGiveBackCalledOff(state, call.user, *order, orderListNow());
    // Some screens read the cancellation's "flag" rather than "isSuccess".
    return DemoReply::json({ { "isSuccess", "Y" }, { "flag", "Y" } });
}

// Goods for a pick-up are collected at the store, so they cannot be received before they reach it.
inline constexpr const char* orderListNotYetAtStore = "商品尚未到达自提门店，请在收到到店短信后提货";

bool orderListWaitsForStore(const Json& holder, const Json& order)
{
    if (!DemoOrderList::isPickUp(holder, order))
        return false;
    const auto& paidFrom = holder.contains("paidAt") ? holder : order;
    auto paidAt = DemoJson::integer(paidFrom, "paidAt", 0LL);
    return paidAt > 0 && orderListNow() < paidAt + DemoOrderList::pickUpArrivedAfterSeconds;
}

DemoReply orderListConfirm(const DemoCall& call, DemoState& state)
{
    if (auto gift = DemoGifts::confirm(call, state))
        return *gift;
    auto body = call.body();
    auto* order = orderListLocate(call, state, DemoJson::text(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    auto groupId = DemoJson::text(body, "sgId");
    auto completed = orderListStateNames[static_cast<size_t>(OrderListState::Completed)];
    if (order->value("isShip", "N") == "Y") {
        // Naming no shipment, the receipt is of the whole order: every shipment on its way. Nothing is received
        // while a pick-up parcel of it is still on its way to the store.
        for (const auto& ship : (*order)["ships"])
            if ((groupId.empty() || ship.value("shipId", "") == groupId)
                && orderListStateOf(ship) == OrderListState::Shipped && orderListWaitsForStore(ship, *order))
                return DemoReply::failure(orderListNotYetAtStore);
        bool isReceived = false;
        for (auto& ship : (*order)["ships"]) {
            if (!groupId.empty() && ship.value("shipId", "") != groupId)
                continue;
            if (orderListStateOf(ship) != OrderListState::Shipped) {
                if (!groupId.empty())
                    return DemoReply::failure("该订单当前状态不能确认收货");
                continue;
            }
            ship["state"] = completed;
            ship["receivedAt"] = orderListNow();
            isReceived = true;
        }
        if (isReceived) {
            // Its last shipment received (or called off), the order is.
            orderListSettleSplit(*order, orderListNow());
            return orderListOk();
        }
        return DemoReply::failure(groupId.empty() ? "该订单当前状态不能确认收货" : "配送单不存在");
    }
    if (orderListStateOf(*order) != OrderListState::Shipped)
        return DemoReply::failure("该订单当前状态不能确认收货");
    if (orderListWaitsForStore(*order, *order))
        return DemoReply::failure(orderListNotYetAtStore);
    (*order)["state"] = completed;
    (*order)["receivedAt"] = orderListNow();
    return orderListOk();
}

DemoReply orderListOperate(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto orderId = DemoJson::text(body, "orderId");
    auto shipId = DemoJson::text(body, "shippingId");
    auto operation = orderListNumber(body, "operateType", 0);
    for (auto* list : orderListAllLists(call, state)) {
        auto* order = orderListFind(*list, orderId);
        if (!order)
            continue;
        if (operation == 1) {
            if (!orderListIsDeletable(*order))
                return DemoReply::failure("该订单当前状态不能删除");
            (*order)["inBin"] = true;
            return orderListOk();
        }
        if ((operation != 2 && operation != 3) || !order->value("inBin", false))
            return DemoReply::failure("不支持的操作");
        auto& ships = (*order)["ships"];
        auto groups = std::count_if(
            ships.begin(), ships.end(), [](const Json& ship) { return !ship.value("restored", false); });
        // One package of several: only that package leaves the bin.
        if (groups > 1 && !shipId.empty()) {
            for (size_t index = 0; index < ships.size(); ++index) {
                if (ships[index].value("shipId", "") != shipId)
                    continue;
                if (operation == 2)
                    ships.erase(ships.begin() + static_cast<long>(index));
                else
                    ships[index]["restored"] = true;
                return orderListOk();
            }
            return DemoReply::failure("配送单不存在");
        }
        if (operation == 2) {
            list->erase(list->begin() + (order - &(*list)[0]));
            return orderListOk();
        }
        order->erase("inBin");
        for (auto& ship : ships)
            ship.erase("restored");
        return orderListOk();
    }
    return DemoReply::failure("订单不存在");
}

// The older list's flags of a state: the buttons it offers. A completed group offers its review only while goods of
// it wait for one, as the order list's do.
void olderListFlags(Json& target, OrderListState state, bool isGroup, bool isWaitingForReview = false)
{
    auto flag = [](bool set) { return set ? "Y" : "N"; };
    if (isGroup) {
        target["isShowConfirmOrderButton"] = flag(state == OrderListState::Shipped);
        target["isShowShipHistoryButton"] = flag(state == OrderListState::Shipped || state == OrderListState::Paid);
        target["isShowCommentProductButton"] = flag(state == OrderListState::Completed && isWaitingForReview);
    } else {
        target["isShowOrderHistoryButton"] = flag(state == OrderListState::Shipped || state == OrderListState::Paid);
    }
    target["isShowReBuyButton"] = flag(state == OrderListState::Completed || state == OrderListState::Cancelled);
}

Json olderListGoods(const Json& products)
{
    Json goods = Json::array();
    for (const auto& product : products) {
        if (DemoJson::integer(product, "itemType", 1) == 2)
            continue;
        goods.push_back({ { "skuid", product.value("skuid", "") }, { "prodName", product.value("prodName", "") },
            { "productid", product.value("productid", "") },
            { "quantity", std::to_string(DemoJson::integer(product, "quantity", 1LL)) },
            { "imageurl", product.value("imageurl", "") }, { "proddetailurl", "" } });
    }
    return goods;
}

// An order as the older list shows it: texts for flags and numbers, the buttons as "isShow…Button" flags.
Json olderListReplyOrder(
    const Json& record, const std::set<std::string>& waitingForReview, const OrderListRefunded& refundedOf)
{
    auto state = orderListStateOf(record);
    bool isPresale = record.value("ordertype", "") == "5";
    bool isUnpaid = state == OrderListState::Unpaid;
    bool isBalanceDue = state == OrderListState::BalanceDue;
    // One paid at the store, or whose remittance the store is checking, waits for no online payment.
    bool paysOnline = isUnpaid && !DemoOrderList::isPaidAtStore(record) && !DemoOrderList::isRemittanceReported(record);
    auto remaining = paysOnline ? std::to_string(DemoOrderList::payRemaining(record)) : "";
    auto balanceRemaining = isBalanceDue ? std::to_string(DemoOrderList::payRemaining(record)) : "";
    Json order { { "orderId", record.value("orderId", "") }, { "ordertype", record.value("ordertype", "1") },
        { "submitTime", record.value("submitTime", "") }, { "isShip", record.value("isShip", "N") },
        { "isShowSplitOrderMsg", record.value("isShowSplitOrderMsg", "N") },
        { "shipcount", record.value("shipcount", "1") }, { "isNPOPOrder", record.value("isNPOPOrder", "N") },
        { "shopid", record.value("shopid", "") },
        // Its words as the order list's: one paid on delivery or at a store waits for its goods unpaid, not 已支付.
        { "orderStatus", orderListShownWord(DemoOrderList::shownStatusText(record), refundedOf(record, nullptr)) },
        { "orderTotalAmount", record.value("orderTotalAmount", "") },
        { "depositAmount", DemoPresale::shownDeposit(record) }, { "balanceAmount", record.value("balanceAmount", "") },
        { "isShowPayExpiryTime", paysOnline || isBalanceDue ? "Y" : "N" },
        { "payRemainTime", isPresale ? "" : remaining }, { "payDepositRemainTime", isPresale ? remaining : "" },
        { "payBalanceRemainTime", balanceRemaining }, { "orderShipid", record.value("orderShipid", "") },
        { "isShowPayButton", paysOnline && !isPresale ? "Y" : "N" },
        { "isShowPayDepositButton", isUnpaid && isPresale ? "Y" : "N" },
        { "isShowPayBalanceButton", isBalanceDue ? "Y" : "N" }, { "restAmmount", orderListShownAmount(record, state) },
        { "isHaveAuthentication", record.value("isHaveAuthentication", "") },
        { "paymentGroupCustomType", record.value("paymentGroupCustomType", "") },
        { "orderProducts", olderListGoods(record.value("orderProducts", Json::array())) }, { "ships", Json::array() } };
    olderListFlags(order, state, false);
    // A parcel is deleted with its order: the order and each parcel offer the delete only once the order may go.
    auto isDeletable = orderListIsDeletable(record) ? "Y" : "N";
    order["isCanBedelete"] = isDeletable;
    for (const auto& ship : record.value("ships", Json::array())) {
        auto shipState = orderListStateOf(ship);
        Json group { { "shipId", ship.value("shipId", "") },
            { "shipStatus",
                orderListShownWord(DemoOrderList::shownStatusText(ship, &record), refundedOf(record, &ship)) },
            { "shipamout", ship.value("shipamout", "") }, { "shopid", ship.value("shopid", "") },
            { "shopName", ship.value("shopName", "") }, { "activationUrl", ship.value("activationUrl", "") },
            { "isShowActivationButton", ship.value("hasActivation", false) ? "Y" : "N" },
            { "shipProducts", olderListGoods(ship.value("shipProducts", Json::array())) } };
        olderListFlags(group, shipState, true, waitingForReview.contains(ship.value("shipId", "")));
        group["isCanBedelete"] = isDeletable;
        order["ships"].push_back(group);
    }
    return order;
}

// Waiting for review (7) is the orders with goods of them in the review list.
bool olderListMatches(const Json& order, long long status, const std::set<std::string>& waitingForReview)
{
    if (status != 7)
        return orderListMatches(order, status);
    if (order.value("inBin", false))
        return false;
    if (waitingForReview.contains(order.value("orderId", "")))
        return true;
    const auto& ships = order.value("ships", Json::array());
    return std::any_of(ships.begin(), ships.end(),
        [&](const Json& ship) { return waitingForReview.contains(ship.value("shipId", "")); });
}

DemoReply olderListPage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto status = orderListNumber(body, "orderStatus", 1);
    auto pageSize = std::max(1LL, orderListNumber(body, "pageSize", 10));
    auto currentPage = std::max(1LL, orderListNumber(body, "currentPage", 1));
    auto waitingForReview = DemoAppraise::ordersWaitingForReview(call, state);
    Json matching = Json::array();
    auto take = [&](const Json& orders) {
        for (const auto& order : orders) {
            if (olderListMatches(order, status, waitingForReview))
                matching.push_back(order);
        }
    };
    if (orderListNumber(body, "orderType", 1) == 8) {
        take(prepaidCardOrders(call, state));
    } else {
        take(olderListOwnOrders(call, state));
        take(orderListOrders(call, state));
    }
    auto total = static_cast<long long>(matching.size());
    auto page = orderListSlice(
        matching, currentPage, pageSize, [&, refundedOf = orderListRefundedOf(call, state)](const Json& order) {
            return olderListReplyOrder(order, waitingForReview, refundedOf);
        });
    return DemoReply::json({ { "isSuccess", "Y" }, { "pageInfo", { { "totalRecords", total } } }, { "duration", "1" },
        { "serverTime", orderListServerTime() }, { "orderlist", page } });
}

// A bin order: one group per package still in the bin, or the order's own group when it never shipped.
Json recycleBinOrder(const Json& record)
{
    auto group = [](const std::string& id, const std::string& price, const Json& products) {
        Json goods = Json::array();
        for (const auto& product : products) {
            if (DemoJson::integer(product, "itemType", 1) != 2)
                goods.push_back(
                    { { "productID", product.value("productid", "") }, { "skuid", product.value("skuid", "") },
                        { "name", product.value("prodName", "") }, { "imgUrl", product.value("imageurl", "") },
                        { "quantity", std::to_string(DemoJson::integer(product, "quantity", 1LL)) }, { "url", "" } });
        }
        return Json { { "shippingGroupId", id }, { "shipPrice", price }, { "products", goods } };
    };
    Json groups = Json::array();
    if (record.value("isShip", "N") == "Y") {
        for (const auto& ship : record["ships"]) {
            if (!ship.value("restored", false))
                groups.push_back(group(ship.value("shipId", ""), ship.value("shipamout", ""), ship["shipProducts"]));
        }
    } else {
        groups.push_back(group(record.value("orderShipid", ""), orderListShownAmount(record, orderListStateOf(record)),
            record.value("orderProducts", Json::array())));
    }
    // The amount the order's list row showed: what a paid order cost, where the balance paid it all too.
    return { { "orderId", record.value("orderId", "") },
        { "orderPrice", groups.size() > 1 ? "0" : orderListShownAmount(record, orderListStateOf(record)) },
        { "submitedTime", record.value("submitTime", "") }, { "orderState", "已删除" },
        { "orderType", record.value("ordertype", "1") }, { "shipGroups", groups } };
}

DemoReply recycleBinPage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto pageSize = std::max(1LL, orderListNumber(body, "pageSize", 15));
    auto currentPage = std::max(1LL, orderListNumber(body, "currentPage", 1));
    Json binned = Json::array();
    for (auto* list : orderListAllLists(call, state)) {
        for (const auto& order : *list) {
            if (order.value("inBin", false))
                binned.push_back(recycleBinOrder(order));
        }
    }
    auto page = orderListSlice(binned, currentPage, pageSize, [](const Json& order) { return order; });
    return DemoReply::json({ { "isSuccess", "Y" }, { "recycleOrderList", page } });
}

DemoReply orderListRebuy(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListLocate(call, state, DemoJson::text(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    Json lines = Json::array();
    auto take = [&](const Json& products) {
        for (const auto& product : products) {
            if (DemoJson::integer(product, "itemType", 1) != 2)
                lines.push_back({ { "skuID", product.value("skuid", "") },
                    { "count", DemoJson::integer(product, "quantity", 1) } });
        }
    };
    take((*order)["orderProducts"]);
    for (const auto& ship : (*order)["ships"])
        take(ship["shipProducts"]);
    // A goods line brings the accessories its cart line shows with it, which the order lists as goods of their own:
    // those pieces go in with their goods, not a second time.
    std::map<std::string, long long> brought;
    for (const auto& line : lines)
        if (const auto* goods = DemoCatalogue::cartGoodsOfSku(DemoJson::text(line, "skuID")))
            for (const auto& accessory :
                goods->value("line", Json::object()).value("peijianGoodsList", Json::array()))
                brought[DemoJson::text(accessory, "skuID")]
                    += DemoJson::integer(accessory, "goodsCount", 1LL) * DemoJson::integer(line, "count", 1LL);
    Json added = Json::array();
    for (auto line : lines) {
        auto& implied = brought[DemoJson::text(line, "skuID")];
        auto count = DemoJson::integer(line, "count", 1LL);
        auto left = count - std::min(count, implied);
        implied -= count - left;
        if (left <= 0)
            continue;
        line["count"] = left;
        added.push_back(std::move(line));
    }
    if (auto refusal = DemoCatalogue::cartAddLines(call.user, state, added))
        return DemoReply::failure(*refusal);
    return orderListOk();
}

// An offline payment report: kept with the order for the store's staff to match; the order stays unpaid.
DemoReply orderListOfflineReport(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListLocate(call, state, DemoJson::text(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    // Only an order its fill order chose to pay offline is paid by a report; one the store cancelled (its day to pay
    // ran out) says so, and a report already made is being checked.
    if (DemoJson::text(*order, "paymentGroupCustomType").empty())
        return DemoReply::failure("该订单无需填写付款确认信息");
    if (orderListStateOf(*order) == OrderListState::Cancelled)
        return DemoReply::failure(DemoOrderList::cancelledMessage);
    if (orderListStateOf(*order) != OrderListState::Unpaid)
        return DemoReply::failure("该订单当前状态不能提交付款信息");
    if (DemoOrderList::isRemittanceReported(*order))
        return DemoReply::failure(DemoOrderList::remittanceCheckedTip);
    for (auto* key :
        { "state", "city", "region", "paymentDate", "remitterName", "serialNumber", "transactionBankName" }) {
        if (DemoJson::text(body, key).empty())
            return DemoReply::failure("付款信息不完整");
    }
    (*order)["offlineReport"] = body;
    (*order)["offlineReport"]["reportedAt"] = orderListNow();
    return orderListOk();
}

// The other-orders menu: the entries the store offers, of which the app shows the first (the member's lottery bets, on
// the lottery's own page, as nothing else of the app lists them), and the count of prepaid-card orders.
DemoReply orderListOtherMenu(const DemoCall& call, DemoState& state)
{
    // The prepaid-card entry counts the orders its list shows.
    const auto& cards = prepaidCardOrders(call, state);
    auto cardCount
        = std::count_if(cards.begin(), cards.end(), [](const Json& order) { return !order.value("inBin", false); });
    return DemoReply::json({ { "isSuccess", "Y" },
        { "orderMenuList",
            Json::array({ { { "orderName", "彩票订单" }, { "orderIcon", "icon_dingdan_game" },
                              { "orderUrl", "https://m.tulo.example/index.php?ctl=lottery&act=myLottery" },
                              { "intOrderCount", 0 } },
                { { "orderName", "电影票订单" }, { "orderIcon", "icon_dingdan_film" },
                    { "orderUrl", "https://m.tulo.example/movie_orders.html" }, { "intOrderCount", 0 } } }) },
        { "orderArray", Json::array({ { { "orderType", "8" }, { "orderCount", cardCount } } }) } });
}

}

// The order lists of a file of an earlier run, in the shape the lists read now:
// - the store's own orders go from the lists of a member whose history they are not (an earlier run gave them to
//   every member), with the cashier's entries of their unpaid ones;
// - the store's own unpaid orders, of the order list and the prepaid cards', are dated by their deadline (a list kept
//   before said they were placed days before their time to pay began); of the demo member's history, the pick-up seed
//   is collected at the store its detail names, the overseas seed still unpaid is taxed by the rule (an earlier run
//   taxed it a flat 30.00, 268.00 in all), the older completed orders join a list kept before they were in it, and the
//   three-package order comes over from the older list;
DEMO_STATE_MIGRATION(orderLists, 1)
{
    auto& sections = state.keptSections();
    // First of all, before any seed is numbered here or by the after-sales records' step (which runs later, by its
    // name): a member other than the demo member whose list an earlier run kept under the seeds' own numbers keeps
    // them, so that every record naming them still finds its order.
    if (auto lists = sections.find("orderlist"); lists != sections.end() && lists->second.is_object())
        for (const auto& [member, list] : lists->second.items()) {
            if (member == DemoMember::seedOwner || !list.is_array()
                || !std::any_of(list.begin(), list.end(),
                    [](const Json& order) { return orderListSeedIds().contains(DemoJson::text(order, "orderId")); }))
                continue;
            auto& series = state.section("orderNumbers")["seedSeries"];
            if (!series.is_object())
                series = Json::object();
            if (!series.contains(member))
                series[member] = 0;
        }
    auto membersOf = [&](const char* name) {
        std::vector<std::string> members;
        if (auto found = sections.find(name); found != sections.end() && found->second.is_object())
            for (const auto& [member, list] : found->second.items())
                if (list.is_array())
                    members.push_back(member);
        return members;
    };
    auto placedOf = [&](const std::string& member) -> Json* {
        auto found = sections.find("orders");
        if (found == sections.end() || !found->second.is_object() || !found->second.contains(member))
            return nullptr;
        return &found->second[member];
    };
    for (const char* name : { "orderlist", "olderorderlist", "prepaidcardorders" })
        for (const auto& member : membersOf(name))
            if (!DemoOrderList::holdsStoreHistory(state, member)) {
                Json none;
                auto* placed = placedOf(member);
                orderListDropSeeds(sections[name][member], placed ? *placed : none);
            }
    for (const auto& member : membersOf("prepaidcardorders"))
        orderListDateUnpaidSeeds(sections["prepaidcardorders"][member]);
    for (const auto& member : membersOf("orderlist")) {
        auto& mine = sections["orderlist"][member];
        auto* placed = placedOf(member);
        if (DemoOrderList::holdsStoreHistory(state, member)) {
            orderListDateUnpaidSeeds(mine);
            orderListMendPickUpSeed(mine);
            Json none;
            orderListMendOverseasSeed(mine, placed ? *placed : none,
                demoPayKitsIsPaid(state, member, DemoOrderList::seedNumber(state, member, orderListOverseasSeed)));
            auto older = orderListSeedsOf(state, member, orderListAfterSalesSeeds());
            bool known = std::any_of(mine.begin(), mine.end(), [&](const Json& each) {
                return std::any_of(older.begin(), older.end(),
                    [&](const Json& seed) { return each.value("orderId", "") == seed.value("orderId", ""); });
            });
            for (auto& order : older)
                if (!known)
                    mine.push_back(std::move(order));
            orderListTakeThreePackageSeed(state, member, state.section("olderorderlist")[member], mine);
            if (state.section("olderorderlist")[member].is_null())
                state.section("olderorderlist").erase(member);
        }
    }
}

// An order kept before every order had its one deadline has none: the pages then counted from whenever they were
// asked, so its time to pay never ran out and its placing moved with each look. It gets the deadline an order placed
// now gets.
DEMO_STATE_MIGRATION(orders, 1)
{
    auto* found = state.keptObject("orders");
    if (!found)
        return;
    for (auto& [user, orders] : found->items()) {
        if (!orders.is_array())
            continue;
        for (auto& order : orders)
            if (order.is_object() && !order.contains("deadline"))
                order["deadline"] = DemoOrderList::payDeadline();
    }
}

// Orders an earlier run placed to be paid by a transfer or a remittance were listed without the mark that makes
// their pay button open the transfer's report: each gets it from the way its fill order chose to pay.
DEMO_STATE_MIGRATION(orderListOfflinePayTypes, 2)
{
    auto* lists = state.keptObject("orderlist");
    auto* placed = state.keptObject("orders");
    if (!lists || !placed)
        return;
    for (auto& [user, list] : lists->items()) {
        auto orders = placed->find(user);
        if (!list.is_array() || orders == placed->end() || !orders->is_array())
            continue;
        for (auto& record : list) {
            if (!record.is_object() || record.contains("paymentGroupCustomType"))
                continue;
            auto orderId = DemoJson::text(record, "orderId");
            for (const auto& order : *orders)
                if (order.is_object() && DemoJson::text(order, "orderId") == orderId)
                    if (auto type = orderListOfflinePayType(DemoJson::text(order, "payModeID")); !type.empty())
                        record["paymentGroupCustomType"] = type;
        }
    }
}

// An earlier run's report of a transfer kept no time: it counts as reported as the store first loads the file, so that
// its staff match it within the working days the pay-method page states from then.
DEMO_STATE_MIGRATION(orderListReportTimes, 3)
{
    auto* lists = state.keptObject("orderlist");
    if (!lists)
        return;
    for (auto& [user, list] : lists->items()) {
        if (!list.is_array())
            continue;
        for (auto& record : list)
            if (record.is_object() && record.contains("offlineReport") && record["offlineReport"].is_object()
                && !record["offlineReport"].contains("reportedAt"))
                record["offlineReport"]["reportedAt"] = orderListNow();
    }
}

// The order list's record of that order, or nothing.
const Json* orderListRecordOf(const Json& records, const std::string& orderId)
{
    auto found = std::find_if(
        records.begin(), records.end(), [&](const Json& each) { return orderListIsOrder(each, orderId); });
    return found == records.end() ? nullptr : &*found;
}

// What a cancelled order took from the member goes back to the member, once: all its fill order took of the member's
// own (the balance, the 闪星, the store points, the coupons, the prepaid cards, the wallet), each where it came from,
// and a presale order's deposit paid online, the way it was paid. All are dated by the cancellation: the buyer's, the
// close of a presale's balance time, or the deadline its payment missed.
DEMO_CLOCK_SETTLEMENT(cancelledOrders)
{
    const auto& placed = state.section("orders");
    auto mine = placed.find(user);
    if (mine == placed.end() || !mine->is_array())
        return;
    auto money = [](const Json& order, const char* key) {
        auto value = Decimal::fromString(DemoJson::text(order, key));
        return value.isNaN() || value.isNegative() ? Decimal::zero() : value;
    };
    bool hasOpen = std::any_of(mine->begin(), mine->end(), [&](const Json& order) {
        return !order.value("isSettled", false)
            && (DemoMember::tookAny(order) || !money(order, "depositPaidOnline").isZero());
    });
    if (!hasOpen)
        return;
    DemoCall call;
    call.user = user;
    const auto& records = orderListOrders(call, state);
    for (auto& order : state.section("orders")[user]) {
        auto online = order.value("isDepositPaid", false) ? money(order, "depositPaidOnline") : Decimal::zero();
        if (order.value("isSettled", false) || (!DemoMember::tookAny(order) && online.isZero()))
            continue;
        auto orderId = DemoJson::text(order, "orderId");
        const auto* record = orderListRecordOf(records, orderId);
        if (!record)
            continue;
        auto current = orderListStateOf(*record);
        // One that can still be called off may still give back what it took.
        if (current == OrderListState::DepositPaid || current == OrderListState::BalanceDue
            || orderListIsCancellable(*record))
            continue;
        // Paid in full, the order keeps what it took.
        order["isSettled"] = true;
        if (current != OrderListState::Cancelled)
            continue;
        auto cancelledAt = record->contains("cancelledAt") ? DemoJson::integer(*record, "cancelledAt", 0LL)
            : order.value("isDepositPaid", false)          ? DemoJson::integer(*record, "balanceClosesAt", 0LL)
                                                           : DemoJson::integer(*record, "deadline", 0LL);
        cancelledAt = std::min(cancelledAt, orderListNow());
        order["returnedAt"] = cancelledAt;
        DemoMember::giveBack(state, user, orderId, order, static_cast<double>(cancelledAt));
        if (!online.isZero())
            DemoReturns::addCancellationRefund(state, user, orderId, DemoCatalogue::moneyText(online),
                DemoClock::fullTime(static_cast<double>(cancelledAt)), record->value("orderProducts", Json::array()));
    }
}

// When the order was received, by the member or by itself; now where it kept no time.
long long orderListReceivedAt(const Json& record)
{
    auto at = std::max(DemoJson::integer(record, "receivedAt", 0LL), DemoJson::integer(record, "autoReceivedAt", 0LL));
    return at > 0 ? std::min(at, orderListNow()) : orderListNow();
}

// A run's order gives the member the 闪星 its detail promises once it is received (by the member or by itself), once.
// One cancelled gives none.
DEMO_CLOCK_SETTLEMENT(receivedOrderPoints)
{
    const auto& placed = state.section("orders");
    auto mine = placed.find(user);
    if (mine == placed.end() || !mine->is_array() || std::all_of(mine->begin(), mine->end(), [](const Json& order) {
            return order.value("isPointsSettled", false);
        }))
        return;
    DemoCall call;
    call.user = user;
    const auto& records = orderListOrders(call, state);
    for (auto& order : state.section("orders")[user]) {
        if (order.value("isPointsSettled", false))
            continue;
        const auto* record = orderListRecordOf(records, DemoJson::text(order, "orderId"));
        if (!record)
            continue;
        auto current = orderListStateOf(*record);
        if (current == OrderListState::Cancelled) {
            order["isPointsSettled"] = true;
            continue;
        }
        if (current != OrderListState::Completed)
            continue;
        order["isPointsSettled"] = true;
        // What it gave stays on the order, for a refund of its goods to take back.
        order["pointsGiven"] = DemoMember::moveShanxing(state, user, "订单赠送", DemoOrderList::pointsGiven(*record),
            static_cast<double>(orderListReceivedAt(*record)), DemoJson::text(order, "orderId"));
    }
}

DEMO_STORE_ROUTES(orderlist)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/order/newUserOrderListView.jsp", Access::LoggedIn, orderListPage);
    store.route("POST", "/mobile/order/orderprocessing/cancelOrder.jsp", Access::LoggedIn, orderListCancel);
    store.route("POST", "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp", Access::LoggedIn, orderListConfirm);
    store.route("POST", "/mobile/profile/order/orderOperate.jsp", Access::LoggedIn, orderListOperate);
    store.route("POST", "/mobile/profile/order/userOrderListView.jsp", Access::LoggedIn, olderListPage);
    store.route("POST", "/mobile/profile/order/recycleOrderList.jsp", Access::LoggedIn, recycleBinPage);
    store.route("POST", "/mobile/profile/order/reBuyOrderGoods.jsp", Access::LoggedIn, orderListRebuy);
    store.route("POST", "/mobile/order/orderQueryFilter.jsp", Access::LoggedIn, orderListOtherMenu);
    store.route("POST", "/mobile/order/orderprocessing/confirmPaymen.jsp", Access::LoggedIn, orderListOfflineReport);
}

namespace DemoOrderList {

bool holdsStoreHistory(DemoState& state, const std::string& user) { return !DemoMember::startsEmpty(state, user); }

bool isCancellable(const Json& record) { return orderListIsCancellable(record) || orderListIsCancellablePaid(record); }

Json& orders(const DemoCall& call, DemoState& state) { return orderListOrders(call, state); }

std::vector<Decimal> shares(const Decimal& total, const std::vector<Decimal>& weights)
{
    std::vector<Decimal> parts(weights.size(), Decimal::zero());
    if (parts.empty())
        return parts;
    auto sum = Decimal::zero();
    for (const auto& weight : weights)
        sum = sum + weight;
    auto given = Decimal::zero();
    for (size_t index = 0; index + 1 < parts.size(); ++index) {
        if (!sum.isZero())
            parts[index] = (total * weights[index] / sum).roundedToScale(2, RoundingMode::Down);
        given = given + parts[index];
    }
    parts.back() = total - given;
    return parts;
}

void shareOut(std::vector<ShipPart>& parts, const Decimal& otherDeductions, const std::vector<Decimal>& payments)
{
    std::vector<Decimal> bases;
    for (const auto& part : parts)
        bases.push_back(part.goods + part.freight - part.promotion);
    auto taken = shares(otherDeductions, bases);
    std::vector<Decimal> costs;
    for (size_t index = 0; index < parts.size(); ++index) {
        parts[index].deduction = parts[index].promotion + taken[index];
        parts[index].cost = bases[index] - taken[index];
        parts[index].payments.assign(payments.size(), Decimal::zero());
        costs.push_back(parts[index].cost);
    }
    for (size_t kind = 0; kind < payments.size(); ++kind) {
        auto split = shares(payments[kind], costs);
        for (size_t index = 0; index < parts.size(); ++index)
            parts[index].payments[kind] = split[index];
    }
    if (payments.empty() || parts.empty())
        return;
    // Each shipment's parts come to its cost: what its rounding left moves between its online part and the last's.
    for (size_t index = 0; index + 1 < parts.size(); ++index) {
        auto paid = Decimal::zero();
        for (const auto& payment : parts[index].payments)
            paid = paid + payment;
        auto left = parts[index].cost - paid;
        parts[index].payments.back() = parts[index].payments.back() + left;
        parts.back().payments.back() = parts.back().payments.back() - left;
    }
}

std::vector<const Json*> allOrders(const DemoCall& call, DemoState& state)
{
    std::vector<const Json*> all;
    // Both lists are made before either is read: making one may add to the state.
    const auto& listed = orderListOrders(call, state);
    const auto& older = olderListOwnOrders(call, state);
    const auto& cards = prepaidCardOrders(call, state);
    for (const auto* orders : { &listed, &older, &cards })
        for (const auto& order : *orders)
            all.push_back(&order);
    return all;
}

std::vector<const Json*> reviewableOrders(const DemoCall& call, DemoState& state)
{
    auto visible = allOrders(call, state);
    std::erase_if(visible, [](const Json* order) {
        return order->value("inBin", false) || order->value("isVirtual", false) || order->value("ordertype", "") == "8";
    });
    return visible;
}

Json counts(const DemoCall& call, DemoState& state)
{
    const auto& mine = orderListOrders(call, state);
    auto count = [&](long long tab) {
        return std::to_string(
            std::count_if(mine.begin(), mine.end(), [tab](const Json& order) { return orderListMatches(order, tab); }));
    };
    return { { "waitPayOrderNum", count(2) }, { "readyConfirmOrderNum", count(3) } };
}

std::string statusText(const Json& record) { return orderListStatusText(orderListStateOf(record)); }

std::string shownAmount(const Json& record) { return orderListShownAmount(record, orderListStateOf(record)); }

std::string shownStatusText(const Json& record, const Json* order)
{
    auto state = orderListStateOf(record);
    if (isRemittanceReported(order ? *order : record))
        return remittanceCheckedStatus;
    if (!isPaidAtStore(order ? *order : record) || (state != OrderListState::Paid && state != OrderListState::Shipped))
        return orderListStatusText(state);
    bool onDelivery = DemoJson::text(order ? *order : record, "orderPayType").starts_with("货到付款");
    return std::string(state == OrderListState::Paid ? "待发货" : "已出库")
        + (onDelivery ? "（货到付款）" : "（到店付款）");
}

bool isCancelled(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    if (DemoGifts::isCancelled(call, state, orderId))
        return true;
    // In whichever list holds it: a card order cancelled is as closed as any.
    if (const auto* record = orderListLocate(call, state, orderId))
        return orderListStateOf(*record) == OrderListState::Cancelled;
    auto topUp = DemoTopUp::cashierOrder(call.user, orderId, state);
    return topUp.is_object() && topUp.value("isCancelled", false);
}

std::string ownMoneyBack(const Json& order)
{
    std::string back;
    const std::pair<const char*, const char*> parts[]
        = { { "payBalance", "余额" }, { "usedWqdAmount", "稳钱袋" }, { "prepaidCardAomount", "星点卡" } };
    for (const auto& [key, name] : parts) {
        auto amount = Decimal::fromString(DemoJson::text(order, key));
        if (!amount.isNaN() && amount > Decimal::zero())
            back += (back.empty() ? "" : "、") + std::string(name) + "¥" + DemoCatalogue::moneyText(amount);
    }
    return back.empty() ? back : "使用的" + back + "已退回原账户";
}

std::string lateMoneyBack(DemoState& state, const std::string& user, const std::string& orderId)
{
    auto given = demoPayKitsRefunded(state, user, orderId);
    return given ? "订单取消后收到的付款¥" + *given + "已原路退回" : std::string();
}

std::string cancelledMoneyNote(
    DemoState& state, const std::string& user, const std::string& orderId, const Json& order, bool isOwnMoneySaid)
{
    auto note = isOwnMoneySaid ? std::string() : ownMoneyBack(order);
    if (auto late = lateMoneyBack(state, user, orderId); !late.empty())
        note += (note.empty() ? "" : "；") + late;
    if (note.empty() && !isOwnMoneySaid)
        note = "订单未扣款，无需退款";
    return note;
}

std::vector<bool> areCancelled(const DemoCall& call, DemoState& state, const std::vector<std::string>& orderIds)
{
    std::vector<bool> cancelled;
    if (orderIds.empty())
        return cancelled;
    cancelled.push_back(isCancelled(call, state, orderIds.front()));
    if (orderIds.size() == 1)
        return cancelled;
    std::vector<std::string> rest(orderIds.begin() + 1, orderIds.end());
    auto giftsCancelled = DemoGifts::areCancelled(call, state, rest);
    auto lists = orderListAllLists(call, state);
    for (size_t index = 0; index < rest.size(); ++index) {
        if (giftsCancelled[index]) {
            cancelled.push_back(true);
            continue;
        }
        const Json* record = nullptr;
        for (auto* list : lists)
            if ((record = orderListFind(*list, rest[index])))
                break;
        if (record) {
            cancelled.push_back(orderListStateOf(*record) == OrderListState::Cancelled);
            continue;
        }
        auto topUp = DemoTopUp::cashierOrder(call.user, rest[index], state);
        cancelled.push_back(topUp.is_object() && topUp.value("isCancelled", false));
    }
    return cancelled;
}

Json shippingHistory(const Json& record, const Json* order)
{
    const auto& whole = order ? *order : record;
    Json history = Json::array();
    auto state = orderListStateOf(record);
    if (whole.value("isVirtual", false)
        || (state != OrderListState::Paid && state != OrderListState::Shipped && state != OrderListState::Completed))
        return history;
    bool isReceived = state == OrderListState::Completed;
    bool isPickUp = DemoOrderList::isPickUp(record, whole);
    auto textOf = [&](const ShippingStep& step) {
        return isPickUp && &step == &shippingSteps[std::size(shippingSteps) - 1] ? pickUpArrivedText : step.text;
    };
    auto signedText = isPickUp ? pickedUpText : signedForText;
    const auto* paidAt = record.contains("paidAt") ? &record["paidAt"] : nullptr;
    if (!paidAt && whole.contains("paidAt"))
        paidAt = &whole["paidAt"];
    if (!paidAt || !paidAt->is_number_integer()) {
        auto submitted = DemoJson::text(whole, "submitTime");
        for (const auto& step : shippingSteps) {
            Json entry { { "orderHistoryInfo", textOf(step) } };
            // The sorting centre wrote no time.
            if (step.afterPaidSeconds != shippedAfterSeconds)
                entry["orderHistoryTime"] = submitted;
            history.push_back(std::move(entry));
        }
        if (isReceived)
            history.push_back({ { "orderHistoryInfo", signedText }, { "orderHistoryTime", submitted } });
        return history;
    }
    auto paid = JsonNumber::integerOr(*paidAt, 0LL);
    auto now = orderListNow();
    // Received, its way ends where it was signed for: a receipt confirmed before the courier came ends it early.
    auto receivedAt = std::min(now, saturatingAdd(paid, receivedAfterSeconds));
    for (const auto* holder : { &record, &whole })
        if (isReceived && holder->contains("receivedAt")) {
            receivedAt = DemoJson::integer(*holder, "receivedAt", receivedAt);
            break;
        }
    // Received by itself: signed for when the courier came, then received when its confirm period ended.
    long long autoReceivedAt = 0;
    if (isReceived && !record.contains("receivedAt")) {
        autoReceivedAt = DemoJson::integer(record, "autoReceivedAt", 0LL);
        if (!autoReceivedAt && !whole.contains("receivedAt"))
            autoReceivedAt = DemoJson::integer(whole, "autoReceivedAt", 0LL);
    }
    if (autoReceivedAt)
        receivedAt = std::min(saturatingAdd(paid, receivedAfterSeconds), autoReceivedAt);
    auto until = isReceived ? receivedAt : now;
    auto written = [](long long at) { return DemoClock::fullTime(static_cast<double>(at)); };
    for (const auto& step : shippingSteps) {
        auto at = saturatingAdd(paid, step.afterPaidSeconds);
        if (at > until)
            break;
        history.push_back({ { "orderHistoryInfo", textOf(step) }, { "orderHistoryTime", written(at) } });
    }
    if (isReceived)
        history.push_back({ { "orderHistoryInfo", signedText }, { "orderHistoryTime", written(receivedAt) } });
    if (autoReceivedAt)
        history.push_back(
            { { "orderHistoryInfo", autoReceivedText }, { "orderHistoryTime", written(autoReceivedAt) } });
    return history;
}

std::string lastTrackedTime(const Json& record, const Json* order)
{
    std::string latest;
    for (const auto& step : shippingHistory(record, order))
        if (auto time = DemoJson::text(step, "orderHistoryTime"); !time.empty())
            latest = std::max(latest, time);
    return latest;
}

std::string seedNumber(DemoState& state, const std::string& user, const std::string& seed)
{
    return orderListInSeries(seed, orderListSeedSeries(state, user));
}

std::string seedOf(const std::string& number)
{
    if (number.size() != 10 || number.compare(orderListSeriesAt, 2, "00") == 0
        || !std::all_of(number.begin(), number.end(), [](char digit) { return digit >= '0' && digit <= '9'; }))
        return number;
    auto seed = number.substr(0, orderListSeriesAt) + "00" + number.substr(orderListSeriesAt + 2);
    return orderListSeedIds().contains(seed) || orderListSeedShipIds().contains(seed) ? seed : number;
}

std::string nextOrderId(DemoState& state)
{
    auto& numbers = state.section("orderNumbers");
    auto number = DemoJson::integer(numbers, "last", 8000000LL) + 1;
    numbers["last"] = number;
    return "8" + std::to_string(number);
}

long long payDeadline() { return orderListNow() + orderListPaySeconds; }

long long payDeadline(const std::string& payModeID)
{
    return orderListNow() + DemoPayLimits::seconds(DemoPayLimits::kindOfPayMode(payModeID));
}

long long paySecondsOf(const Json& order)
{
    bool isRemittance
        = DemoPayLimits::kindOfPayMode(DemoJson::text(order, "payModeID")) == DemoPayLimits::Kind::Remittance
        || DemoJson::text(order, "paymentGroupCustomType") == "1";
    return DemoPayLimits::seconds(isRemittance ? DemoPayLimits::Kind::Remittance : DemoPayLimits::Kind::Ordinary);
}

long long secondsUntil(long long deadline) { return std::max(0LL, deadline - orderListNow()); }

std::string payWindowText(long long remainingSeconds)
{
    auto minutes = (std::max(0LL, remainingSeconds) + 59) / 60;
    if (minutes < 60)
        return std::to_string(minutes) + "分钟";
    return std::to_string(minutes / 60) + "小时" + (minutes % 60 == 0 ? "" : std::to_string(minutes % 60) + "分钟");
}

Json chosenInvoice(DemoState& state, const std::string& user, const std::string& singleType)
{
    auto chosen = DemoCatalogue::fillOrderChoices(state, "invoice", user, singleType);
    // The other fill orders' choices live beside the cart's.
    for (const char* other : { "single", "presale", "invoiceUnionInfo" })
        chosen.erase(other);
    return chosen.empty() ? Json { { "invoiceType", "0" } } : chosen;
}

bool isPaidAtStore(const Json& record) { return record.value("isPaidAtStore", false); }

bool isRemittanceReported(const Json& record)
{
    return record.contains("offlineReport") && orderListStateOf(record) == OrderListState::Unpaid;
}

long long pointsGiven(const Json& order)
{
    auto money = [&](const char* key) {
        auto value = Decimal::fromString(DemoJson::text(order, key));
        return value.isNaN() ? Decimal::zero() : value;
    };
    // A paid order of the run keeps what it cost the member apart from what was left to pay online, which the
    // balance may have paid whole. Before it is paid, the balance, the wallet and the prepaid cards took the rest of
    // its amount; a presale order's total is all of it already.
    auto amount = money("orderTotalAmount");
    if (order.contains("paidTotal"))
        amount = money("paidTotal");
    else if (DemoJson::text(order, "ordertype") != "5")
        for (const auto* key : { "payBalance", "usedWqdAmount", "prepaidCardAomount" })
            amount = amount + money(key);
    return std::max(0LL, amount.integerValue()) / 10;
}

bool isPickUp(const Json& record, const Json& order)
{
    const auto& delivery = record.contains("delivery") ? record["delivery"] : order.value("delivery", Json::object());
    return DemoJson::text(delivery, "method") == "门店自提";
}

bool isPickUp(const Json& record) { return isPickUp(record, record); }

long long payRemaining(const Json& record)
{
    auto state = orderListStateOf(record);
    if (state == OrderListState::BalanceDue)
        return DemoPresale::balanceRemaining(record);
    if (state != OrderListState::Unpaid || isPaidAtStore(record) || isRemittanceReported(record))
        return 0;
    return std::max(0LL, DemoJson::integer(record, "deadline", 0LL) - orderListNow());
}

}

// An order of the member's lists (a gift's and a top-up's among them) takes no payment once it is cancelled, by the
// member or when its time to pay ran out.
DEMO_PAY_CHECK(listedOrders)
{
    // Only an order the cashier knows: asking of another module's order would make the member's lists (and their
    // seeds' deadlines) before the member first looks at them.
    const auto& placed = state.section("orders");
    auto mine = placed.find(user);
    bool isPlaced = mine != placed.end() && mine->is_array()
        && std::any_of(
            mine->begin(), mine->end(), [&](const Json& order) { return DemoJson::text(order, "orderId") == orderId; });
    if (!isPlaced && DemoTopUp::cashierOrder(user, orderId, state).is_null())
        return std::nullopt;
    DemoCall call;
    call.user = user;
    if (DemoOrderList::isCancelled(call, state, orderId))
        return std::string(DemoOrderList::cancelledMessage);
    return std::nullopt;
}
