#pragma once

#include <optional>
#include <string>

class DemoState;

// The amount still to pay of the member's unpaid air-ticket order, for the older pay paths ("payType" "6"); nothing
// when the order is not theirs or no longer unpaid.
std::optional<std::string> demoAirOrderAmount(DemoState& state, const std::string& user, const std::string& orderId);
// Whether the member's air-ticket order is cancelled: by the member, replaced by one at a new price, or unpaid past its
// half hour.
bool demoAirOrderIsCancelled(DemoState& state, const std::string& user, const std::string& orderId);
