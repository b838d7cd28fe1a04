#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class NSAttributedString;
class NSIndexPath;
class UIImageView;
class UITableViewCell;

// Pieces the cinema order screens share: the one-point separator, the bottom bar, the grey band between sections,
// the amount to pay with its figure in red, and tables of one made cell a section. Main thread.
namespace OrderScreenParts {

Ref<UIImageView> separatorLine(const CGRect& frame);
// The 50-point bar along the screen's bottom, with its line at the top; it takes touches.
Ref<UIImageView> bottomBar(CGSize screen);
// A grey band of the width and height with a line at its top and its bottom.
Ref<UIView> sectionBand(double width, double height);
// "应付 ： " and the amount as "￥%.2f" (or behind the sign given), the amount in red at 13 points; counted in decimals.
Ref<NSAttributedString> amountToPay(const std::string& amount, const std::string& sign = "￥");
// The cell of the section, nullptr past the end; its height rounded up to a whole point, 0 past the end.
Ref<UITableViewCell> cellOfSection(const std::vector<Ref<UITableViewCell>>& cells, const NSIndexPath& indexPath);
double heightOfSection(const std::vector<Ref<UITableViewCell>>& cells, const NSIndexPath& indexPath);

}
