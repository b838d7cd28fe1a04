#pragma once

#include "demo/store/DemoStore.h"

#include <optional>
#include <string>
#include <vector>

// The demo store's gift orders as the order routes meet them: the landed cancellation, receipt confirmation and
// shipping news take gift orders through these, and answer nothing of their own when the order is a gift's.
namespace DemoGifts {

// The reply for a gift order named by the call's "orderId"; nothing when it names no gift order.
std::optional<DemoReply> cancel(const DemoCall& call, DemoState& state);
std::optional<DemoReply> confirm(const DemoCall& call, DemoState& state);
std::optional<DemoReply> shippingNews(const DemoCall& call, DemoState& state);
// A claimed parcel of a split gift, named by the call's "orderId" and "shippingGroupId", as a record of the order list:
// its goods, its amount, "shippingState" as the gift's detail words it and the receiver as its "consignee"; nothing
// when the call names no such parcel of the member's sent gifts.
std::optional<Json> parcelOrder(const DemoCall& call, DemoState& state);
// Whether the caller sent a gift of that order id (one of the run's or the store's own); another member's is not.
bool isSentOrder(const DemoCall& call, DemoState& state, const std::string& orderId);
// Whether the member's sent gift of that number is cancelled, by the member or unpaid past its deadline.
bool isCancelled(const DemoCall& call, DemoState& state, const std::string& orderId);
// The same of each of the orders, in their order: the sent gifts are made once for all of them.
std::vector<bool> areCancelled(const DemoCall& call, DemoState& state, const std::vector<std::string>& orderIds);
// What a paid gift of the caller's shares with its friend, the pay result's and the gift's detail alike: the page the
// friend opens ("sendGiftUrl") and the words sent with it ("memo", and "greetingWords" as its giver wrote them).
Json shared(const DemoCall& call, DemoState& state, const std::string& orderId);
}
