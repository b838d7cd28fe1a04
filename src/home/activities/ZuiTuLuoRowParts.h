#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>

class TLBImageView;
class TLBLabel;
class UITableViewCell;

// What the two goods rows of the brand-selection page share: hairlines, picture, corner badge, name line and
// prices. Colours from hex text, grey hairlines one pixel thick.
namespace ZuiTuLuoRowParts {

// A hairline across the top of the cell and one along its bottom edge (the cell `height` points high).
void addHairlines(UITableViewCell& cell, double height);
Ref<UIView> makeHairline(const CGRect& frame);
Ref<TLBImageView> makePicture(UITableViewCell& cell);
Ref<UILabel> makeBadge(UITableViewCell& cell);
Ref<TLBLabel> makeNameLine(UITableViewCell& cell, const CGRect& frame);
// The list price and its strike line, shown struck through.
Ref<UILabel> makeListPrice(UITableViewCell& cell, const CGRect& frame, Ref<UIView>& line);
Ref<UILabel> makePrice(UITableViewCell& cell, const CGRect& frame, const Ref<UIColor>& accent);

// The badge shows "skuCornerTitle" ("e0282e" when its colour is missing); a title of exactly four characters
// breaks after its second.
void fillBadge(UILabel& badge, const Json& goods);
std::string badgeText(const std::string& title);
// "skuName" in dark grey and the regular font, then "skuShortDesc" in the accent colour and bold.
void fillNameLine(TLBLabel& label, const Json& goods, const Ref<UIColor>& accent);
void fillPicture(TLBImageView& picture, const Json& goods);
// Shows "￥" and the list price with its line across the text's width.
void showListPrice(UILabel& label, UIView& line, const std::string& price);
// The text of the first `units` UTF-16 units of a longer text; the text itself otherwise. Never cuts a
// character in two.
std::string cutTo(const std::string& text, size_t units);

}
