/*
 * Shows a condition's hot values as chips and applies one choice per tap. setFilterModel narrows
 * the condition and builds the grid; a tap marks that value alone and goes straight on to
 * makeSureClick, which settles the mark against the shared query state, reports the result and
 * removes the view. A tap on the dimmed area leaves without writing to the query state.
 */
#include "src/catalog/goodslist/TLFGLQuickFilterConListSingleView.h"

#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/QuickFilterValueGrid.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"

TULO_REGISTER_CLASS(TLFGLQuickFilterConListSingleView)

namespace {

constexpr double singleGridHeight = 192;

}

void TLFGLQuickFilterConListSingleView::setFilterModel(const Ref<TLMFilterCon>& condition)
{
    if (!condition)
        return;
    bool hasHotValue = QuickFilterValueGrid::prepareCondition(*condition, tempFilterValList);
    filterModel = condition;
    // Without a hot value nothing is built, neither the grid nor the dimmed area.
    if (hasHotValue) {
        initNessaryView();
        clcViewOfFilter->reloadData();
    }
}

void TLFGLQuickFilterConListSingleView::initNessaryView()
{
    // Held as a list of its own, so removing a child does not disturb the loop.
    auto children = subviews();
    for (const auto& child : children)
        child->removeFromSuperview();
    clcViewOfFilter.reset();
    double width = ControlStyle::screenWidth();
    clcViewOfFilter = QuickFilterValueGrid::makeGrid(
        width, singleGridHeight, self<TLFGLQuickFilterConListSingleView>(), self<TLFGLQuickFilterConListSingleView>());
    addSubview(clcViewOfFilter);
    addSubview(QuickFilterValueGrid::makeDimmedArea(bounds().size, singleGridHeight,
        { self<TLFGLQuickFilterConListSingleView>(), &TLFGLQuickFilterConListSingleView::dismissClick }));
}

long TLFGLQuickFilterConListSingleView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return QuickFilterValueGrid::valueCount(filterModel.get());
}

Ref<UICollectionViewCell> TLFGLQuickFilterConListSingleView::collectionViewCellForItemAtIndexPath(
    UICollectionView& grid, const NSIndexPath& indexPath)
{
    return QuickFilterValueGrid::valueCell(grid, indexPath, filterModel.get());
}

void TLFGLQuickFilterConListSingleView::collectionViewDidSelectItemAtIndexPath(
    UICollectionView& grid, const NSIndexPath& indexPath)
{
    auto tapped = QuickFilterValueGrid::valueAt(filterModel.get(), indexPath.row());
    if (!tapped)
        return;
    // Compared by object and not by key, so another value with the same key stays unmarked.
    for (const auto& value : filterModel->filterValList)
        value->isSelected = value == tapped;
    grid.reloadData();
    makeSureClick(tapped->pinyin);
}

void TLFGLQuickFilterConListSingleView::makeSureClick(const std::string& text)
{
    // The block or the removal may drop the last other reference to the view; this one lasts until
    // the method returns.
    auto protectedSelf = self<TLFGLQuickFilterConListSingleView>();
    std::string result = text;
    if (filterModel) {
        auto query = TLGLParameterModel::shared();
        // The mark says what was tapped, the query state what was chosen before. With A held, a
        // tap on B sends A with false and B with true, and the result stays B's pinyin; a tap on A
        // finds it held, sends it with false and empties the result.
        for (const auto& value : filterModel->filterValList) {
            if (!value->isSelected) {
                query->handleModelWithFilterModel(*filterModel, value, false);
            } else if (query->getFilterValModelWithFilterModel(*filterModel, value->filterVal)) {
                query->handleModelWithFilterModel(*filterModel, value, false);
                result.clear();
            } else {
                query->shouChanghandleModelWithFilterModel(*filterModel, value, true);
            }
        }
    }
    if (filterMakeSureSingleBlock)
        filterMakeSureSingleBlock(result);
    removeFromSuperview();
}

void TLFGLQuickFilterConListSingleView::dismissClick(UIControl&)
{
    auto protectedSelf = self<TLFGLQuickFilterConListSingleView>();
    // Here the view is removed before its block runs; makeSureClick runs its block first.
    removeFromSuperview();
    if (filterDismissSingleBlock)
        filterDismissSingleBlock();
}
