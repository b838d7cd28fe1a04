#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Geometry.h"

#include <string>

class UIImageView;
class UILabel;
class UITableViewCell;
class UIView;

// What the presale fill order's rows share. Sizes are points; W is the screen width.
namespace PresaleRowSupport {

// The cell emptied, without selection style, with a white background view of the row's full size.
Ref<UIView> rowBackground(UITableViewCell& cell, double height);
// A label of the system font of the size and the grey value.
Ref<UILabel> rowLabel(UIView& host, const CGRect& frame, const std::string& text, double size, double grey);
// The arrow "icon_jiantou_small" (21 by 21) at x W - 36.
Ref<UIImageView> arrow(UIView& host, double y);
// The dictionary at the key; null when the key is missing or holds no dictionary.
const Json& dictionary(const Json& record, const char* key);
// A JSON true, a number other than 0, or a text that begins with Y, y, T, t or a digit other than 0.
bool isTrue(const Json& record, const char* key);
}
