/*
 * Works out the recommendation rows' sizes from the main screen's width on every call, keeping no
 * state, and gives the rows their common grey look.
 */
#include "src/catalog/recommend/RecommendLayout.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

namespace RecommendLayout {

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// At a width of 320 the picture measures 130, and the tile is 237 high and 152.5 wide.
double pictureSide() { return screenWidth() * 130 / 320; }

double tileHeight() { return pictureSide() + 107; }

double tileWidth() { return (screenWidth() - 15) / 2; }

Ref<UIColor> grey(double level) { return rgb(level, level, level); }

Ref<UIColor> rgb(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

void styleRow(UITableViewCell& cell)
{
    cell.setBackgroundColor(grey(242));
    cell.contentView()->setBackgroundColor(grey(242));
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
}

}
