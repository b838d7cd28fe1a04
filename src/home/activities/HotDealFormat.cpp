/*
 * Turns the prices and promotions of a goods entry into texts, a styled price label and two badge
 * pictures. Amounts go through Decimal, never through floating point, and each function reads the
 * entry afresh, so there is no state and no order of calls to keep. The badge functions all build
 * on promotions, which always yields an array.
 */
#include "src/home/activities/HotDealFormat.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PromotionIcon.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace HotDealFormat {

namespace {

    // Missing or unreadable amounts become zero here, so the subtraction in savingText has two
    // numbers to work with.
    Decimal amountOf(const Json& entry, const char* key)
    {
        auto amount = Decimal::fromString(JsonField::textOrNumber(entry, key));
        return amount.isNaN() ? Decimal::zero() : amount;
    }

    long long promTypeOf(const Json& promotion) { return JsonField::intValue(promotion, "promType"); }

}

bool hasPrice(const Json& entry) { return TLBMoneyCompute::isAboveZero(JsonField::textOrNumber(entry, "promPrice")); }

// 99.9 against 79.95 gives "19.95". Equal prices, or a sale price above the original, give
// nothing.
std::optional<std::string> savingText(const Json& entry)
{
    auto saving = amountOf(entry, "originalPrice") - amountOf(entry, "promPrice");
    if (saving.isNaN() || saving <= Decimal::zero())
        return std::nullopt;
    return TLBMoneyCompute::twoPlaces(saving);
}

double fillPrice(TLBLabel& label, const Json& entry, const std::string& prefix, double smallSize, double largeSize,
    double widthLimit)
{
    auto amount = TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(entry, "promPrice"));
    auto text = prefix + amount;
    // Text ranges count UTF-16 units, not bytes: "¥" is one unit but two bytes in UTF-8, and a
    // byte count would shift the large font to the right.
    auto prefixLength = Text::utf16Length(prefix);
    auto total = Text::utf16Length(text);
    // The last three characters are the point and two decimals. "¥ 128.50" has 8 units and a
    // prefix of 2, so 3 digits are enlarged. The test keeps the unsigned subtraction from wrapping
    // around on a shorter text.
    size_t digits = total >= prefixLength + 3 ? total - prefixLength - 3 : 0;
    label.setText(text);
    label.setFont(UIFont::systemFontOfSize(smallSize));
    label.setTextColor(ControlStyle::rgbColor(239, 48, 48));
    label.setTextColor(
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(largeSize), NSMakeRange(prefixLength, digits));
    // The text measured whole, in its two fonts: a prefix measured alone ("¥ ") would lose its trailing space, which
    // inside the price takes room, and the price would end in an ellipsis.
    double width = std::ceil(label.sizeThatFits(CGSizeMake(1e7, 1e7)).width);
    return std::min(width, widthLimit);
}

Json promotions(const Json& entry)
{
    auto list = JumpSupport::valueFor(entry, "promList");
    return list.is_array() ? list : Json::array();
}

std::string firstBadge(const Json& entry, bool big)
{
    auto list = promotions(entry);
    if (list.empty())
        return {};
    auto name = promotionIconName(promTypeOf(list[0]));
    // Type without a picture: the name stays empty, because "_big" alone would pass for a picture
    // name.
    return name.empty() || !big ? name : name + "_big";
}

bool hasLaterTypeSix(const Json& entry)
{
    auto list = promotions(entry);
    // Starts at 1, as the first promotion already has its own badge.
    for (size_t index = 1; index < list.size(); ++index)
        if (promTypeOf(list[index]) == 6)
            return true;
    return false;
}

// Sets picture and visibility of both views on each call, so a reused view keeps no badge of its
// former entry. The second badge has one size, whatever big says.
void showBadges(UIImageView& first, UIImageView& second, const Json& entry, bool big)
{
    auto name = firstBadge(entry, big);
    first.setImage(name.empty() ? nullptr : UIImage::imageNamed(name));
    first.setHidden(name.empty());
    bool hasSecond = hasLaterTypeSix(entry);
    second.setImage(hasSecond ? UIImage::imageNamed("cuxiao6") : nullptr);
    second.setHidden(!hasSecond);
}

}
