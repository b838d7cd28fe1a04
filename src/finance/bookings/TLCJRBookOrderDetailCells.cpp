#include "src/finance/bookings/TLCJRBookOrderDetailCells.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCJRBookOrderDetailCommCell)
TULO_REGISTER_CLASS(TLCJRBookBorderCell)
TULO_REGISTER_CLASS(TLCJRBookOrderDetailBorderCell)

namespace {

Ref<TLBLabel> detailLabel(const CGRect& frame, int grey, double size, NSTextAlignment alignment)
{
    auto label = TLBLabel::getWithFrame(
        frame, "", ControlStyle::rgbColor(grey, grey, grey), UIFont::fontWithName("Arial", size));
    label->setTextAlignment(alignment);
    if (alignment == NSTextAlignment::Right)
        label->adjustsFontSizeToFitWidth = true;
    return label;
}

std::string shownOrDashes(const Json& text)
{
    return text.is_string() && !text.get_ref<const std::string&>().empty() ? text.get<std::string>() : "--";
}

}

void TLCJRBookOrderDetailCommCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    labLeft = detailLabel(CGRect { 15, 0, 100, 44 }, 153, 13, NSTextAlignment::Left);
    contentView()->addSubview(labLeft);
    labRight = detailLabel(CGRect { 115, 0, width - 130, 44 }, 51, 13, NSTextAlignment::Right);
    contentView()->addSubview(labRight);
}

void TLCJRBookOrderDetailCommCell::setLabLeftText(const std::string& left, const std::string& right)
{
    labLeft->setText(left);
    labRight->setText(right);
}

void TLCJRBookBorderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    setBackgroundColor(ControlStyle::rgbColor(250, 250, 250));
    setFltDividerX(0.5);
    labLeft = detailLabel(CGRect { 10, 0, 80, 30 }, 153, 11, NSTextAlignment::Left);
    contentView()->addSubview(labLeft);
    labRight = detailLabel(CGRect { 90, 0, width - 130, 30 }, 51, 11, NSTextAlignment::Right);
    contentView()->addSubview(labRight);
}

void TLCJRBookBorderCell::setBorderLabLeftText(const Json& left, const Json& right)
{
    labLeft->setText(shownOrDashes(left));
    labRight->setText(shownOrDashes(right));
}

void TLCJRBookOrderDetailBorderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    tabBookDetail = std::make_shared<UITableView>();
    tabBookDetail->initWithFrame(CGRect { 15, 0, financeScreenWidth() - 30, 0 }, UITableViewStyle::Plain);
    tabBookDetail->scrollEnabled = false;
    tabBookDetail->layer()->borderWidth = 0.5;
    tabBookDetail->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    tabBookDetail->setDataSource(
        std::static_pointer_cast<UITableViewDataSource>(self<TLCJRBookOrderDetailBorderCell>()));
    tabBookDetail->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLCJRBookOrderDetailBorderCell>()));
    contentView()->addSubview(tabBookDetail);
}

void TLCJRBookOrderDetailBorderCell::setMaryBorderData(const Json& rows)
{
    maryBorderData = rows.is_array() ? rows : Json::array();
    auto frame = tabBookDetail->frame();
    frame.size.height = rowHeight * static_cast<double>(maryBorderData.size());
    tabBookDetail->setFrame(frame);
    tabBookDetail->reloadData();
}

long TLCJRBookOrderDetailBorderCell::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryBorderData.size());
}

std::optional<CGFloat> TLCJRBookOrderDetailBorderCell::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

std::optional<CGFloat> TLCJRBookOrderDetailBorderCell::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return financeNoHeight;
}

Ref<UITableViewCell> TLCJRBookOrderDetailBorderCell::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLCJRBookBorderCell>(tableView.dequeueReusableCellWithIdentifier("BorderIden"));
    if (!cell) {
        cell = std::make_shared<TLCJRBookBorderCell>();
        cell->initWithStyle(UITableViewCellStyle::Value1, "BorderIden");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    auto row = static_cast<size_t>(indexPath.row());
    const auto& entry = row < maryBorderData.size() ? maryBorderData[row] : Json();
    if (entry.is_array() && entry.size() >= 2)
        cell->setBorderLabLeftText(entry[0], entry[1]);
    return cell;
}

void TLCJRBookOrderDetailBorderCell::tableViewDidSelectRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}
