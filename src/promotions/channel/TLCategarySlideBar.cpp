/*
 * Shows a row of tabs that slides sideways under a fixed marker, using a table view turned by a
 * quarter. A tap, or the end of a drag or fling, picks an item, stores it in intCurIndex, scrolls
 * it under the marker and tells the delegate, while scrollToIndex does the same without telling
 * it. Once the scrolling has ended, setAnimationWithIndex enlarges the chosen title and shrinks
 * the one remembered in lastIndex. initWithFrame has to run first, because it creates the table
 * the other methods use.
 */
#include "src/promotions/channel/TLCategarySlideBar.h"

#include "src/home/content/TLMCommonTabTagItem.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCButtonItem.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableViewCell.h"

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLCategarySlideBar)

TLCategarySlideBar::~TLCategarySlideBar()
{
    // The table may be held elsewhere and outlive the bar, so it must not keep calling back into
    // it.
    if (_contentTableView) {
        _contentTableView->setDelegate({});
        _contentTableView->setDataSource({});
    }
}

void TLCategarySlideBar::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    horizontalScrolling = true;
    double width = frame.size.width;
    double height = frame.size.height;
    itemSize = CGSizeMake(width / itemsAcross, height);
    // Kept in the bar's coordinates; scrollToTheSelectedCell later converts it into the table's.
    _selectionRect = CGRectMake(width / 2 - itemSize.width / 2, 0, itemSize.width, itemSize.height);

    auto marker = std::make_shared<UIImageView>();
    marker->initWithFrame(_selectionRect);
    marker->setBackgroundColor(TLBExtension::tlColorWithHexString("#c40d0d"));
    // Added before the table, whose background is clear, so that the marker shows behind the
    // items.
    addSubview(marker);

    _contentTableView = std::make_shared<UITableView>();
    _contentTableView->initWithFrame(CGRectMake(0, 0, height, width), UITableViewStyle::Plain);
    _contentTableView->setTransform(CGAffineTransformMakeRotation(-std::numbers::pi / 2));
    // The table stays height × width in its own coordinates and is centred on the bar, so that turned by a
    // quarter it covers the bar exactly with its rows running from left to right.
    _contentTableView->setCenter(CGPointMake(width / 2, height / 2));
    _contentTableView->setBackgroundColor(UIColor::clearColor());
    _contentTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    _contentTableView->showsHorizontalScrollIndicator = false;
    _contentTableView->showsVerticalScrollIndicator = false;
    _contentTableView->setRowHeight(itemSize.width);
    // Two empty item widths on each side let the first and the last item reach the marker.
    double sideInset = (width - itemSize.width) / 2;
    _contentTableView->setContentInset(UIEdgeInsetsMake(sideInset, 0, sideInset, 0));
    _contentTableView->setDataSource(self<TLCategarySlideBar>());
    _contentTableView->setDelegate(self<TLCategarySlideBar>());
    addSubview(_contentTableView);
}

void TLCategarySlideBar::setDataArray(std::vector<Ref<TLMCommonTabTagItem>> items)
{
    _dataArray = std::move(items);
    // The slots' states may have moved on: every item is drawn again from its slot.
    _itemViews.clear();
    _contentTableView->reloadData();
}

// Unlike setDataArray, this keeps the item views already made.
void TLCategarySlideBar::reloadData() { _contentTableView->reloadData(); }

long TLCategarySlideBar::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(_dataArray.size());
}

// Makes the view of an item on first use and then returns the same one until setDataArray clears
// the map. The index must lie within the data, as it is not checked here. A null model gives empty
// texts.
Ref<TLCButtonItem> TLCategarySlideBar::itemAtIndex(long long index)
{
    auto found = _itemViews.find(index);
    if (found != _itemViews.end())
        return found->second;
    auto& model = _dataArray[static_cast<size_t>(index)];
    auto item = std::make_shared<TLCButtonItem>();
    item->initWithFrame(CGRectMake(0, 0, itemSize.width, itemSize.height), model ? model->tagName : "",
        model ? model->timeState : "", index == intCurIndex);
    // The tag lets the table's cell method find the item again without asking the map.
    item->tag = itemTagBase + index;
    _itemViews[index] = item;
    return item;
}

