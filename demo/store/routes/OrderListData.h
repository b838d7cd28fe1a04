#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <string>

// The demo store's orders as the order list keeps them, for the other order routes (the order detail). A record
// holds the list reply's fields plus "state" ("unpaid", "shipped", "completed", "cancelled") and, while unpaid,
// "deadline" (seconds since 1970); a split order has its groups in "ships", each with its own "state".
namespace DemoOrderList {

// The user's orders: the seeds on first use, with the run's own orders from checkout on top.
Json& orders(const DemoCall& call, DemoState& state);
// The status text of an order or group record: "待支付", "已出库", "已完成" or "已取消".
std::string statusText(const Json& record);
// Whole seconds left to pay an unpaid record; 0 for any other.
long long payRemaining(const Json& record);

}
