/*
 * Builds and feeds the two-column chip grid of the quick filter value lists. prepareCondition
 * first narrows a condition to its hot values and marks those the shared query state holds; a grid
 * from makeGrid then shows that narrowed list through valueCount and valueCell. The selection
 * lives in the value objects' isSelected, so the grid has to be reloaded after a mark changes.
 */
#include "src/catalog/goodslist/QuickFilterValueGrid.h"

#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFGLQuickFilterValueCell)

void TLFGLQuickFilterValueCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    btnValue = TLBButton::getTypeB52WithFrame(CGRectMake(0, 0, frame.size.width, 30), TLBControlAction {}, "");
    btnValue->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    btnValue->userInteractionEnabled = false;
    contentView()->addSubview(btnValue);
}

void TLFGLQuickFilterValueCell::setValue(const TLMFilterVal& value)
{
    btnValue->setTitle(value.filterValName, UIControlState::Normal);
    btnValue->setSelected(value.isSelected);
}

namespace QuickFilterValueGrid {

// Narrows the condition in place, so fullList is complete only if the condition's list still is: a
// second call on the same condition would take the narrowed list for the full one.
bool prepareCondition(TLMFilterCon& condition, std::vector<Ref<TLMFilterVal>>& fullList)
{
    fullList = condition.filterValList;
    auto query = TLGLParameterModel::shared();
    std::vector<Ref<TLMFilterVal>> hotValues;
    for (const auto& value : fullList) {
        if (!value || value->isHot != 1)
            continue;
        // The mark is overwritten from the query state, so one left over from a choice that was
        // never confirmed disappears.
        value->isSelected = static_cast<bool>(query->getFilterValModelWithFilterModel(condition, value->filterVal));
        hotValues.push_back(value);
    }
    condition.filterValList = hotValues;
    return !hotValues.empty();
}

Ref<UICollectionView> makeGrid(double width, double height, const WeakRef<UICollectionViewDataSource>& dataSource,
    const WeakRef<UICollectionViewDelegate>& delegate)
{
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Vertical);
    // Two chips, the 10-point gap and the 10-point insets on both sides fill the width: at 320 a
    // chip is (320 - 30) / 2 = 145 wide, and 10 + 145 + 10 + 145 + 10 = 320.
    layout->setItemSize(CGSizeMake((width - 30) / 2, 30));
    layout->setMinimumLineSpacing(5);
    layout->setMinimumInteritemSpacing(10);
    auto grid = std::make_shared<UICollectionView>();
    grid->initWithFrame(CGRectMake(0, 0, width, height), layout);
    grid->setContentInset(UIEdgeInsetsMake(10, 10, 10, 10));
    grid->setBackgroundColor(UIColor::whiteColor());
    grid->showsVerticalScrollIndicator = false;
    grid->showsHorizontalScrollIndicator = false;
    grid->registerClass<TLFGLQuickFilterValueCell>(cellIdentifier);
    grid->setDataSource(dataSource);
    grid->setDelegate(delegate);
    return grid;
}

Ref<UIControl> makeDimmedArea(CGSize viewSize, double y, const TLBControlAction& action)
{
    auto dimmed = std::make_shared<UIControl>();
    dimmed->initWithFrame(CGRectMake(0, y, viewSize.width, viewSize.height - y));
    dimmed->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    addControlAction(*dimmed, action, UIControlEvents::TouchUpInside);
    return dimmed;
}

Ref<TLMFilterVal> valueAt(const TLMFilterCon* condition, long index)
{
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // one.
    if (!condition || index < 0 || static_cast<size_t>(index) >= condition->filterValList.size())
        return nullptr;
    return condition->filterValList[static_cast<size_t>(index)];
}

long valueCount(const TLMFilterCon* condition)
{
    return condition ? static_cast<long>(condition->filterValList.size()) : 0;
}

Ref<UICollectionViewCell> valueCell(UICollectionView& grid, const NSIndexPath& indexPath, const TLMFilterCon* condition)
{
    auto cell = dynamicCast<TLFGLQuickFilterValueCell>(
        grid.dequeueReusableCellWithReuseIdentifier(cellIdentifier, indexPath));
    if (auto value = valueAt(condition, indexPath.row()); cell && value)
        cell->setValue(*value);
    return cell;
}

}
