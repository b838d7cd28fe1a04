/*
 * Drops one table of entries down under a row of filter columns and carries the choice back to
 * that row and to the owner's callback. The title row reports touches through selectForIndex,
 * which swaps the table's data before opening or closing it; picking a row updates the title,
 * slides the table away and then calls blockSelect. The table and its backdrop are placed in the
 * root controller's view, not in the strip, so vcRoot must be set for a list to open. setDataArray
 * has to come first, as it builds the title row the other steps use.
 */
#include "src/finance/crowdfunding/TLFZCSearchView.h"

#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFZCSearchView)

namespace {

// Finds the check mark again in a reused cell.
constexpr long long stripCheckTag = 5201;

}

void TLFZCSearchView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
}

// Null once the controller is gone or before it is set; callers then skip the drop-down.
Ref<UIView> TLFZCSearchView::rootView() const
{
    auto root = vcRoot.lock();
    return root ? root->view() : nullptr;
}

void TLFZCSearchView::setDataArray(const std::vector<Json>& lists)
{
    aryData_ = lists;
    Json firsts = Json::array();
    // An empty or malformed list still adds an empty object, which keeps title columns in step
    // with the indexes of aryData_.
    for (const auto& list : aryData_)
        firsts.push_back(list.is_array() && !list.empty() ? list[0] : Json::object());
    if (viewTitle_)
        viewTitle_->removeFromSuperview();
    viewTitle_ = std::make_shared<TLFZCSearchTitleView>();
    viewTitle_->initWithFrame(CGRect { 0, 0, frame().size.width, frame().size.height }, firsts);
    viewTitle_->delegateTitle = self<TLFZCSearchView>();
    addSubview(viewTitle_);
    auto line = TLBUITools::scaleAdaptWidth(1);
    auto bottom = std::make_shared<UIView>();
    bottom->initWithFrame(CGRect { 0, frame().size.height - line, frame().size.width, line });
    bottom->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(bottom);
}

// A column out of range is ignored. A row out of range is still recorded and its list loaded, but
// the column keeps its title.
void TLFZCSearchView::setIntmainSelectIndex(long column, long row)
{
    if (column < 0 || column >= static_cast<long>(aryData_.size()))
        return;
    intMainSelectIndex_ = column;
    intSubSelectIndex_ = row;
    aryTabDataSourse_ = aryData_[column];
    if (row >= 0 && row < static_cast<long>(aryTabDataSourse_.size()))
        viewTitle_->setTitleForSelect(aryTabDataSourse_[row], column);
    strSearchAllName = viewTitle_->strSearchAllName;
}

// The height of all rows, capped at the space left below the strip. With a root 667 high and a
// 45-point strip at 64 the room is 558, so 5 rows take 220 while 13 rows, needing 572, are cut to
// 558 and scroll. Without a root there is no cap.
double TLFZCSearchView::getTableViewH() const
{
    double rows = static_cast<double>(aryTabDataSourse_.is_array() ? aryTabDataSourse_.size() : 0) * rowHeight;
    auto root = rootView();
    if (!root)
        return rows;
    double room = root->frame().size.height - frame().origin.y - (viewTitle_ ? viewTitle_->frame().size.height : 0);
    return std::min(rows, std::max(0.0, room));
}

void TLFZCSearchView::selectForIndex(long index, bool isOpen)
{
    if (auto root = vcRoot.lock()) {
        if (root->respondsToSelector("hiddenKeyBoard"))
            root->performSelector("hiddenKeyBoard", {});
        else if (root->view())
            root->view()->endEditing(true);
    }
    // Rows are marked as chosen only in the column of the last choice; the same row number in
    // another column's list means nothing.
    canShowSelectState_ = index == intMainSelectIndex_;
    intSelectIndex_ = index;
    // Replaced before opening or closing, because the row count and the table height are both
    // taken from it.
    aryTabDataSourse_ = index >= 0 && index < static_cast<long>(aryData_.size()) ? aryData_[index] : Json::array();
    if (isOpen)
        openDropDown();
    else
        closeDropDown();
}

// Made on first use and then shown and hidden. It is held weakly, its superview being the owner,
// so it is built anew if it was removed. The table must exist already, since the backdrop is
// inserted just below it.
Ref<UIView> TLFZCSearchView::backdrop()
{
    if (auto existing = viewBack.lock())
        return existing;
    auto root = rootView();
    if (!root || !tabV_)
        return nullptr;
    auto back = std::make_shared<UIView>();
    back->initWithFrame(
        CGRect { 0, frame().origin.y, root->frame().size.width, root->frame().size.height - frame().origin.y });
    back->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    back->setHidden(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFZCSearchView>(), &TLFZCSearchView::tapClick);
    back->addGestureRecognizer(tap);
    root->insertSubviewBelowSubview(back, tabV_);
    viewBack = back;
    return back;
}

