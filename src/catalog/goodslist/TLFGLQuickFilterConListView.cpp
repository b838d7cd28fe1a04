/*
 * Lets several hot values of a condition be marked and applies them together. Taps on chips and on
 * the reset button change the marks and isReset, while the shared query state is written in
 * makeSureClick, which then calls filterMakeSureBlock and removes the view. A tap on the dimmed
 * area leaves without writing. setFilterModel has to come first, as it supplies the condition and
 * the full list the other methods work on.
 */
#include "src/catalog/goodslist/TLFGLQuickFilterConListView.h"

#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/QuickFilterValueGrid.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTargetAction.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFGLQuickFilterConListView)

namespace {

Ref<UIButton> makeListButton(
    const CGRect& frame, const char* title, const Ref<UIColor>& titleColor, const Ref<UIColor>& background)
{
    auto button = std::make_shared<UIButton>();
    button->initWithFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(titleColor, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setBackgroundColor(background);
    return button;
}

}

void TLFGLQuickFilterConListView::setFilterModel(const Ref<TLMFilterCon>& condition)
{
    // A reset tapped for an earlier condition must not carry over, or confirming would also
    // withdraw this condition's values that are not hot.
    isReset = false;
    if (!condition)
        return;
    bool hasHotValue = QuickFilterValueGrid::prepareCondition(*condition, tempFilterValList);
    filterModel = condition;
    if (hasHotValue) {
        initNessaryView();
        clcViewOfFilter->reloadData();
    }
}

// Reads filterModel without a check, so it must be set before the call. The view needs its final
// size by then too, since its bounds limit the grid and the dimmed area.
void TLFGLQuickFilterConListView::initNessaryView()
{
    auto children = subviews();
    for (const auto& child : children)
        child->removeFromSuperview();
    clcViewOfFilter.reset();

    double width = ControlStyle::screenWidth();
    double viewHeight = bounds().size.height;
    // Divided as a double, because integer division would lose the row of an odd last value: 7
    // values need 4 rows, not 3.
    double rows = std::ceil(static_cast<double>(filterModel->filterValList.size()) / 2);
    // A row takes 35 points, a 30-point chip and 5 of spacing, and 10 more cover the top inset.
    // Four rows give 4.5 × 35 + 10 = 167.5; six rows stop at 5.5 × 35 + 10 = 202.5 and the rest is
    // reached by scrolling. The upper limit leaves 38 points for the two buttons.
    double gridHeight = std::min((rows <= 5 ? rows + 0.5 : 5.5) * 35 + 10, viewHeight - 38);
    clcViewOfFilter = QuickFilterValueGrid::makeGrid(
        width, gridHeight, self<TLFGLQuickFilterConListView>(), self<TLFGLQuickFilterConListView>());
    addSubview(clcViewOfFilter);

    auto reset = makeListButton(
        CGRectMake(0, gridHeight, width / 2, 38), "重置", ControlStyle::darkGrey(), UIColor::whiteColor());
    reset->addTarget(
        self<TLFGLQuickFilterConListView>(), &TLFGLQuickFilterConListView::resetClick, UIControlEvents::TouchUpInside);
    auto topLine = std::make_shared<UIView>();
    topLine->initWithFrame(CGRectMake(0, 0, width / 2, TLBUITools::scaleAdaptWidth(1)));
    topLine->setBackgroundColor(ControlStyle::borderGrey());
    reset->addSubview(topLine);
    addSubview(reset);
    auto confirm = makeListButton(
        CGRectMake(width / 2, gridHeight, width / 2, 38), "确定", ControlStyle::listBackground(), ControlStyle::red());
    confirm->addTarget(self<TLFGLQuickFilterConListView>(), &TLFGLQuickFilterConListView::makeSureClick,
        UIControlEvents::TouchUpInside);
    addSubview(confirm);

    addSubview(QuickFilterValueGrid::makeDimmedArea(bounds().size, gridHeight + 38,
        { self<TLFGLQuickFilterConListView>(), &TLFGLQuickFilterConListView::dismissClick }));
}

long TLFGLQuickFilterConListView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return QuickFilterValueGrid::valueCount(filterModel.get());
}

Ref<UICollectionViewCell> TLFGLQuickFilterConListView::collectionViewCellForItemAtIndexPath(
    UICollectionView& grid, const NSIndexPath& indexPath)
{
    return QuickFilterValueGrid::valueCell(grid, indexPath, filterModel.get());
}

void TLFGLQuickFilterConListView::collectionViewDidSelectItemAtIndexPath(
    UICollectionView& grid, const NSIndexPath& indexPath)
{
    auto value = QuickFilterValueGrid::valueAt(filterModel.get(), indexPath.row());
    if (!value)
        return;
    value->isSelected = !value->isSelected;
    grid.reloadData();
}

void TLFGLQuickFilterConListView::resetClick(UIControl&)
{
    // The loop below reaches only the hot values left in the condition. The flag makes
    // makeSureClick withdraw the others too, which are kept in tempFilterValList.
    isReset = true;
    if (filterModel) {
        for (const auto& value : filterModel->filterValList)
            value->isSelected = false;
    }
    if (clcViewOfFilter)
        clcViewOfFilter->reloadData();
}

void TLFGLQuickFilterConListView::makeSureClick(UIControl&)
{
    auto protectedSelf = self<TLFGLQuickFilterConListView>();
    if (filterModel) {
        auto query = TLGLParameterModel::shared();
        // Comes before the loop over the marks, so values marked again after the reset are added
        // once the sweep is over and not withdrawn by it.
        if (isReset) {
            for (const auto& value : tempFilterValList)
                query->handleModelWithFilterModel(*filterModel, value, false);
        }
        for (const auto& value : filterModel->filterValList) {
            if (value->isSelected) {
                // A value already held is sent with false first, so the call with true below adds
                // it afresh and does not meet its earlier entry.
                if (query->getFilterValModelWithFilterModel(*filterModel, value->filterVal))
                    query->handleModelWithFilterModel(*filterModel, value, false);
                query->handleModelWithFilterModel(*filterModel, value, true);
            } else {
                query->handleModelWithFilterModel(*filterModel, value, false);
            }
        }
    }
    if (filterMakeSureBlock)
        filterMakeSureBlock();
    removeFromSuperview();
}

void TLFGLQuickFilterConListView::dismissClick(UIControl&)
{
    auto protectedSelf = self<TLFGLQuickFilterConListView>();
    // The marks stay as they were tapped; the next setFilterModel sets them anew from the query
    // state.
    removeFromSuperview();
    if (filterDismissBlock)
        filterDismissBlock();
}
