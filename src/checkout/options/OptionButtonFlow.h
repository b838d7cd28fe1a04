#pragma once

#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

// The option buttons of the checkout screens, laid out left to right from x 10 and 10 apart: 33 high and 74 wide
// while the title, in the system font of 13, is not wider than "增值税发", else the title's width plus 14; a button
// whose right edge plus 10 would pass the screen width starts a new row at x 10, 43 lower. Points.
namespace OptionButtonFlow {

double buttonWidth(const std::string& title);
// The frames of the buttons with the titles, the first row at `top`.
std::vector<CGRect> layout(const std::vector<std::string>& titles, double top, double screenWidth);
// The height the block of buttons takes: 0 without titles, else the last row's top plus 33.
double blockHeight(const std::vector<std::string>& titles, double screenWidth);

}
