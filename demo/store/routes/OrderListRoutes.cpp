// The demo store's order list: a page of the user's orders by tab, with the buttons each state offers, and the
// actions on them (cancel, confirm receipt, delete into the recycle bin, buy again), plus the other-orders menu.
// Each user starts with a fixed set of orders; the run's own orders from checkout join at the top, unpaid with an
// hour to pay. States change only through these actions; an order paid through the fake provider counts as
// shipped.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/OrderListData.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace {

// The time an unpaid order has to be paid, in seconds.
constexpr long long orderListPaySeconds = 3600;

enum class OrderListState { Unpaid, Shipped, Completed, Cancelled };

constexpr const char* orderListStateNames[] = { "unpaid", "shipped", "completed", "cancelled" };
constexpr const char* orderListStatusTexts[] = { "待支付", "已出库", "已完成", "已取消" };

OrderListState orderListStateOf(const Json& record)
{
    auto name = record.value("state", "");
    for (size_t index = 0; index < std::size(orderListStateNames); ++index) {
        if (name == orderListStateNames[index])
            return static_cast<OrderListState>(index);
    }
    return OrderListState::Unpaid;
}

std::string orderListStatusText(OrderListState state) { return orderListStatusTexts[static_cast<size_t>(state)]; }

long long orderListNow() { return static_cast<long long>(std::floor(Clock::now())); }

// The store's clock as its replies write it, in Beijing time.
std::string orderListServerTime()
{
    auto seconds = static_cast<std::time_t>(orderListNow() + 8 * 3600);
    std::tm parts {};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string orderListText(const Json& value, const char* key)
{
    auto found = value.is_object() ? value.find(key) : value.end();
    if (!value.is_object() || found == value.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    if (found->is_number_integer())
        return std::to_string(found->get<long long>());
    return {};
}

Json orderListButton(const char* code)
{
    struct Label {
        const char* code;
        const char* name;
    };
    static constexpr Label labels[] = { { "btn_pay", "立即支付" }, { "btn_dpay", "支付定金" }, { "btn_cel", "取消订单" },
        { "btn_cfm", "确认收货" }, { "btn_track", "查看物流" }, { "btn_ars", "评价得闪星" },
        { "btn_buyaga", "再次购买" }, { "btn_del", "删除订单" }, { "btn_act", "立即激活" } };
    std::string name;
    for (auto& label : labels) {
        if (std::string_view(label.code) == code)
            name = label.name;
    }
    return { { "buttonName", name }, { "buttonCode", code }, { "buttonUrl", "" }, { "buttonType", "" } };
}

Json orderListButtons(OrderListState state, bool isPresale)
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
    case OrderListState::Shipped:
        add({ "btn_cfm", "btn_track" });
        break;
    case OrderListState::Completed:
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
        { "imageurl", "https://img.tulo.test/goods/" + item.value("skuID", "") + ".jpg" }, { "quantity", quantity },
        { "salePrice", item.value("price", "0.00") }, { "isShowCardNoContractInfo", "N" } };
}

Json orderListGift(size_t position)
{
    auto gift = orderListGoods(position, 1);
    gift["itemType"] = 2;
    gift["salePrice"] = "0.00";
    return gift;
}

// An order record as the store keeps it: the reply's fields, the state, and for an unpaid order its deadline.
Json orderListRecord(const std::string& orderId, OrderListState state, Json products, const std::string& amount)
{
    return { { "orderId", orderId }, { "state", orderListStateNames[static_cast<size_t>(state)] },
        { "ordertype", "1" }, { "isShip", "N" }, { "shopid", "" }, { "shopName", "" },
        { "submitTime", "2026-12-01 10:00:00" }, { "orderTotalAmount", amount }, { "restAmmount", amount },
        { "orderPayType", "在线支付" }, { "orderShipid", "S" + orderId }, { "isNPOPOrder", "N" },
        { "isShowPayExpiryTime", state == OrderListState::Unpaid ? "Y" : "N" }, { "orderProducts", std::move(products) },
        { "ships", Json::array() }, { "shopIconLinkMap", Json::object() }, { "deadline", 0 } };
}

Json orderListShip(const std::string& shipId, OrderListState state, Json products, const std::string& amount)
{
    return { { "shipId", shipId }, { "state", orderListStateNames[static_cast<size_t>(state)] }, { "shopName", "" },
        { "shopid", "" }, { "shipProducts", std::move(products) }, { "shippingActualPayAmount", amount },
        { "shipamout", amount }, { "activationUrl", "" }, { "shopIconLinkMap", Json::object() } };
}

