/*
 * Derives tile geometry from the screen width: 320 points give a 240-point pane and 69.33-point
 * tiles.
 */
#include "src/catalog/category/CategoryTileLayout.h"

#include "src/ui/controls/ControlStyle.h"

namespace CategoryTileLayout {

double paneWidth()
{
    double width = ControlStyle::screenWidth();
    return width - width / 4;
}

double tileSide() { return (paneWidth() - 32) / 3; }

double tileX(int index) { return 8 + index * (tileSide() + 8); }

}