// Creates the table once, then slides it to the strip's bottom edge at the height the current list
// needs. When another list is already open, the same table is refilled and resized from where it
// stands.
void TLFZCSearchView::openDropDown()
{
    auto root = rootView();
    if (!root)
        return;
    auto stripBottom = CGRectGetMaxY(frame());
    if (!tabV_) {
        tabV_ = TLBTableView::getWithFrame(CGRect { 0, stripBottom - 200, root->frame().size.width, getTableViewH() },
            self<NSObject>(), UITableViewStyle::Plain);
        tabV_->setBackgroundColor(UIColor::whiteColor());
        auto screen = vcRoot.lock();
        // Below the navigation bar when that bar is in the same view, so the table passes behind
        // it while sliding.
        if (screen && screen->superNavBarView && screen->superNavBarView->superview() == root)
            root->insertSubviewBelowSubview(tabV_, screen->superNavBarView);
        else
            root->addSubview(tabV_);
    }
    tabV_->setHidden(false);
    tabV_->reloadData();
    auto back = backdrop();
    if (back)
        back->setHidden(false);
    auto height = getTableViewH();
    // The animation blocks hold the strip weakly, so a slide in progress does not keep it alive;
    // each checks before touching the table.
    WeakRef<TLFZCSearchView> weakSelf = self<TLFZCSearchView>();
    UIView::animateWithDuration(
        slideSeconds,
        [weakSelf, stripBottom, height] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tabV_->setFrame(CGRect { 0, stripBottom, strongSelf->tabV_->frame().size.width, height });
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (auto back = strongSelf->viewBack.lock())
                back->setHidden(false);
            auto& table = *strongSelf->tabV_;
            double content = table.contentSize().height;
            double shown = table.frame().size.height;
            // Brings the chosen row to the top but never past the end of the list. With 20 rows
            // (880 points) and 558 shown, row 5 scrolls to 220, while row 10 would need 440 and
            // stops at 322.
            if (strongSelf->canShowSelectState_ && content > shown)
                table.setContentOffset(
                    CGPoint { 0, std::min(strongSelf->intSubSelectIndex_ * rowHeight, content - shown) }, true);
            else
                table.setContentOffset(CGPoint { 0, 0 }, true);
        });
}

// Slides the table up until its lower edge meets the strip's: with the strip ending at 109 and a
// height of 220, the top goes to -111. Table and backdrop are hidden only when the slide ends, so
// both stay visible during it.
void TLFZCSearchView::closeDropDown()
{
    if (!tabV_)
        return;
    auto height = getTableViewH();
    auto top = CGRectGetMaxY(frame()) - height;
    WeakRef<TLFZCSearchView> weakSelf = self<TLFZCSearchView>();
    UIView::animateWithDuration(
        slideSeconds,
        [weakSelf, top, height] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tabV_->setFrame(CGRect { 0, top, strongSelf->tabV_->frame().size.width, height });
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (auto back = strongSelf->viewBack.lock())
                back->setHidden(true);
            // Behind the strip and the bar it cannot be seen; hidden, it takes no touches either.
            strongSelf->tabV_->setHidden(true);
        });
}

void TLFZCSearchView::tapClick(UIGestureRecognizer&)
{
    // The column's control is still selected after a tap on the backdrop, so it is reset here
    // along with its arrow.
    if (viewTitle_)
        viewTitle_->reSetCurrentBtnState(intSelectIndex_);
    closeDropDown();
}

long TLFZCSearchView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return aryTabDataSourse_.is_array() ? static_cast<long>(aryTabDataSourse_.size()) : 0;
}

Ref<UITableViewCell> TLFZCSearchView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<SBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
        auto check = std::make_shared<UIImageView>();
        check->initWithFrame(CGRect { tableView.frame().size.width - 35, 16, 15, 11 });
        check->setImage(UIImage::imageNamed("ZCSX_Crowdfunding_Choose"));
        check->tag = stripCheckTag;
        cell->contentView()->addSubview(check);
    }
    cell->setIndexPath(indexPath);
    auto row = indexPath.row();
    auto entry = row < static_cast<long>(aryTabDataSourse_.size()) ? aryTabDataSourse_[row] : Json();
    cell->textLabel()->setText(JsonField::text(entry, "typeName"));
    // Colour and check mark are set for every row in both directions, because a reused cell still
    // carries the look of its former row.
    bool isChosen = canShowSelectState_ && row == intSubSelectIndex_;
    cell->textLabel()->setTextColor(isChosen ? UIColor::redColor() : UIColor::blackColor());
    if (auto check = cell->contentView()->viewWithTag(stripCheckTag))
        check->setHidden(!isChosen);
    return cell;
}

void TLFZCSearchView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (row < 0 || row >= static_cast<long>(aryTabDataSourse_.size()) || !viewTitle_)
        return;
    auto entry = aryTabDataSourse_[row];
    auto column = intSelectIndex_;
    // Compared before setTitleForSelect, which overwrites both sides of the test. Before any
    // choice the row's index is -1, so picking even the entry already displayed counts as a
    // change, as does returning to a column after choosing in another.
    bool isSame = viewTitle_->getCurrentSelectIndex() == column
        && viewTitle_->getCurrentSelectStr() == JsonField::text(entry, "typeNo");
    intMainSelectIndex_ = column;
    intSubSelectIndex_ = row;
    viewTitle_->setTitleForSelect(entry, column);
    strSearchAllName = viewTitle_->strSearchAllName;
    closeDropDown();
    // Called last, so the callback finds the new titles and indexes in place.
    if (!isSame && blockSelect)
        blockSelect(column, row, entry);
}
