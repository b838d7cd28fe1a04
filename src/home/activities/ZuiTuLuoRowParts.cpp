/*
 * Makes and fills the views that the goods rows have in common. Apart from makeHairline, whose
 * caller adds the line, the make functions add the new view to the cell's content view and return
 * it, and the row keeps it for the fill functions. Nothing is stored here between calls. Views
 * added later lie on top, so a row has to call makePicture before makeBadge for the badge to be
 * seen over the picture.
 */
#include "src/home/activities/ZuiTuLuoRowParts.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

namespace ZuiTuLuoRowParts {

Ref<UIView> makeHairline(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(TLBExtension::tlColorWithHexString("cccccc"));
    return line;
}

void addHairlines(UITableViewCell& cell, double height)
{
    double width = ControlStyle::screenWidth();
    // The thickness follows the screen scale. It is subtracted from the height below so that the
    // lower line stays inside the row: with height 190 and thickness 1 it sits at 189.
    double thickness = TLBUITools::scaleAdaptWidth(1);
    cell.contentView()->addSubview(makeHairline(CGRectMake(0, 0, width, thickness)));
    cell.contentView()->addSubview(makeHairline(CGRectMake(0, height - thickness, width, thickness)));
}

Ref<TLBImageView> makePicture(UITableViewCell& cell)
{
    auto picture = TLBImageView::getTypeI10WithFrame(CGRectMake(0, 17, 155, 155));
    cell.contentView()->addSubview(picture);
    return picture;
}

Ref<UILabel> makeBadge(UITableViewCell& cell)
{
    auto badge = std::make_shared<UILabel>();
    badge->initWithFrame(CGRectMake(5, 5, 52, 52));
    // Half of the side of 52, which makes the badge a circle; the two numbers must change
    // together. masksToBounds cuts the background to that shape.
    badge->layer()->cornerRadius = 26;
    badge->layer()->masksToBounds = true;
    badge->setTextColor(UIColor::whiteColor());
    badge->setFont(UIFont::fontWithName("Helvetica-Bold", 15));
    badge->setTextAlignment(NSTextAlignment::Center);
    badge->numberOfLines = 2;
    badge->adjustsFontSizeToFitWidth = true;
    // Hidden until fillBadge finds a title.
    badge->setHidden(true);
    cell.contentView()->addSubview(badge);
    return badge;
}

Ref<TLBLabel> makeNameLine(UITableViewCell& cell, const CGRect& frame)
{
    auto label = TLBLabel::getWithFrame(frame);
    label->setFont(UIFont::boldSystemFontOfSize(14));
    label->numberOfLines = 0;
    label->setTextAlignment(NSTextAlignment::Left);
    cell.contentView()->addSubview(label);
    return label;
}

Ref<UILabel> makeListPrice(UITableViewCell& cell, const CGRect& frame, Ref<UIView>& line)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(11));
    label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    label->adjustsFontSizeToFitWidth = true;
    cell.contentView()->addSubview(label);
    line = std::make_shared<UIView>();
    // The line starts without width, as the text is not known yet; showListPrice sets it. In a
    // label 15 high it lies at 7.5, the middle.
    line->initWithFrame(CGRectMake(0, frame.size.height / 2, 0, 1));
    line->setBackgroundColor(label->textColor());
    // As a child of the label, the line uses the label's coordinates and moves with it.
    label->addSubview(line);
    return label;
}

Ref<UILabel> makePrice(UITableViewCell& cell, const CGRect& frame, const Ref<UIColor>& accent)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::boldSystemFontOfSize(16));
    label->setTextColor(accent);
    label->adjustsFontSizeToFitWidth = true;
    cell.contentView()->addSubview(label);
    return label;
}

// Lengths count UTF-16 units, not bytes: a Chinese character takes three bytes in UTF-8 but
// usually one unit. Longer text is cut without an ellipsis.
std::string cutTo(const std::string& text, size_t units)
{
    return Text::utf16Length(text) > units ? Text::substringToIndex(text, units) : text;
}

std::string badgeText(const std::string& title)
{
    // Four units are split evenly over the two lines of the badge, so "限时特价" becomes "限时" above
    // "特价". Titles of other lengths stay as they are.
    if (Text::utf16Length(title) != 4)
        return title;
    return Text::substringToIndex(title, 2) + "\n" + Text::substringFromIndex(title, 2);
}

void fillBadge(UILabel& badge, const Json& goods)
{
    auto title = JsonField::textOrNumber(goods, "skuCornerTitle");
    // A row used before may still show the badge of other goods, so a missing title hides it.
    if (title.empty()) {
        badge.setHidden(true);
        return;
    }
    auto colourText = JsonField::textOrNumber(goods, "skuCornerTitleBgColor");
    auto colour = TLBExtension::tlColorWithHexString(colourText, TLBExtension::tlColorWithHexString("e0282e"));
    // Undoes the hiding from makeBadge or from earlier goods without a title.
    badge.setHidden(false);
    badge.setBackgroundColor(colour);
    badge.layer()->borderColor = colour;
    badge.layer()->borderWidth = 0.5;
    badge.setAlpha(0.8);
    badge.setText(badgeText(title));
}

void fillNameLine(TLBLabel& label, const Json& goods, const Ref<UIColor>& accent)
{
    auto name = JsonField::textOrNumber(goods, "skuName");
    auto shortDesc = JsonField::textOrNumber(goods, "skuShortDesc");
    label.setTextColor(accent);
    // Name and short description form one text, first wholly in the accent colour.
    label.setText(name + shortDesc);
    // Recolours just the name, so the short description keeps the accent. The range counts UTF-16
    // units and starts at 0, which is why the name must come first: a name of 5 units turns units
    // 0 to 4 dark.
    label.setTextColor(
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14), NSMakeRange(0, Text::utf16Length(name)));
}

void fillPicture(TLBImageView& picture, const Json& goods)
{
    if (auto url = JumpSupport::nonEmptyText(goods, "skuThumbImgUrl"))
        picture.setImageURL(*url);
}

void showListPrice(UILabel& label, UIView& line, const std::string& price)
{
    auto text = "￥" + price;
    label.setText(text);
    label.setHidden(false);
    line.setHidden(false);
    auto frame = line.frame();
    // The measuring font must stay the same as the one in makeListPrice, or the line would no
    // longer match the text. The "￥" is measured too, so the line crosses it as well.
    frame.size.width = TLBExtension::tlWidthWithFont(text, UIFont::systemFontOfSize(11));
    line.setFrame(frame);
}

}
