#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class NSAttributedString;
class UIColor;
class UIControl;
class UIImage;
class UIView;

// Small readers for the tests of the cart's rows, bars and sheets.
namespace CartRowsTest {

// "r g b" on 0-255, rounded; "-" for no colour.
std::string colourOf(const Ref<UIColor>& colour);
std::string imageNameOf(const Ref<UIImage>& image);
// Each run as "text|colour|font size" ("-" for an attribute that is not set).
std::vector<std::string> runsOf(const Ref<NSAttributedString>& text);
std::string frameOf(const Ref<UIView>& view);
bool isShown(const Ref<UIView>& view);
// A touch-up-inside on the control.
void tap(const Ref<UIControl>& control);

}
