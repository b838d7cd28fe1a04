#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// Readings of a goods entry of the search reply, shared by the goods cells and the more menu. Keys are compared
// in their text form, so a number 1 and a string "1" are the same.
namespace GoodsEntry {

// "￥low-high" when the two prices differ, "暂无价格" when they are equal and not above 0, else "￥low", with the
// digits as the reply gave them.
std::string priceText(const Json& entry);
// "marketTag" is "1".
bool isOverseas(const Json& entry);
// The text of "promoTags"."promoType" when "promoTags" is a dictionary with at least one key.
std::optional<std::string> promoTagsType(const Json& entry);

}
