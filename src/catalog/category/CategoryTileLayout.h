#pragma once

#include "platform/ui/Geometry.h"

// Sizes of the category pane's tiles, in points: the pane is W − W/4 wide for a screen width W, a tile side is
// S = (pane − 32)/3, and tiles sit at x 8, S + 16 and 2S + 24.
namespace CategoryTileLayout {

double paneWidth();
double tileSide();
double tileX(int index);

}
