#pragma once

#include <optional>
#include <string>

class DemoState;

// A switch the order routes consult, so that a walk can have one module's orders answer as paid, unpaid, expired
// or cancelled on the spot, whatever the run did with them (the runner's `orderstate`). Modules by name: "cinema"
// (seat and voucher orders), "air" (air tickets), "scan" (scan to pay), "crowdfunding" (support orders), "topup"
// (phone, data and game top-up orders, as the pay check reads them), "gifts" (the gift order's pay confirmation),
// "vouchers" (discount voucher orders), "draws" (the draw order's pay confirmation) and "lottery" (the bet's pay
// confirmation). Kept in the store's state until turned off.
namespace DemoOrderStates {

enum class State { AsStored, Paid, Unpaid, Expired, Cancelled };

// Sets the module's answers from "paid", "unpaid", "expired", "cancelled" or "off"; the problem, or nothing.
std::optional<std::string> set(DemoState& state, const std::string& module, const std::string& word);
State of(DemoState& state, const std::string& module);

}