Ref<UITableViewCell> TLCategarySlideBar::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    long long row = indexPath.row();
    // Each row has an identifier of its own, so a cell comes back for the same row and the item
    // inside it still fits.
    auto identifier = "cell" + std::to_string(row);
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(tableView.backgroundColor());
        if (row < static_cast<long long>(_dataArray.size())) {
            auto item = itemAtIndex(row);
            // Centred, so that the quarter turn of the row keeps the item upright in place.
            item->setCenter(CGPointMake(itemSize.height / 2, itemSize.width / 2));
            cell->contentView()->addSubview(item);
        }
    }
    if (row < static_cast<long long>(_dataArray.size())) {
        // The search goes through the views now in the table. If the item is not among them yet,
        // as with a cell just built, it keeps the texts it was created with.
        if (auto item = std::dynamic_pointer_cast<TLCButtonItem>(tableView.viewWithTag(itemTagBase + row))) {
            auto& model = _dataArray[static_cast<size_t>(row)];
            item->refreshItemWithTitle(model ? std::optional(model->tagName) : std::nullopt,
                model ? std::optional(model->timeState) : std::nullopt);
        }
    }
    // Turns the cell back by the quarter the table is turned, so that its contents stand upright.
    cell->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
    return cell;
}

// Bottom is the right position because of the table's insets. In a bar 320 wide with items of 64
// the inset is (320 - 64) / 2 = 128, so the row's end stops at 320 - 128 = 192, and the row covers
// 128 to 192, just as the marker does.
void TLCategarySlideBar::scrollRowUnderMarker(long long index)
{
    _contentTableView->scrollToRowAtIndexPath(
        NSIndexPath(0, static_cast<long>(index)), UITableViewScrollPosition::Bottom, true);
}

void TLCategarySlideBar::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView != _contentTableView.get())
        return;
    auto protectedSelf = self<TLCategarySlideBar>();
    // Stored before the scrolling starts, because the handler for the end of the animation reads
    // it to choose the title to enlarge.
    intCurIndex = indexPath.row();
    scrollRowUnderMarker(intCurIndex);
    if (auto target = delegate.lock())
        target->selector(*this, intCurIndex);
}

void TLCategarySlideBar::scrollToIndex(long long index)
{
    // An index outside the data is ignored, which also covers an empty bar.
    if (index < 0 || index >= static_cast<long long>(_dataArray.size()))
        return;
    intCurIndex = index;
    scrollRowUnderMarker(index);
}

void TLCategarySlideBar::scrollToTheSelectedCell()
{
    // The delegate may let go of the bar during its call.
    auto protectedSelf = self<TLCategarySlideBar>();
    // In the table's coordinates the scroll offset is included and the rows run along y, so marker
    // and rows can be compared directly.
    auto marker = convertRectToView(_selectionRect, _contentTableView);
    std::optional<long long> chosen;
    double bestOverlap = 0;
    for (auto& path : _contentTableView->indexPathsForRowsInRect(marker)) {
        auto row = _contentTableView->rectForRowAtIndexPath(path);
        double overlap
            = std::min(CGRectGetMaxY(row), CGRectGetMaxY(marker)) - std::max(CGRectGetMinY(row), CGRectGetMinY(marker));
        // The row sharing the most length with the marker wins. A marker from 20 to 84 shares 44
        // with the row 0 to 64 and 20 with the row 64 to 128, so the first is chosen. At 32 to 96
        // both share 32, and "or equal" gives it to the one listed later.
        if (!chosen || overlap >= bestOverlap) {
            chosen = path.row();
            bestOverlap = overlap;
        }
    }
    // With no row under the marker, the selection stays and the delegate is not told.
    if (!chosen)
        return;
    intCurIndex = *chosen;
    scrollRowUnderMarker(intCurIndex);
    if (auto target = delegate.lock())
        target->selector(*this, intCurIndex);
}

void TLCategarySlideBar::setAnimationWithIndex(long long index)
{
    auto previous = _itemViews.find(lastIndex);
    auto current = _itemViews.find(index);
    // Shrinking comes before enlarging, so that when both indexes are the same the title ends at
    // 18, not 16. Items without a view yet are skipped.
    UIView::animateWithDuration(0.5, [&] {
        if (previous != _itemViews.end() && previous->second->labTitle)
            previous->second->labTitle->setFont(UIFont::boldSystemFontOfSize(16));
        if (current != _itemViews.end() && current->second->labTitle)
            current->second->labTitle->setFont(UIFont::boldSystemFontOfSize(18));
    });
    lastIndex = index;
}

void TLCategarySlideBar::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    if (&scrollView == _contentTableView.get())
        scrollToTheSelectedCell();
}

void TLCategarySlideBar::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate)
{
    if (&scrollView != _contentTableView.get())
        return;
    // A drag that goes on as a fling is settled in scrollViewDidEndDecelerating instead; choosing
    // here would stop at a row it is still passing.
    if (!willDecelerate)
        scrollToTheSelectedCell();
    // While a fling goes on, this is still the earlier choice; the title of the new one follows
    // when the scrolling to it has ended.
    setAnimationWithIndex(intCurIndex);
}

// Also runs after the animated scrolling started by a tap or by scrollToIndex, so those choices
// get their larger title here.
void TLCategarySlideBar::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView)
{
    if (&scrollView == _contentTableView.get())
        setAnimationWithIndex(intCurIndex);
}
