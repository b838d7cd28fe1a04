#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

class DemoState;
struct DemoCall;

// A presale order is paid twice: its deposit when it is booked, then its balance within the balance window. The
// window opens when the booking the goods page counts down to ends, one moment for every booking, and closes three
// days later, as the presale's rules say ("尾款须在预售结束后三日内付清"); the store's own presale order keeps the
// same window after its placing. The order records carry it as "balanceOpensAt" and "balanceClosesAt" (seconds since
// 1970 on the app's clock).
namespace DemoPresale {

// The store's one presale: its laptop's SKU, its price, the deposit of a piece, the pieces set aside for it and what
// one member may book. The goods page, the booking check, the fill order and the order read these.
constexpr const char* presellId = "PS2026";
constexpr const char* skuID = "1006001";
// The price of the tier the store's earlier bookings reached, the one the lists show.
constexpr const char* price = "1999.00";
constexpr const char* depositEach = "100.00";
constexpr long long allotment = 200;
constexpr long long personLimit = 5;
// The bookings the store had before the run, and the price tiers: a tier's price holds from its bookings on, and a
// booking is sold at the tier in force when it is made (its deposit locks that price).
constexpr long long earlierBookings = 206;
struct Tier {
    long long personNum;
    const char* price;
};
constexpr Tier tiers[] = { { 100, "2199.00" }, { 200, price }, { 500, "1799.00" } };

// From the store's first showing of the presale to the end of its booking, as the goods page counts it down; in
// seconds.
constexpr long long bookingSeconds = 2 * 86400;
// How long the balance can be paid once the booking ended, in seconds.
constexpr long long balanceSeconds = 3 * 86400;

enum class Balance { NotOpen, Open, Closed };

// When the booking ends (seconds since 1970 on the app's clock): `bookingSeconds` after the store was first asked
// about the presale, kept in the state so that a restart keeps it. From then on the store books no more.
long long bookingEndsAt(DemoState& state);
// Writes the balance window of a booking made in the run into its record: from the booking's end.
void bookWindow(Json& record, DemoState& state);
// Writes the balance window of an order placed at `placedAt` (seconds since 1970) into its record, `bookingSeconds`
// later: the store's own presale order and an order an earlier run kept without its window.
void placeWindow(Json& record, long long placedAt);
// Where the record's balance window stands on the app's clock.
Balance balanceOf(const Json& record);
// Whole seconds until the window closes; 0 once it closed.
long long balanceRemaining(const Json& record);
// What the store says of a deposit-paid order: when its balance can be paid (before the window), by when (while
// open), or, once the time closed unpaid, that the order is cancelled and its deposit returned (what was paid from
// the balance to the balance, what was paid online the way it was paid).
std::string balanceTip(const Json& record);
// The store's refusal of a balance payment of the run's order record while its window is not open; nothing for an
// order whose balance may be paid now or that is no deposit-paid presale order.
std::optional<std::string> balanceRefusal(const Json& order);
// The same of the user's run order of that number; nothing for an order the user does not have.
std::optional<std::string> balanceRefusal(DemoState& state, const std::string& user, const std::string& orderId);
// The payment of a presale order whose deposit is due takes the deposit: `chargedOnline` (a money text) and what its
// fill order took from the member's balance are kept as "depositPaidTotal", and what the order asks from then on is
// its balance. False for any other order, which the payment pays as a whole.
bool takeDeposit(Json& order, const std::string& chargedOnline);
// The deposit a list row or an order head shows: what was paid for it once it was taken (less a pay app's offer),
// else what it asks.
std::string shownDeposit(const Json& order);
// How many members of the run booked the presale: each with a presale order whose deposit is paid and that was not
// cancelled, once. The goods page counts them with the store's earlier bookings.
long long bookedMembers(DemoState& state);
// The bookings the goods page counts: the store's earlier ones and the members of the run with a deposit paid.
long long bookings(DemoState& state);
// The tiers as the goods page lists them ("personNum", "prePrice", "isCurrent"), the one in force marked.
Json priceSteps(long long bookings);
// The price of the tier in force at that many bookings.
std::string priceAt(long long bookings);
// The pieces of the allotment that every member's presale orders not cancelled (deposit paid or not) left: an order
// takes its pieces when it is made and gives them back when it is cancelled, its deposit's time runs out or its
// balance's time closes unpaid.
long long piecesLeft(DemoState& state);
// The store's refusal of booking `count` pieces now (the booking ended, sold out, over the member's limit with the
// pieces the member's orders hold, more than are left); nothing when they can be booked.
std::optional<std::string> bookingRefusal(const DemoCall& call, DemoState& state, long long count);

}
