/*
 * Shows up to three phone entries as a small bordered list that sizes itself to its rows and
 * reports a tap to its delegate. setAryPhones drives it: it cuts the list, sets the height,
 * creates or drops the table and reloads it. The table then asks the view for cells, and both
 * cells and taps split an entry through rowParts, so what is reported is what the row shows.
 * isHistory decides how an entry is read and whether a row has an icon, so it has to be set before
 * the phones.
 */
#include "src/topup/phone/TLCHistoryView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLCHistoryCell, TULO_PROPERTY(strPhone), TULO_PROPERTY(strName))
TULO_REGISTER_CLASS(TLCHistoryView)

namespace {

// Fixed for both the table and the cell layout; the view's height is a multiple of it.
constexpr double rowHeight = 35;

}

// Creates the labels, so it has to run before setStrPhone or setStrName, which use them without a
// check. The icon exists only when isHistory is true, and its presence later tells the two kinds
// of cell apart.
void TLCHistoryCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, bool isHistory)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth() - 20;
    double x = 10;
    if (isHistory) {
        imgvHistory = std::make_shared<UIImageView>();
        // The 14-point icon is centred in the row: (35 - 14) / 2 = 10.5.
        imgvHistory->initWithFrame(CGRectMake(8, 10.5, 14, 14));
        imgvHistory->setImage(UIImage::imageNamed("mobile_history"));
        contentView()->addSubview(imgvHistory);
        // The text starts 10 points after the icon, at 32 instead of 10.
        x = 8 + 14 + 10;
    }
    labPhone = TLBLabel::getWithFrame(
        CGRectMake(x, 0, width / 2, rowHeight), "", UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labPhone);
    // The box ends 10 points before the assumed width: on a 320-point screen the width is 300, and
    // the name runs from 150 to 290, aligned right.
    labPeople = TLBLabel::getWithFrame(CGRectMake(width / 2, 0, width / 2 - 10, rowHeight), "",
        UIColor::colorWithWhite(0.4, 1), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    contentView()->addSubview(labPeople);
}

void TLCHistoryCell::setStrPhone(const std::string& phone)
{
    strPhone = phone;
    labPhone->setText(phone);
}

void TLCHistoryCell::setStrName(const std::string& name)
{
    strName = name;
    labPeople->setText(name);
}

void TLCHistoryView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
}

void TLCHistoryView::setAryPhones(const std::vector<std::string>& phones)
{
    // Takes the first three at most; the min keeps the end iterator inside a shorter list.
    aryPhones.assign(phones.begin(), phones.begin() + static_cast<long>(std::min<size_t>(3, phones.size())));
    // With nothing to show the table is dropped, not just hidden, and a later non-empty list
    // builds a new one.
    if (aryPhones.empty()) {
        if (tabvHistory)
            tabvHistory->removeFromSuperview();
        tabvHistory = nullptr;
        return;
    }
    auto rect = frame();
    // Only the height changes, two entries giving 70; the position and width set by the owner
    // stay.
    rect.size.height = rowHeight * static_cast<double>(aryPhones.size());
    setFrame(rect);
    if (!tabvHistory) {
        tabvHistory = std::make_shared<UITableView>();
        tabvHistory->initWithFrame(CGRectMake(0, 0, rect.size.width, rect.size.height), UITableViewStyle::Plain);
        tabvHistory->setRowHeight(rowHeight);
        tabvHistory->scrollEnabled = false;
        tabvHistory->separatorStyle = UITableViewCellSeparatorStyle::None;
        tabvHistory->layer()->cornerRadius = 2;
        tabvHistory->layer()->borderWidth = 1;
        tabvHistory->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        tabvHistory->setDataSource(self<TLCHistoryView>());
        tabvHistory->setDelegate(self<TLCHistoryView>());
        addSubview(tabvHistory);
    }
    // Needed for a table that is kept: going from three entries to one shrinks it from 105 to 35.
    tabvHistory->setFrame(CGRectMake(0, 0, rect.size.width, rect.size.height));
    tabvHistory->reloadData();
}

std::pair<std::string, std::string> TLCHistoryView::rowParts(size_t row) const
{
    // A row beyond the list gives two empty strings instead of reading past the end.
    if (row >= aryPhones.size())
        return {};
    const auto& entry = aryPhones[row];
    // A history entry is a phone alone and is shown whole, even if it contains a hyphen.
    if (isHistory)
        return { entry, "" };
    // Splits at the first hyphen only, so "123-Ann-Lee" gives "123" and "Ann-Lee"; without one the
    // whole entry is the phone and the name is empty.
    auto hyphen = entry.find('-');
    if (hyphen == std::string::npos)
        return { entry, "" };
    return { entry.substr(0, hyphen), entry.substr(hyphen + 1) };
}

long TLCHistoryView::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryPhones.size()); }

Ref<UITableViewCell> TLCHistoryView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = dynamicCast<TLCHistoryCell>(table.dequeueReusableCellWithIdentifier("historyOrBook"));
    // Both kinds share one reuse identifier, and the icon and text offset are fixed at creation. A
    // reused cell of the other kind is therefore replaced, or a contact row could show the history
    // icon.
    if (!cell || (cell->imgvHistory != nullptr) != isHistory) {
        cell = std::make_shared<TLCHistoryCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "historyOrBook", isHistory);
    }
    auto [phone, name] = rowParts(static_cast<size_t>(indexPath.row()));
    cell->setStrPhone(phone);
    cell->setStrName(name);
    return cell;
}

std::optional<CGFloat> TLCHistoryView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

void TLCHistoryView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
    auto [phone, name] = rowParts(static_cast<size_t>(indexPath.row()));
    // The delegate may remove this view or set new phones in its callback. The strong reference
    // keeps the view alive until the call returns, and the two strings are copies, not references
    // into aryPhones.
    auto protectedSelf = self<TLCHistoryView>();
    if (auto target = delegate.lock())
        target->tldReSelectedPhone(phone, name);
}
