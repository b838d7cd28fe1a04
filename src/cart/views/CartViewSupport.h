#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>

class UIColor;
class UIFont;
class UIImage;
class UIView;

// Small shared pieces of the cart's rows, bars and sheets. Main thread.
namespace CartViewSupport {

// Points.
double cartScreenWidth();
double cartScreenHeight();
// RGB on 0-255.
Ref<UIColor> cartRGB(double red, double green, double blue, double alpha = 1);
// "#ef3030" or "ef3030".
Ref<UIColor> cartHex(std::string_view text);
Ref<UIFont> cartFont(double size);
// A JSON value as text; "" unless it is a non-empty text.
std::string cartTextOf(const Json& value);
// Points: one device pixel.
double cartHairline();
CGFloat cartBottomOf(const CGRect& frame);
CGFloat cartRightOf(const CGRect& frame);

}

namespace CartViewSupport {

// A picture read from its bundle file "<name>.png", or the named picture when the bundle has no such file.
Ref<UIImage> cartBundleImage(const std::string& name);
// The list and "确定" of a bottom sheet: the list over all but the last 111 points, the button (style B20, title
// in font 18) under it; both added to the sheet, the target serving the list.
struct CartSheetParts {
    Ref<TLBTableView> list;
    Ref<TLBButton> ok;
};
CartSheetParts cartSheetListAndOK(UIView& sheet, const Ref<NSObject>& target, const TLBControlAction& action);
// Points: the height of a sheet row's text in font 13 at the screen width less 69, wrapped by character.
double cartSheetTextHeight(const std::string& text);

// The app's own window (the tab bar manager's), else the key window; nullptr when neither exists.
Ref<UIView> cartAppWindow();

}
