// The recent deliveries a customer-service chat offers to send: the user's orders of the order list, one row per
// delivery (a split order gives one per group), ten a page, newest first. A user without orders gets an empty list.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/OrderListData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr long long chatOrderPageSize = 10;

Json chatOrderRow(const Json& order, const Json& ship, const Json& products)
{
    const auto& status = ship.is_null() ? order : ship;
    // The service codes an ordinary order "2" where the order list says "1".
    auto type = DemoJson::text(order, "ordertype");
    Json row { { "orderId", DemoJson::text(order, "orderId") },
        { "shipId", ship.is_null() ? DemoJson::text(order, "orderShipid") : DemoJson::text(ship, "shipId") },
        { "orderStatus", DemoOrderList::statusText(status) }, { "ordertype", type == "1" ? "2" : type },
        // The amount the order lists show: a paid order's is what it cost, also where the balance paid it all.
        { "orderTotalAmount", ship.is_null() ? DemoOrderList::shownAmount(order) : DemoJson::text(ship, "shipamout") },
        { "submitTime", DemoJson::text(order, "submitTime") }, { "orderProducts", products } };
    return row;
}

}

DEMO_STORE_ROUTES(chatOrders)
{
    store.route("POST", "/mobile/profile/order/getCSCOrderList.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            Json rows = Json::array();
            for (const auto& order : DemoOrderList::orders(call, state)) {
                if (order.value("inBin", false))
                    continue;
                if (order.value("isShip", "N") == "Y") {
                    for (const auto& ship : order.value("ships", Json::array()))
                        rows.push_back(chatOrderRow(order, ship, ship.value("shipProducts", Json::array())));
                } else {
                    rows.push_back(chatOrderRow(order, nullptr, order.value("orderProducts", Json::array())));
                }
            }
            auto body = call.body();
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto size = static_cast<long long>(rows.size());
            auto pageCount = (size + chatOrderPageSize - 1) / chatOrderPageSize;
            Json list = Json::array();
            for (auto index = (page - 1) * chatOrderPageSize; index < std::min(size, page * chatOrderPageSize); ++index)
                list.push_back(rows[static_cast<size_t>(index)]);
            return DemoReply::json({ { "isSuccess", "Y" }, { "orderlist", list },
                { "pageInfo", { { "pagecount", pageCount }, { "currentPage", page } } } });
        });
}
