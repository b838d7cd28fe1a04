/*
 * Turns a list of rules into a table of wrapped texts with one measured height per row. setArrInfo
 * replaces the texts and calls initCellHeight, which refills the heights, makes the table on first
 * use and reloads it; the table then asks back for count, heights and cells. arrInfo and
 * mArrCellHeights run in parallel by row, so a change to one needs the other refilled before a
 * reload.
 */
#include "src/checkout/fillorder/TLFPTTXDDTuloBeanRuleView.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPTTXDDTuloBeanRuleView)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFPTTXDDTuloBeanRuleView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
}

void TLFPTTXDDTuloBeanRuleView::setArrInfo(const Json& rules)
{
    if (!rules.is_array() || rules.empty())
        return;
    arrInfo.clear();
    // A rule that is no string is listed by its description, so it still takes a row.
    for (auto& rule : rules)
        arrInfo.push_back(rule.is_string() ? rule.get<std::string>() : JsonDescription::describe(rule));
    initCellHeight();
}

void TLFPTTXDDTuloBeanRuleView::initCellHeight()
{
    mArrCellHeights.clear();
    // A text measured at 38.2 is rounded up to 39 and gives a row of 51; the cell takes the 12 off
    // again and puts the label 6 from the top, which leaves 6 below it.
    for (auto& rule : arrInfo)
        mArrCellHeights.push_back(
            std::ceil(
                FillOrderRowSupport::textSize(rule, 16, screenWidth() - 30, NSLineBreakMode::ByWordWrapping).height)
            + 12);
    if (!sbTableView) {
        // The table takes the bounds of the moment the first valid list arrives, so the view needs
        // its frame before that.
        sbTableView = TLBTableView::getWithFrame(bounds(), self<TLFPTTXDDTuloBeanRuleView>(), UITableViewStyle::Plain);
        sbTableView->separatorColor = grey(242);
        sbTableView->allowsSelection = false;
        sbTableView->setBackgroundColor(UIColor::whiteColor());
        addSubview(sbTableView);
    }
    sbTableView->reloadData();
}

Ref<UITableViewCell> TLFPTTXDDTuloBeanRuleView::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto cell = drawnRowCell("TLFPTTXDDTuloBeanRuleView");
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= arrInfo.size())
        return cell;
    auto label = labelIn(*cell->contentView(), CGRectMake(15, 6, screenWidth() - 30, mArrCellHeights[row] - 12),
        arrInfo[row], UIFont::systemFontOfSize(13), grey(51));
    label->numberOfLines = 0;
    label->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    return cell;
}

std::optional<CGFloat> TLFPTTXDDTuloBeanRuleView::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    return row < mArrCellHeights.size() ? mArrCellHeights[row] : 0;
}
