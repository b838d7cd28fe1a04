#pragma once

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
// A dictionary's text under the key; "" when the key is missing, null or not a text.
std::string cartTextForKey(const Json& dictionary, std::string_view key);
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
// The app's own window (the tab bar manager's), else the key window; nullptr when neither exists.
Ref<UIView> cartAppWindow();

}
