#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"

#include <string>

// The order summary row that the scan-to-pay screen and its success screen share: a notice, the order numbers,
// the amount due and the way of paying.
namespace ScanOrderSummary {

// What the row says of the order: waiting for its payment or paid (a tick and the amount), or closed by the store (a
// cancelled order's cross and no amount: nothing is due on it any more).
enum class State { Open, Closed };

// The row's height: laid out for a 235-point text width whatever the screen's width.
double height(const Json& order, const std::string& notice, State state = State::Open);
// A cell holding the row; payWay is the last line's text.
Ref<UITableViewCell> cell(
    const Json& order, const std::string& notice, const std::string& payWay, State state = State::Open);
// "￥" and the order's "orderAmount" with two decimals ("￥0.00" when missing).
std::string amountText(const Json& order);

}
