#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class NSAttributedString;
class UIColor;

// The display rules both group-buy search result cells apply to a goods record.
namespace GroupItemsCellSupport {

// The overlay text of a sale state: "尚未开始", "卖光了", "已结束", or "" for goods on sale.
std::string stateText(long long saleState);
// The regular price is missing, empty, or "0" / "¥0" once its blanks are gone.
bool originalPriceMissing(const Json& record);
// " N人已参团" with "人已参团" in the grey, or "即将开团" for goods not yet on sale.
Ref<NSAttributedString> boughtText(const Json& record, const Ref<UIColor>& grey);
// The bought count's width: its text (the raw "boughtNum") in the 12-point system font, at most 80, plus 20.
double boughtWidth(const Json& record);
// The badge's width: its text in the 12-point system font, at most 80.
double badgeWidth(const std::string& title);
// The badge colour: six hex digits, optionally after "#" or "0X"; the store's red for anything else.
Ref<UIColor> badgeColour(const std::string& hex);
// A text's one-line width in the system font of the size, at most the limit.
double textWidth(const std::string& text, double fontSize, double limit, bool bold = false);

}
