#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

class TLBLabel;
class UIImageView;

// The price, saving and promotion badges of a hot-deal goods entry, shared by its small tile and its big card.
// Amounts are decimals: "promPrice" and "originalPrice" may come as numbers or texts, and a saving is exact.
namespace HotDealFormat {

// "promPrice" above 0.
bool hasPrice(const Json& entry);
// "originalPrice" − "promPrice" with two decimals, when above 0 (a missing price counts as 0).
std::optional<std::string> savingText(const Json& entry);
// Writes "<prefix><price with two decimals>" in red into the label, the whole-yuan digits in the large font and
// the rest in the small one, and answers the width it needs (at most `widthLimit`): the prefix and the last three
// characters in the small font, the digits in the large one.
double fillPrice(TLBLabel& label, const Json& entry, const std::string& prefix, double smallSize, double largeSize,
    double widthLimit);
// The "promList" entries (an empty array when there are none).
Json promotions(const Json& entry);
// The badge picture of the first promotion ("" for a type without one), "_big" for the card's.
std::string firstBadge(const Json& entry, bool big);
// Whether a promotion after the first is of type 6, which adds the "cuxiao6" badge.
bool hasLaterTypeSix(const Json& entry);
// Puts the entry's badges into the two badge views; a badge the entry lacks stands hidden, as there is nothing to
// show, rather than an empty view where a picture would be.
void showBadges(UIImageView& first, UIImageView& second, const Json& entry, bool big);

}
