#pragma once

#include "platform/core/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One goods of a "rushBuyGoodsList" reply: a dictionary shared by the list that holds it and the countdown that
// counts it down, which writes the entry's next "rushBuyState" back into it so that a row drawn later shows it.
// Entries are compared by their contents.
using RushBuyEntry = std::shared_ptr<Json>;

// Reading the keys of a rush-buy goods entry. "rushBuyState": 0 not started, 1 on sale, 2 sold out, 3 ended.
namespace TLRushBuyGoodsEntry {

// A shared entry for each element of the list; nothing for a value that is not an array.
std::vector<RushBuyEntry> entriesOf(const Json& list);
// Seconds as JsonField::longLongValue reads them, a negative number as 0.
long long secondsOf(const Json& entry, std::string_view key);
// The amount with exactly two decimals ("99.00"), computed on the decimal type; 0.00 when missing or unreadable.
std::string twoDecimalPrice(const Json& entry, std::string_view key);
// The integer part and the two decimals of a two-decimal price text.
std::pair<std::string, std::string> priceParts(const std::string& twoDecimals);
// "限量 : " with "limitNum" before the start (state 0), else "仅剩 : " with "remainNum".
std::string quantityPrefix(const Json& entry);
long long quantityCount(const Json& entry);
// " %@折" of "discountRate": a blank and 折 alone when it is missing.
std::string discountText(const Json& entry);
// Whether the entry names the rush-buy item its goods page opens.
bool hasRushBuyItemId(const Json& entry);

}
