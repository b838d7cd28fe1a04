/*
 * Shows the payment choices as a small table inside a table cell, with the cell acting as that
 * table's data source and delegate. The marks are drawn from payTypeIndex alone: a tap stores the
 * new row there, reloads the inner table and then tells the owning screen through a selector.
 * initWithStyle has to run first, because it creates the inner table.
 */
#include "src/cinema/orders/ChoosePayWayCell.h"

#include "src/ui/base/ViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(ChoosePayWayCell, TULO_PROPERTY(payTypeIndex))

std::string ChoosePayWayCell::payWayTitle(long index)
{
    static const char* const titles[] { "支付宝钱包支付", "微信支付", "银联在线支付", "百度钱包", "平安支付" };
    // Five titles are held, but the inner table asks for rows 0 to 2, as shownRows is 3; indexes 3
    // and 4 are for direct callers.
    return index >= 0 && index < 5 ? titles[index] : "";
}

void ChoosePayWayCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto frame = this->frame();
    frame.size.height = cellHeight;
    setFrame(frame);
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRectMake(0, 0, width, cellHeight), UITableViewStyle::Plain);
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->scrollEnabled = false;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<ChoosePayWayCell>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<ChoosePayWayCell>()));
    contentView()->addSubview(tableView);
}

long ChoosePayWayCell::tableViewNumberOfRowsInSection(UITableView&, long) { return shownRows; }

std::optional<CGFloat> ChoosePayWayCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

Ref<UITableViewCell> ChoosePayWayCell::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    static const std::string identifier = "cellID";
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        auto line = std::make_shared<UIImageView>();
        // Added when the cell is made and not on reuse, so lines don't pile up. In the last row
        // the line spans 90 + 43 = 133 to 134, which just fits cellHeight.
        line->initWithFrame(CGRectMake(45, 43, UIScreen::mainScreen()->bounds().size.width - 45, 1));
        line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
        cell->contentView()->addSubview(line);
    }
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setBackgroundColor(UIColor::clearColor());
    cell->textLabel()->setText(payWayTitle(indexPath.row()));
    cell->imageView()->setImage(UIImage::imageNamed(indexPath.row() == payTypeIndex ? "red_round" : "white_round"));
    return cell;
}

void ChoosePayWayCell::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row() == payTypeIndex)
        return;
    // Stored before the reload, since the rebuilt rows compare themselves with payTypeIndex to
    // choose their mark.
    payTypeIndex = indexPath.row();
    table.reloadData();
    auto owner = ViewController::viewController(*this);
    // An owner that doesn't answer the selector is not told, yet the mark has already moved.
    if (owner && owner->respondsToSelector("SetZhiFuStyle:"))
        owner->performSelector("SetZhiFuStyle:", { Value(static_cast<long long>(payTypeIndex)) });
}
