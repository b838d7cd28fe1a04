/*
 * Turns a goods record from a search result into what its cell shows: texts, text widths and the
 * badge colour. The functions keep no state of their own, so a cell may call them in whatever
 * order suits its layout. Widths come from textWidth, which measures a text and caps the result,
 * and saleState 0 switches both the bought text and its width to the same notice.
 */
#include "src/promotions/groupbuy/GroupItemsCellSupport.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace GroupItemsCellSupport {

std::string stateText(long long saleState)
{
    switch (saleState) {
    case 0:
        return "尚未开始";
    case 2:
        return "卖光了";
    case 3:
        return "已结束";
    default:
        return "";
    }
}

bool originalPriceMissing(const Json& record)
{
    // Blanks go first so that "¥ 0" becomes "¥0" and matches below.
    auto price = JsonField::textOrNumber(record, "skuOriginalPriceDesc");
    price.erase(std::remove(price.begin(), price.end(), ' '), price.end());
    return price.empty() || price == "0" || price == "¥0";
}

Ref<NSAttributedString> boughtText(const Json& record, const Ref<UIColor>& grey)
{
    if (JsonField::longLongValue(record, "saleState") == 0)
        return NSMutableAttributedString::create("即将开团");
    auto text = " " + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(record, "boughtNum")) + "人已参团";
    auto attributed = NSMutableAttributedString::create(text);
    // Ranges count UTF-16 units, not bytes, and the grey suffix takes four. With 12 buyers the
    // text has 1 + 2 + 4 = 7 units, so the grey starts at 3.
    size_t length = Text::utf16Length(text);
    attributed->addAttribute(NSForegroundColorAttributeName, Value(grey), NSMakeRange(length - 4, 4));
    return attributed;
}

double textWidth(const std::string& text, double fontSize, double limit, bool bold)
{
    auto font = bold ? UIFont::boldSystemFontOfSize(fontSize) : UIFont::systemFontOfSize(fontSize);
    // The measuring box is far wider than the limits of 80 used here, so a text is cut by the
    // limit and not by wrapping.
    return std::min(limit,
        TLBUITools::getTextFrameWithText(text, font, CGSizeMake(1000, 100), NSLineBreakMode::ByWordWrapping).width);
}

double boughtWidth(const Json& record)
{
    std::string text = JsonField::longLongValue(record, "saleState") == 0
        ? "即将开团"
        : TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(record, "boughtNum")) + "人已参团";
    return textWidth(text, 12, 80) + 20;
}

Ref<UIColor> badgeColour(const std::string& hex)
{
    // A badge whose colour the goods leave out or send broken keeps the store's red under its white title.
    return TLBExtension::tlColorWithHexString(hex, ControlStyle::rgbColor(239, 48, 48));
}

double badgeWidth(const std::string& title) { return textWidth(title, 12, 80); }

}