// The orders every user starts with, newest first.
Json orderListSeeds()
{
    auto now = orderListNow();
    Json orders = Json::array();

    auto unpaid = orderListRecord("5100000101", OrderListState::Unpaid,
        Json::array({ orderListGoods(0, 1), orderListGift(3) }), "3299.00");
    unpaid["deadline"] = now + orderListPaySeconds;
    orders.push_back(unpaid);

    auto presale = orderListRecord("5100000102", OrderListState::Unpaid, Json::array({ orderListGoods(2, 1) }), "2999.00");
    presale["ordertype"] = "5";
    presale["isShowDepositAmount"] = "Y";
    presale["depositAmount"] = "100.00";
    presale["balanceAmount"] = "2899.00";
    presale["depositDoneTip"] = "定金已付，尾款支付时间：2026-12-20 10:00:00";
    presale["deadline"] = now + orderListPaySeconds;
    orders.push_back(presale);

    auto groupBuy = orderListRecord("5100000103", OrderListState::Unpaid, Json::array({ orderListGoods(3, 2) }), "178.00");
    groupBuy["ordertype"] = "3";
    groupBuy["fightGroupPayTip"] = "还差1人成团，请在24小时内支付";
    groupBuy["deadline"] = now + orderListPaySeconds;
    orders.push_back(groupBuy);

    // Shipped in two groups; the phone of the first needs activating under a contract plan.
    auto shipped = orderListRecord("5100000104", OrderListState::Shipped, Json::array(), "3458.90");
    shipped["isShip"] = "Y";
    auto phone = orderListGoods(2, 1);
    phone["isShowCardNoContractInfo"] = "Y";
    phone["cardNoContractInfo"]
        = { { "cityCode", "010" }, { "phoneNo", "13800000000" }, { "cityName", "北京" }, { "contractName", "畅享套餐128元" } };
    auto first = orderListShip("6100000104", OrderListState::Shipped, Json::array({ phone }), "2999.00");
    first["activationUrl"] = "https://m.tulo.example/activation.html";
    first["hasActivation"] = true;
    shipped["ships"].push_back(first);
    shipped["ships"].push_back(
        orderListShip("6100000105", OrderListState::Shipped, Json::array({ orderListGoods(1, 1) }), "159.90"));
    orders.push_back(shipped);

    auto shop = orderListRecord("5100000106", OrderListState::Completed, Json::array({ orderListGoods(4, 1) }), "89.00");
    shop["isNPOPOrder"] = "Y";
    shop["shopid"] = "80001";
    shop["shopName"] = "途洛家电旗舰店";
    shop["shopIconLinkMap"] = { { "2", "https://m.tulo.example/mall-80001.html" } };
    orders.push_back(shop);

    auto gift = orderListRecord("5100000107", OrderListState::Shipped,
        Json::array({ orderListGoods(1, 1), orderListGift(4) }), "159.90");
    orders.push_back(gift);

    auto overseas = orderListRecord("5100000108", OrderListState::Unpaid, Json::array({ orderListGoods(5, 1) }), "268.00");
    overseas["ordertype"] = "14";
    overseas["isHaveAuthentication"] = "N";
    overseas["deadline"] = now + orderListPaySeconds;
    orders.push_back(overseas);

    // Paid offline: the user reports the remittance; the store matches it later.
    auto offline = orderListRecord("5100000114", OrderListState::Unpaid, Json::array({ orderListGoods(0, 1) }), "128.50");
    offline["paymentGroupCustomType"] = "1";
    offline["deadline"] = now + orderListPaySeconds;
    orders.push_back(offline);

    // About to run out of time to pay.
    auto closing = orderListRecord("5100000115", OrderListState::Unpaid, Json::array({ orderListGoods(1, 1) }), "159.90");
    closing["deadline"] = now + 65;
    orders.push_back(closing);

    const char* later[] = { "5100000109", "5100000110", "5100000111", "5100000112", "5100000113" };
    const OrderListState laterStates[] = { OrderListState::Completed, OrderListState::Cancelled,
        OrderListState::Shipped, OrderListState::Completed, OrderListState::Cancelled };
    for (size_t index = 0; index < std::size(later); ++index)
        orders.push_back(orderListRecord(
            later[index], laterStates[index], Json::array({ orderListGoods(index, 1) }), "99.00"));
    return orders;
}

