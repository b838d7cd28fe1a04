#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <string>

class TLBLabel;
class UIColor;

// The measures the progress detail rows share: the screen width, line heights capped at 1.3 times the point
// size, the greys, and text heights within a width and a 100-point bound.
namespace THHProgressRow {

double width();
double line(double size);
double textHeight(const std::string& text, double size, double width);
double textWidth(const std::string& text, double size);
Ref<UIColor> dark();
Ref<UIColor> middle();
Ref<UIColor> light();
Ref<UIColor> lineGrey();
Ref<UIColor> separatorGrey();
// A 13-point middle grey label.
Ref<TLBLabel> label(const CGRect& frame, const std::string& text = std::string());

}
