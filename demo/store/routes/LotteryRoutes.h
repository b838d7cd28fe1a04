#pragma once

#include <optional>
#include <string>

class DemoState;

// The lottery orders of a run, placed by the betting pages: "CP", the app's day and a five-digit count. A bet of
// four costs 8.00 (2.00 a bet): the member's balance pays 2.00 of it when it holds that much, and the rest is paid online by the order's
// one deadline; unpaid by then, it is cancelled and the balance's part goes back to the member.
std::string demoLotteryPlaceOrder(DemoState& state, const std::string& user = "");
// The amount still to pay of the user's lottery order of the run; nothing for an order the run did not place or
// another member placed, as a payment asks it only of the member who bet.
std::optional<std::string> demoLotteryOrderAmount(
    DemoState& state, const std::string& orderId, const std::string& user);
// Whether the run placed that lottery order, whoever bet: a wallet's own page, which knows no member, pays it.
bool demoLotteryIsOrder(DemoState& state, const std::string& orderId);
// Whether the user's lottery order is cancelled: unpaid past its deadline. A payment made before the deadline pays it
// also when it is noticed later.
bool demoLotteryOrderIsCancelled(DemoState& state, const std::string& orderId, const std::string& user);
// The store's words refusing a payment of a cancelled bet: "订单已取消", and where the part its member's balance paid
// went.
std::string demoLotteryCancelledWords(DemoState& state, const std::string& orderId);
