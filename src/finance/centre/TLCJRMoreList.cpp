/*
 * Lays out a four-column grid of titles on a panel over a dimmed backdrop, and moves it into and
 * out of its owner's view. setAryItems fixes the panel height and decides whether the grid
 * scrolls; showAtOriginY reads that decision, so the items have to be set first. Where space is
 * short, the owner's table is scrolled and the list opens when that animation ends. The owner is
 * held weakly, and the animation blocks hold the list and table weakly too, so a screen closed
 * midway is not kept alive by them.
 */
#include "src/finance/centre/TLCJRMoreList.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/draws/TLCOneWItemColCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLCJRMoreList, TULO_PROPERTY(fltMaxH))

namespace {

constexpr double itemHeight = 28;

}

void TLCJRMoreList::initWithFrame(const CGRect& frame, const Ref<SBViewController>& owner)
{
    UIView::initWithFrame(frame);
    vcSuper = owner;
    auto bounds = this->bounds();
    viewMask = std::make_shared<UIView>();
    viewMask->initWithFrame(bounds);
    viewMask->setBackgroundColor(UIColor::blackColor());
    viewMask->setAlpha(0.6);
    addSubview(viewMask);
    viewBG = std::make_shared<UIView>();
    viewBG->initWithFrame(bounds);
    viewBG->setBackgroundColor(UIColor::whiteColor());
    viewBG->setAlpha(0.95);
    addSubview(viewBG);

    auto width = financeScreenWidth();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // Four items fill a row exactly because the spacing between them is 0: on a 320 point screen
    // each is 72.5 wide and the grid 290.
    layout->setItemSize(CGSize { (width - 30) / 4, itemHeight });
    layout->setMinimumLineSpacing(10);
    layout->setMinimumInteritemSpacing(0);
    colVOneW = std::make_shared<UICollectionView>();
    // The grid starts with almost no height; setAryItems gives it the real one.
    colVOneW->initWithFrame(CGRect { 15, 15, width - 30, 0.001 }, layout);
    colVOneW->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self<TLCJRMoreList>()));
    colVOneW->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self<TLCJRMoreList>()));
    colVOneW->setBackgroundColor(UIColor::clearColor());
    colVOneW->showsHorizontalScrollIndicator = false;
    colVOneW->showsVerticalScrollIndicator = false;
    colVOneW->registerClass<TLCOneWItemColCell>(cellIdentifier);
    viewBG->addSubview(colVOneW);
}

void TLCJRMoreList::setAryItems(const std::vector<Ref<NSObject>>& items)
{
    aryItems = items;
    // The count becomes a double before the division so that a part-filled row counts as a whole
    // one: 10 items make 3 rows and 3 * 28 + 40 = 124 points, and no items make 40.
    fltMaxH = std::ceil(static_cast<double>(items.size()) / 4) * itemHeight + 40;
    auto owner = vcSuper.lock();
    // Without an owner or a table the limit is the panel's own height, so nothing is cut and the
    // grid does not scroll.
    auto limit = owner && owner->sbTableView ? owner->sbTableView->frame().size.height - 45 : fltMaxH;
    colVOneW->scrollEnabled = fltMaxH > limit;
    if (fltMaxH > limit)
        fltMaxH = limit;
    colVOneW->reloadData();
    auto grid = colVOneW->frame();
    colVOneW->setFrame(CGRect { grid.origin.x, grid.origin.y, grid.size.width, fltMaxH });
    auto panel = viewBG->frame();
    viewBG->setFrame(CGRect { panel.origin.x, panel.origin.y, panel.size.width, fltMaxH });
}

// A positive offset moves the table's rows up. The follow-up is handed to the animation's
// completion whether or not there is a table, so the list opens in that case as well.
void TLCJRMoreList::scrollOwnerTableBy(double offset, std::function<void()> then)
{
    auto owner = vcSuper.lock();
    auto table = owner ? owner->sbTableView : nullptr;
    WeakRef<UIScrollView> weakTable = table;
    UIView::animateWithDuration(
        0.5,
        [weakTable, offset] {
            if (auto strongTable = weakTable.lock()) {
                auto current = strongTable->contentOffset();
                strongTable->setContentOffset(CGPoint { current.x, current.y + offset });
            }
        },
        [then = std::move(then)](bool) { then(); });
}

