#pragma once

#include <optional>
#include <string>

class DemoState;

// The lottery orders of a run, placed by the betting pages: "CP20261217" and a five-digit count.
std::string demoLotteryPlaceOrder(DemoState& state);
// The amount still to pay of the run's lottery order; nothing for an order the run did not place.
std::optional<std::string> demoLotteryOrderAmount(DemoState& state, const std::string& orderId);
