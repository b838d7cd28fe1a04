#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <optional>

// The subsidy purchase as the user's current checkout: the shared delivery and payment saves, sent without a
// "businessType", act on it while it is current.
namespace DemoSubsidy {

// The subsidy on goods of that amount (decimal text), as every page gives it: 13 % of the amount, at most 800, as
// decimal text. The goods page's subsidy row names it for one piece, the fill order takes it off the order.
std::string allowance(const std::string& amount);
// The goods page's subsidy row for goods of that price: "节能补贴￥" and the subsidy on one piece.
std::string goodsPageText(const std::string& price);

// The user's current checkout when it is the subsidy purchase; nullptr otherwise.
Json* currentCheckout(const DemoCall& call, DemoState& state);
// The choices the person made on the subsidy purchase's fill order, which its figures' check compares.
Json figureChoices(const DemoCall& call, DemoState& state);
// The subsidy checkout's figures as its fill order shows them (the shared submission orders by them); a failure
// reply's fields when there is no subsidy checkout.
Json checkoutDetail(const DemoCall& call, DemoState& state);
// Notes that the subsidy checkout became the order `orderId`: the ID number it was certified with has had the
// subsidy of each kind of its goods, and a later purchase of that kind under the number has none.
void ordered(const DemoCall& call, DemoState& state, const std::string& orderId);
// The amount still to pay of the subsidy checkout, as decimal text ("0.00" without one).
std::string payAmount(const DemoCall& call, DemoState& state);
// The pick-up store the subsidy checkout's delivery picked among the subsidy's own stores, as an order paid at a
// store names it ("storeId", "tradeName", "address", "phoneNumber"); null when its delivery picks none.
Json pickUpStore(const Json& checkout);
// The saves of the subsidy checkout; nothing when the call is not for it (a "businessType" is sent, or the current
// checkout is another).
std::optional<DemoReply> saveShippingMethod(const DemoCall& call, DemoState& state);
std::optional<DemoReply> savePaymentMethod(const DemoCall& call, DemoState& state);

}
