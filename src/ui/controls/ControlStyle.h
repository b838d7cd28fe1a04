#pragma once

#include "platform/ui/Forward.h"

// The standard colours of the shared controls, as 8-bit RGB triples.
namespace ControlStyle {

Ref<UIColor> rgbColor(int red, int green, int blue, double alpha = 1);

// (239, 48, 48): selected states, indicator lines, check marks, action titles.
Ref<UIColor> red();
// (51, 51, 51): text.
Ref<UIColor> darkGrey();
// (102, 102, 102): secondary text.
Ref<UIColor> midGrey();
// (153, 153, 153): placeholders.
Ref<UIColor> placeholderGrey();
// (204, 204, 204): disabled.
Ref<UIColor> lightGrey();
// (230, 230, 230): borders.
Ref<UIColor> borderGrey();
// (242, 242, 242): list backgrounds.
Ref<UIColor> listBackground();
// (73, 77, 85): text of fields and of plain buttons.
Ref<UIColor> fieldText();

// The device's system version as a number (8.1 for "8.1.2"); 0 when it cannot be read.
double systemVersion();
// Sets the view's alpha to `from` and animates it to `to` over the seconds.
void fadeView(const Ref<UIView>& view, double from, double to, double seconds);

// The main screen's size in points.
double screenWidth();
double screenHeight();

}
