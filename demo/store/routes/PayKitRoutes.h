#pragma once

#include <optional>
#include <string>

struct DemoCall;
class DemoState;

// The demo's payment provider. Order numbers are not the store's alone: every member older than the seeding of new
// accounts holds its own copies of the seeded orders under the same numbers, so each mark is the member's who paid.
// Call these inside DemoStore::changeState.
// The store's refusal of a payment of the member's order by that channel ("payTal"; empty for whichever it asked last)
// now: the order is paid, its module says it takes no payment (cancelled, its time run out), or the channel's trade
// was opened for a stage the order has left (a deposit already paid); nothing when the payment would pay it. A pay
// app asks this before it takes the money and answers a failure on a refusal.
std::optional<std::string> demoPayKitsRefusal(
    DemoState& state, const std::string& user, const std::string& orderId, const std::string& payTal = {});
// Marks the member's order paid, as the payment service does once the member paid in the other app: by the channel
// ("payTal") that paid, or, when none is named, by the one the member asked to pay by last. A payment the store
// refuses (as demoPayKitsRefusal words it) is not booked: the money taken goes back the way it came, recorded as the
// order's refund, and the refusal is answered.
std::optional<std::string> demoPayKitsMarkPaid(
    DemoState& state, const std::string& user, const std::string& orderId, const std::string& paidBy = {});
// The amount (a money text) the store gave back for a payment of the member's order it refused; nothing when none.
std::optional<std::string> demoPayKitsRefunded(DemoState& state, const std::string& user, const std::string& orderId);
// A module's word on paying one of its member's orders now: nothing when the module holds no such order or the order
// waits for its payment, else the refusal in the store's words ("订单已取消"). Registered at load, by DEMO_PAY_CHECK in
// the route file of the module's orders; demoPayKitsRefusal asks every one.
using DemoPayCheck
    = std::optional<std::string> (*)(DemoState& state, const std::string& user, const std::string& orderId);
bool demoPayKitsRegisterCheck(DemoPayCheck check);
// The refusal of every pay path before it opens a trade: the order is paid, or its module's check refuses it.
std::optional<std::string> demoPayKitsOrderRefusal(
    DemoState& state, const std::string& user, const std::string& orderId);
// Whether the run's payment provider marked the member's order paid.
bool demoPayKitsIsPaid(DemoState& state, const std::string& user, const std::string& orderId);
// When the provider marked it paid, on the app's clock (whole seconds since 1970); nothing for an order it did not
// mark. A module that notices the payment later dates it by this, not by when it looked.
std::optional<long long> demoPayKitsPaidAt(DemoState& state, const std::string& user, const std::string& orderId);
// The amount the run's payment provider took for the member's order: the cashier's amount less the offer of
// WeChat's when WeChat paid it; nothing for an order that no offer changed.
std::optional<std::string> demoPayKitsPaidAmount(DemoState& state, const std::string& user, const std::string& orderId);
// What the provider took for the member's order it marked paid (a money text): WeChat's amount where its offer
// changed it, else what the cashier asked; nothing for an order it did not mark.
std::optional<std::string> demoPayKitsTaken(DemoState& state, const std::string& user, const std::string& orderId);
// The name of the pay channel whose payment the provider booked last for the member's order (its cashier row's,
// "支付宝"); nothing when it booked none or the channel has no row.
std::optional<std::string> demoPayKitsPaidBy(DemoState& state, const std::string& user, const std::string& orderId);
// The pay channel ("payTal": "101" Alipay, "102" WeChat, "103" UnionPay...) the member last asked to pay the order
// by; empty when none was asked.
std::string demoPayKitsChannel(DemoState& state, const std::string& user, const std::string& orderId);
// Notes the channel a pay path other than the pay information's asked to pay the order by.
void demoPayKitsNoteChannel(
    DemoState& state, const std::string& user, const std::string& orderId, const std::string& payTal);
// The member whose payment of the order the provider waits for: the one who last asked the store how to pay it (its
// pay information or trade number); empty when nobody did. A pay app's or a wallet's answer names only the order.
std::string demoPayKitsPayer(DemoState& state, const std::string& orderId);
// Notes that the member asked how to pay the order, as every pay path does before it answers.
void demoPayKitsNotePayer(DemoState& state, const std::string& user, const std::string& orderId);
// The address of the store's result page of the caller's order (its number, state and amount), the page a pay app's
// answer lands on (for an order the caller does not have, the page says there is none).
std::string demoPayKitsResultAddress(const DemoCall& call, DemoState& state, const std::string& orderId);
// The UnionPay transaction number of the member's order, one per order, made when first asked (the member is then
// the order's payer); and the order of a number (empty for a number the store never gave).
std::string demoPayKitsTradeNumber(DemoState& state, const std::string& user, const std::string& orderId);
std::string demoPayKitsOrderOfTrade(DemoState& state, const std::string& number);

// WeChat's offer at the cashier: its row promises it and its payment takes it off, by this one rule.
namespace DemoWeixinOffer {

// The row's words for an order of the amount (a money text): the offer and what WeChat then takes,
// "微信支付立减2元，实付¥7079.80", so that the amount a person confirms by choosing it is the amount taken.
std::string promise(const std::string& amount);
// What WeChat charges for an order of the amount (a money text): the offer off, never below one fen.
std::string charge(const std::string& amount);
// Whether the offer holds for the member's order. A top-up's pay result page shows the amount the cashier asked,
// so a top-up order is not offered what its result page could not show.
bool holdsFor(DemoState& state, const std::string& user, const std::string& orderId);

}

// A module's check of payments of its orders (see DemoPayCheck), in the route file of those orders:
//     DEMO_PAY_CHECK(cinemaOrders) { ... return "订单已取消"; ... }
#define DEMO_PAY_CHECK(name)                                                                                           \
    static std::optional<std::string> demoPayCheck_##name(                                                             \
        DemoState& state, const std::string& user, const std::string& orderId);                                        \
    [[maybe_unused]] static const bool demoPayCheckRegistered_##name = demoPayKitsRegisterCheck(&demoPayCheck_##name); \
    static std::optional<std::string> demoPayCheck_##name(                                                             \
        DemoState& state, const std::string& user, const std::string& orderId)