void TLCJRMoreList::openAt(double y, double height)
{
    WeakRef<TLCJRMoreList> weakSelf = self<TLCJRMoreList>();
    UIView::animateWithDuration(0.2, [weakSelf, y, height] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto frame = strongSelf->frame();
        strongSelf->setFrame(CGRect { frame.origin.x, y, frame.size.width, height });
        // The backdrop is stretched with the list, while the white panel keeps the height set by
        // setAryItems.
        auto mask = strongSelf->viewMask->frame();
        strongSelf->viewMask->setFrame(CGRect { mask.origin.x, mask.origin.y, mask.size.width, height });
        strongSelf->setHidden(false);
    });
}

void TLCJRMoreList::showAtOriginY(double y)
{
    auto owner = vcSuper.lock();
    if (!owner)
        return;
    auto viewHeight = owner->view()->frame().size.height;
    WeakRef<TLCJRMoreList> weakSelf = self<TLCJRMoreList>();
    // A scrolling grid means the panel reached its limit. For y = 300 in a view 600 high the table
    // scrolls by 191, then the list opens at 109 with a height of 491.
    if (colVOneW->scrollEnabled) {
        // The anchor row moves up under the bar so that the tall panel fits below it.
        scrollOwnerTableBy(y - scrolledAnchorY, [weakSelf, viewHeight] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openAt(scrolledAnchorY, viewHeight - scrolledAnchorY);
        });
        return;
    }
    auto height = frame().size.height;
    if (height > viewHeight - y) {
        // Scrolls by just the missing part: in a view 600 high, a list of 300 opened at 400 lacks
        // 100, so the table moves up 100 and the list opens at 300. Its top has to shift by the
        // same amount to stay at the anchor row.
        auto overflow = height - (viewHeight - y);
        scrollOwnerTableBy(overflow, [weakSelf, viewHeight, y, overflow] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openAt(y - overflow, viewHeight - (y - overflow));
        });
        return;
    }
    // The height runs to the bottom of the owner's view, so the backdrop covers everything below
    // y.
    openAt(y, viewHeight - y);
}

void TLCJRMoreList::closeAnimation()
{
    auto owner = vcSuper.lock();
    // The list slides to just below the owner's view. If the owner is gone, its own top is used,
    // so it stays in place and is merely hidden.
    auto viewHeight = owner ? owner->view()->frame().size.height : frame().origin.y;
    WeakRef<TLCJRMoreList> weakSelf = self<TLCJRMoreList>();
    WeakRef<UIScrollView> weakTable = owner ? owner->sbTableView : nullptr;
    UIView::animateWithDuration(
        0.2,
        [weakSelf, viewHeight] {
            if (auto strongSelf = weakSelf.lock()) {
                auto frame = strongSelf->frame();
                strongSelf->setFrame(CGRect { frame.origin.x, viewHeight, frame.size.width, frame.size.height });
                strongSelf->setHidden(true);
            }
        },
        [weakTable](bool) {
            // The table returns to the top after the list has gone, not along with it; this step
            // needs the table alone and works even if the list no longer exists.
            UIView::animateWithDuration(0.5, [weakTable] {
                if (auto table = weakTable.lock())
                    table->setContentOffset(CGPoint { 0, 0 });
            });
        });
}

long TLCJRMoreList::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(aryItems.size());
}

Ref<UICollectionViewCell> TLCJRMoreList::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCOneWItemColCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(cellIdentifier, indexPath));
    auto item = static_cast<size_t>(indexPath.item());
    if (cell && item < aryItems.size() && aryItems[item]) {
        auto title = aryItems[item]->valueForKey("title");
        // A title that is missing or is not text becomes an empty string, since reading a string
        // from other JSON would throw.
        auto* text = title.json();
        cell->setStrTitle(text && text->is_string() ? text->get<std::string>() : std::string());
    }
    return cell;
}

void TLCJRMoreList::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    auto owner = vcSuper.lock();
    if (!owner)
        return;
    // The list is closed first, so the owner handles the choice with the drop-down already on its
    // way out.
    if (owner->respondsToSelector("hiddenGoodTypeList"))
        owner->performSelector("hiddenGoodTypeList", {});
    // The index path travels as a JSON array: the sixth title of section 0 arrives as [0, 5].
    if (owner->respondsToSelector("categrySelectedWithIndexPath:"))
        owner->performSelector(
            "categrySelectedWithIndexPath:", { Value(Json::array({ indexPath.section(), indexPath.item() })) });
}
