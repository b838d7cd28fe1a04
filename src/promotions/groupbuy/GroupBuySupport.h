#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIColor;
class UIFont;
class UITableViewCell;

// What the group-buy goods page, its rows and its SKU sheet share: loose reply values read safely, the device's
// screen size and the page's colours.
namespace GroupBuySupport {

// A dictionary that the page hands to a view which writes into it, so that both see one object.
using SharedDict = std::shared_ptr<Json>;
SharedDict makeDict(const Json& contents = Json::object());

// A string with at least one character.
bool isNonEmptyText(const Json& value);
// The value under the key; null when absent or when the dictionary is no dictionary.
Json valueFor(const Json& dictionary, std::string_view key);
// A join's quantity: the count kept within 1 and `maximum` (the stock and the per-person limit, whichever is
// lower); nothing when not even one may be bought, and buying is then off.
std::optional<long long> quantityWithin(long long count, long long maximum);
// Stores the value unless it is null or absent, so a missing value leaves the key as it was.
void setIfPresent(Json& dictionary, const std::string& key, const Json& value);

double screenWidth();
double screenHeight();
// Whether the app runs on a tablet, whose grids take three columns.
bool isPad();
// A countdown part with a leading "0" below 10.
std::string twoDigits(long long value);
// A colour from "#RRGGBB" or "RRGGBB" at the opacity.
Ref<UIColor> hexColor(std::string_view hex, double alpha = 1);
Ref<UIFont> systemFont(double size);

// The heights of wrapped texts the rows and the page work out alike, in points (unrounded).
double textHeight(const std::string& text, double fontSize, double width, bool wrapsWords = false);

// The disabled title of a join button by sale state: 0 "尚未开始", 1 "立即参团", 2 "抢光了", any other "已结束".
std::string joinDisabledTitle(long long saleState);

// A plain list cell: no selection style, clear, no accessory.
Ref<UITableViewCell> plainCell(const std::string& identifier);

}

class TLBButton;
class TLGoodsCountTextField;
class UIView;

namespace GroupBuySupport {

// The quantity stepper both quantity rows build: minus, count field and plus in a container tagged 1002. The
// field takes no typing; the count changes only through the buttons.
struct Stepper {
    static constexpr long long containerTag = 1002;
    Ref<UIView> container;
    Ref<TLBButton> minus;
    Ref<TLGoodsCountTextField> field;
    Ref<TLBButton> plus;
};
Stepper makeStepper(double x, double y, const TLBControlAction& minusAction, const TLBControlAction& plusAction);

}
