#pragma once

#include <optional>
#include <string>

class DemoState;

// The amount still to pay of the member's unpaid air-ticket order, for the older pay paths ("payType" "6"); nothing
// when the order is not theirs or no longer unpaid.
std::optional<std::string> demoAirOrderAmount(DemoState& state, const std::string& user, const std::string& orderId);
