/*
 * Creates the label rows, leg blocks and insurance strip of a price breakdown and formats their
 * counts and amounts. The add functions attach the new views to the given parent and hand back
 * references to them, through which the caller later sets texts, hides and moves. Rows are placed
 * by fixed offsets, so hiding one closes no gap.
 */
#include "src/airtickets/orders/TLFJPPriceGrid.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

namespace TLFJPPriceGrid {

void Line::setHidden(bool isHidden) const
{
    // Labels not yet created are skipped, so a default Line can be hidden without harm.
    for (const auto& label : { title, number, price })
        if (label)
            label->setHidden(isHidden);
}

// The child rows are the last two of the block, so hiding them leaves the adult rows in place;
// whatever stands below the block has to be moved by the caller.
void LegBlock::setChildrenHidden(bool isHidden) const
{
    child.setHidden(isHidden);
    childFuel.setHidden(isHidden);
}

Line addLine(const Ref<UIView>& view, double y, const std::string& title)
{
    // Leaves a margin of 15 on both sides. On a 375 point wide screen inner is 345: the title
    // spans 15 to 187.5, the number 187.5 to 222 and the price 222 to 360, so the three columns
    // meet without overlapping.
    double inner = ControlStyle::screenWidth() - 30;
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    Line line;
    line.title = TLBLabel::getWithFrame(
        CGRectMake(15, y, inner / 2, 20), title, grey, UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    line.number = TLBLabel::getWithFrame(
        CGRectMake(15 + inner / 2, y, inner / 10, 20), "", grey, UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    line.price = TLBLabel::getWithFrame(CGRectMake(15 + 0.6 * inner, y, 0.4 * inner, 20), "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    for (const auto& label : { line.title, line.number, line.price }) {
        label->setBackgroundColor(UIColor::clearColor());
        view->addSubview(label);
    }
    return line;
}

LegBlock addLegBlock(const Ref<UIView>& view, double y, bool isReturn)
{
    double width = ControlStyle::screenWidth();
    LegBlock block;
    block.view = std::make_shared<UIView>();
    // The height of 100 is the 20 point heading plus four rows of 20. The rows sit in their own
    // contentView, which lets a caller shift them together when the heading is hidden.
    block.view->initWithFrame(CGRectMake(0, y, width, 100));
    block.view->setBackgroundColor(UIColor::clearColor());
    block.icon = std::make_shared<UIImageView>();
    block.icon->initWithFrame(CGRectMake(15, isReturn ? 2 : 0, 16, 16));
    block.icon->setImage(UIImage::imageNamed(isReturn ? "fancheng" : "qucheng"));
    block.view->addSubview(block.icon);
    block.title = TLBLabel::getWithFrame(CGRectMake(36, 0, 100, 20), isReturn ? "返程" : "去程",
        TLBExtension::tlColorWithHexString("0xfa6900"), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    block.view->addSubview(block.title);
    block.contentView = std::make_shared<UIView>();
    block.contentView->initWithFrame(CGRectMake(0, 20, width, 80));
    block.contentView->setBackgroundColor(UIColor::clearColor());
    block.adult = addLine(block.contentView, 0, "成人票:");
    block.adultFees = addLine(block.contentView, 20, "机建+燃油:");
    block.child = addLine(block.contentView, 40, "儿童:");
    block.childFuel = addLine(block.contentView, 60, "燃油:");
    block.view->addSubview(block.contentView);
    view->addSubview(block.view);
    return block;
}

Ref<UIView> addInsuranceView(
    const Ref<UIView>& view, double y, double separatorY, double lineY, Line& line, Ref<UIImageView>* separator)
{
    double width = ControlStyle::screenWidth();
    auto insurance = std::make_shared<UIView>();
    insurance->initWithFrame(CGRectMake(0, y, width, 40));
    insurance->setBackgroundColor(UIColor::clearColor());
    auto rule = std::make_shared<UIImageView>();
    // The rule starts at the left margin and runs to the right screen edge.
    rule->initWithFrame(CGRectMake(15, separatorY, width - 15, 0.5));
    rule->setImage(UIImage::imageNamed("line"));
    insurance->addSubview(rule);
    // The rule is handed out only to a caller that passed a place for it; line, by contrast, is
    // overwritten on each call.
    if (separator)
        *separator = rule;
    line = addLine(insurance, lineY, "保险:");
    view->addSubview(insurance);
    return insurance;
}

// A count of 2 reads "x2", and 0 still gives "x0".
std::string count(long number) { return "x" + std::to_string(number); }

// The amount goes through twoPlacesOrUnknown before the currency sign and the per-person suffix
// are added, so callers pass the bare amount.
std::string perPerson(const std::string& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount) + "/人"; }

std::string perCopy(const std::string& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount) + "/份"; }
}
