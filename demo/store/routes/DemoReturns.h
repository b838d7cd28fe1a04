#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"

#include <string>

// The after-sales applications of the run's members, for the order detail's "申请售后", and their refunds.
namespace DemoReturns {

// Whether that goods of the member's order is taken by after-sales, so that it is offered for no second application:
// an application for it not called off, or its return refunded (isWithAfterSales).
bool hasApplied(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId);
// Whether that goods of the member's order went back to the store or is with its after-sales: its return refunded
// (the refund records' goods) or an application of it not called off, unless an exchange that gave the member its
// goods again. Such goods wait for no review.
bool isWithAfterSales(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId);
// Whether that goods of the member's order went back to the store for its refund: its return's goods checked (its
// refund under way or paid), or the store's own refund of it. An extended warranty bought with it ends so.
bool isReturned(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId);
// What the member's returns of that order pay back, as a money total: each return whose goods were checked (its
// refund decided, under way or paid), exchanges apart.
Decimal returnedOf(const DemoCall& call, DemoState& state, const std::string& orderId);
// The status word of a completed order (or of its parcel `group`) once its returns took back every piece of its
// goods (gifts apart), each return refunded (退款成功): "已退款", else empty (nothing or only part of it came back, or
// a refund is still under way, so it stays completed). The lists and the detail show it in place of "已完成".
std::string refundedStatus(const DemoCall& call, DemoState& state, const Json& order, const Json* group = nullptr);
inline constexpr const char* refundedWord = "已退款";
// Adds a refund of the member's cancelled order to the refund records, on top: `amount` (a money text) paid back
// online the way it was paid, at `time` ("2026-12-28 10:00:00"), for the order's goods lines as the order list keeps
// them ("prodName", "quantity", "salePrice", "imageurl").
// Pays the member's refunds to the account balance that are due by the app's clock into `funds` (the member's funds
// record, as DemoMember::funds keeps it), each once: the balance moves by its amount and a balance record ("退货退款")
// dated the day it completed names its order. The store's pending refund counts its time from the member's first look
// at its refunds. Called as the funds record is read, so that every page showing the balance and the refund list agree.
void settleBalanceRefunds(DemoState& state, const std::string& user, Json& funds);
void addCancellationRefund(DemoState& state, const std::string& user, const std::string& orderId,
    const std::string& amount, const std::string& time, const Json& products);

}
