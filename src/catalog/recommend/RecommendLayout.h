#pragma once

#include "platform/ui/Forward.h"

#include <string>

// Sizes and colours the recommendation rows share. W is the main screen's width (points); the product tile is
// T = W × 130 / 320 + 107 high, its picture W × 130 / 320 wide.
namespace RecommendLayout {

double screenWidth();
double pictureSide();
double tileHeight();
// Half the width less the 5-point margins: (W − 15) / 2.
double tileWidth();
// A grey of that 0-255 level, or a colour of three levels; alpha 1.
Ref<UIColor> grey(double level);
Ref<UIColor> rgb(double red, double green, double blue);
// The look every recommendation row shares: grey 242 behind it and its content, no selection.
void styleRow(UITableViewCell& cell);

}