// The user's orders: the seeds on first use, then the run's orders from checkout that are not there yet, on top.
Json& orderListOrders(const DemoCall& call, DemoState& state)
{
    auto& mine = state.section("orderlist")[call.user];
    if (!mine.is_array())
        mine = orderListSeeds();
    auto& placed = state.section("orders")[call.user];
    if (!placed.is_array())
        return mine;
    for (const auto& order : placed) {
        auto orderId = orderListText(order, "orderId");
        auto known = std::find_if(
            mine.begin(), mine.end(), [&](const Json& each) { return each.value("orderId", "") == orderId; });
        bool isPaid = order.value("isPaid", false) || orderListText(order, "payStatus") == "paid";
        if (known != mine.end()) {
            if (isPaid && orderListStateOf(*known) == OrderListState::Unpaid)
                (*known)["state"] = orderListStateNames[static_cast<size_t>(OrderListState::Shipped)];
            continue;
        }
        Json products = Json::array();
        size_t position = 0;
        for (const auto& goods : order.value("goods", Json::array())) {
            const auto& all = DemoCatalogue::cartGoods();
            auto skuID = orderListText(goods, "skuID");
            for (position = 0; position < all.size() && all[position].value("skuID", "") != skuID; ++position) { }
            products.push_back(orderListGoods(position, std::max(1LL, goods.value("goodsCount", 1LL))));
        }
        auto amount = orderListText(order, "payAmount");
        auto record = orderListRecord(orderId, isPaid ? OrderListState::Shipped : OrderListState::Unpaid,
            std::move(products), amount.empty() ? orderListText(order, "orderAmount") : amount);
        record["submitTime"] = orderListServerTime();
        record["deadline"] = orderListNow() + orderListPaySeconds;
        mine.insert(mine.begin(), std::move(record));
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
    switch (status) {
    case 2: return any(OrderListState::Unpaid);
    case 3: return any(OrderListState::Shipped);
    case 4: return any(OrderListState::Cancelled);
    case 5: return any(OrderListState::Completed);
    default: return !states.empty();
    }
}

// The order as the list reply shows it: status texts, buttons by state, and the time left to pay.
Json orderListReplyOrder(const Json& record)
{
    Json order = record;
    auto state = orderListStateOf(record);
    bool isPresale = record.value("ordertype", "") == "5";
    order["orderStatus"] = orderListStatusText(state);
    order["payRemainTime"] = state == OrderListState::Unpaid
        ? std::to_string(std::max(0LL, record.value("deadline", 0LL) - orderListNow()))
        : "0";
    order["orderProductTotalCount"] = static_cast<long long>(record["orderProducts"].size());
    if (record.value("isShip", "N") == "Y") {
        order["orderButtons"] = Json::array();
        for (auto& ship : order["ships"]) {
            auto shipState = orderListStateOf(ship);
            ship["shipStatus"] = orderListStatusText(shipState);
            ship["shipButtons"] = orderListButtons(shipState, false);
            if (ship.value("hasActivation", false))
                ship["shipButtons"].push_back(orderListButton("btn_act"));
            ship["shipProductTotalCount"] = static_cast<long long>(ship["shipProducts"].size());
            ship.erase("state");
            ship.erase("hasActivation");
        }
    } else {
        order["orderButtons"] = orderListButtons(state, isPresale);
    }
    order.erase("state");
    order.erase("deadline");
    order.erase("inBin");
    order.erase("offlineReport");
    return order;
}

Json* orderListFind(Json& orders, const std::string& orderId)
{
    for (auto& order : orders) {
        if (order.value("orderId", "") == orderId)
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
        return found->get<long long>();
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

DemoReply orderListPage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto status = orderListNumber(body, "orderStatus", 1);
    auto pageSize = std::max(1LL, orderListNumber(body, "pageSize", 10));
    auto currentPage = std::max(1LL, orderListNumber(body, "currentPage", 1));
    Json matching = Json::array();
    for (const auto& order : orderListOrders(call, state)) {
        if (orderListMatches(order, status))
            matching.push_back(order);
    }
    auto total = static_cast<long long>(matching.size());
    Json page = Json::array();
    for (auto index = (currentPage - 1) * pageSize; index < std::min(total, currentPage * pageSize); ++index)
        page.push_back(orderListReplyOrder(matching[static_cast<size_t>(index)]));
    return DemoReply::json({ { "isSuccess", "Y" },
        { "pageInfo",
            { { "pagecount", (total + pageSize - 1) / pageSize }, { "totalRecords", total },
                { "isShowPim3OrderTab", "N" }, { "queryOrderIds", "" }, { "isHasResult", total > 0 ? "Y" : "N" } } },
        { "serverTime", orderListServerTime() },
        { "fraudPreventionTip", "途洛不会以订单异常、系统升级为由要求您点击链接退款，谨防诈骗！" },
        { "fraudPreventionLink", "https://m.tulo.example/fraud_prevention.html" }, { "orderlist", page } });
}

DemoReply orderListCancel(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListFind(orderListOrders(call, state), orderListText(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    if (orderListStateOf(*order) != OrderListState::Unpaid || order->value("isShip", "N") == "Y")
        return DemoReply::failure("该订单当前状态不能取消");
    (*order)["state"] = orderListStateNames[static_cast<size_t>(OrderListState::Cancelled)];
    return orderListOk();
}

DemoReply orderListConfirm(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListFind(orderListOrders(call, state), orderListText(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    auto groupId = orderListText(body, "sgId");
    auto completed = orderListStateNames[static_cast<size_t>(OrderListState::Completed)];
    if (order->value("isShip", "N") == "Y") {
        for (auto& ship : (*order)["ships"]) {
            if (ship.value("shipId", "") != groupId)
                continue;
            if (orderListStateOf(ship) != OrderListState::Shipped)
                return DemoReply::failure("该订单当前状态不能确认收货");
            ship["state"] = completed;
            return orderListOk();
        }
        return DemoReply::failure("配送单不存在");
    }
    if (orderListStateOf(*order) != OrderListState::Shipped)
        return DemoReply::failure("该订单当前状态不能确认收货");
    (*order)["state"] = completed;
    return orderListOk();
}

DemoReply orderListOperate(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListFind(orderListOrders(call, state), orderListText(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    // Only the move into the recycle bin is offered from the list; the bin's own actions have no screen yet.
    if (orderListNumber(body, "operateType", 0) != 1)
        return DemoReply::failure("不支持的操作");
    auto current = orderListStateOf(*order);
    if (current != OrderListState::Completed && current != OrderListState::Cancelled)
        return DemoReply::failure("该订单当前状态不能删除");
    (*order)["inBin"] = true;
    return orderListOk();
}

DemoReply orderListRebuy(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListFind(orderListOrders(call, state), orderListText(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    Json lines = Json::array();
    auto take = [&](const Json& products) {
        for (const auto& product : products) {
            if (product.value("itemType", 1) != 2)
                lines.push_back({ { "skuID", product.value("skuid", "") }, { "count", product.value("quantity", 1) } });
        }
    };
    take((*order)["orderProducts"]);
    for (const auto& ship : (*order)["ships"])
        take(ship["shipProducts"]);
    DemoCatalogue::cartAddLines(call.user, state, lines);
    return orderListOk();
}

// An offline payment report: kept with the order for the store's staff to match; the order stays unpaid.
DemoReply orderListOfflineReport(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* order = orderListFind(orderListOrders(call, state), orderListText(body, "orderId"));
    if (!order)
        return DemoReply::failure("订单不存在");
    if (orderListStateOf(*order) != OrderListState::Unpaid)
        return DemoReply::failure("该订单当前状态不能提交付款信息");
    for (auto* key : { "state", "city", "region", "paymentDate", "remitterName", "serialNumber", "transactionBankName" }) {
        if (orderListText(body, key).empty())
            return DemoReply::failure("付款信息不完整");
    }
    (*order)["offlineReport"] = body;
    return orderListOk();
}

// The other-orders menu: one entry the store offers, and the count of prepaid-card orders.
DemoReply orderListOtherMenu(const DemoCall&, DemoState&)
{
    return DemoReply::json({ { "isSuccess", "Y" },
        { "orderMenuList",
            Json::array({ { { "orderName", "电影票订单" }, { "orderIcon", "icon_dingdan_film" },
                { "orderUrl", "https://m.tulo.example/movie_orders.html" }, { "intOrderCount", 0 } } }) },
        { "orderArray", Json::array({ { { "orderType", "8" }, { "orderCount", 2 } } }) } });
}

}

DEMO_STORE_ROUTES(orderlist)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/order/newUserOrderListView.jsp", Access::LoggedIn, orderListPage);
    store.route("POST", "/mobile/order/orderprocessing/cancelOrder.jsp", Access::LoggedIn, orderListCancel);
    store.route("POST", "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp", Access::LoggedIn, orderListConfirm);
    store.route("POST", "/mobile/profile/order/orderOperate.jsp", Access::LoggedIn, orderListOperate);
    store.route("POST", "/mobile/profile/order/reBuyOrderGoods.jsp", Access::LoggedIn, orderListRebuy);
    store.route("POST", "/mobile/order/orderQueryFilter.jsp", Access::LoggedIn, orderListOtherMenu);
    store.route("POST", "/mobile/order/orderprocessing/confirmPaymen.jsp", Access::LoggedIn, orderListOfflineReport);
}

namespace DemoOrderList {

Json& orders(const DemoCall& call, DemoState& state) { return orderListOrders(call, state); }

std::string statusText(const Json& record) { return orderListStatusText(orderListStateOf(record)); }

std::string text(const Json& record, const char* key) { return orderListText(record, key); }

long long payRemaining(const Json& record)
{
    if (orderListStateOf(record) != OrderListState::Unpaid)
        return 0;
    return std::max(0LL, record.value("deadline", 0LL) - orderListNow());
}

}
