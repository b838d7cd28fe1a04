/*
 * Shows a fare's three rules in a table whose row heights follow their texts. The owner first
 * gives the rules and then reloads the table; the row count, the cells and the heights are all
 * read from tuiMod at that time. Drawing and measuring both go through fillRow, so a row gets the
 * height its own text needs. The close button only tells the delegate and leaves the sheet where
 * it is.
 */
#include "src/airtickets/lists/TLFJPTuiQianV.h"

#include "src/airtickets/lists/TLFJPTuiQianCell.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFJPTuiQianV)

namespace {

// The row's title and rule text.
std::pair<const char*, std::string> ruleOfRow(const TLFJPTuiQianMod& rules, long row)
{
    // Row 2 and any other number fall to the endorsement rule.
    switch (row) {
    case 0:
        return { "更改条件", rules.ggtj };
    case 1:
        return { "退票条件", rules.tptj };
    default:
        return { "签转条件", rules.qztj };
    }
}

}

void TLFJPTuiQianV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto grey = ControlStyle::rgbColor(247, 247, 247);
    setBackgroundColor(grey);
    double width = frame.size.width;
    labHeadTitle = TLBLabel::getWithFrame(CGRectMake(0, 0, width, 50), "退改签说明", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(17), NSTextAlignment::Center);
    addSubview(labHeadTitle);
    butCancel = TLBButton::getWithFrame(CGRectMake(width - 34, 13, 24, 24),
        TLBControlAction { self<TLFJPTuiQianV>(), &TLFJPTuiQianV::cancelButtonMethod });
    butCancel->setImage(UIImage::imageNamed("address4_guanbi"), UIControlState::Normal);
    addSubview(butCancel);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 50, width, 1));
    line->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    addSubview(line);
    // The table takes what is left under the 50 point title and the 1 point line: 349 points of a
    // 400 point sheet, and never less than 0.
    tabvTuiGaiInf = TLBTableView::getWithFrame(CGRectMake(0, 51, width, std::max(0.0, frame.size.height - 51)),
        self<TLFJPTuiQianV>(), UITableViewStyle::Plain);
    tabvTuiGaiInf->setBackgroundColor(grey);
    tabvTuiGaiInf->separatorStyle = UITableViewCellSeparatorStyle::None;
    addSubview(tabvTuiGaiInf);
}

void TLFJPTuiQianV::cancelButtonMethod(UIControl&)
{
    // The delegate may let go of the sheet in closeView, so it is kept alive until the call
    // returns.
    auto protectedSelf = self<TLFJPTuiQianV>();
    if (auto listener = delegate.lock())
        listener->closeView();
}

long TLFJPTuiQianV::tableViewNumberOfRowsInSection(UITableView&, long) { return tuiMod ? 3 : 0; }

// Sets everything a row shows, so a reused cell keeps nothing of its earlier rule. writeContent
// also resizes the cell, which the height method relies on.
void TLFJPTuiQianV::fillRow(TLFJPTuiQianCell& cell, long row) const
{
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
    cell.setBackgroundColor(ControlStyle::rgbColor(247, 247, 247));
    // Without rules both texts are empty, which avoids reading through a null pointer.
    auto [title, rule] = tuiMod ? ruleOfRow(*tuiMod, row) : std::pair<const char*, std::string> { "", "" };
    cell.labTitle->setText(title);
    cell.writeContent(rule);
}

Ref<UITableViewCell> TLFJPTuiQianV::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFJPTuiQianCell>(table.dequeueReusableCellWithIdentifier(rowIdentifier));
    // No cell to reuse, or one of another class: build a new one.
    if (!cell) {
        cell = std::make_shared<TLFJPTuiQianCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, rowIdentifier);
    }
    fillRow(*cell, indexPath.row());
    return cell;
}

// Lays out a throwaway cell for each call and reads its height, so any change to the cell's layout
// is followed here without a second formula.
std::optional<CGFloat> TLFJPTuiQianV::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The height a row built for the position takes for its text.
    auto cell = std::make_shared<TLFJPTuiQianCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, rowIdentifier);
    fillRow(*cell, indexPath.row());
    return cell->frame().size.height;
}
