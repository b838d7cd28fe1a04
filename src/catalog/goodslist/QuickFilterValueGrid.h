#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"

#include <functional>
#include <vector>

class UIControl;

// One value of a quick filter value list: its name on a grid-style chip, selected by the value's mark. The chip
// takes no touches, so a tap selects the grid cell.
class TLFGLQuickFilterValueCell : public UICollectionViewCell {
    TULO_OBJECT(TLFGLQuickFilterValueCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void setValue(const TLMFilterVal& value);

    Ref<TLBButton> btnValue;
};

// What the multi-choice and the single-choice value lists share.
namespace QuickFilterValueGrid {

// The grid cells' reuse identifier.
inline constexpr const char* cellIdentifier = "cellIdentifier";

// Keeps the condition's full list in fullList, marks each hot value selected when the query state holds it and
// leaves only the hot values in the condition, in order. Answers whether any value is hot.
bool prepareCondition(TLMFilterCon& condition, std::vector<Ref<TLMFilterVal>>& fullList);
// A white two-column grid of 30-point chips, the view's width and the given height, at the top.
Ref<UICollectionView> makeGrid(double width, double height, const WeakRef<UICollectionViewDataSource>& dataSource,
    const WeakRef<UICollectionViewDelegate>& delegate);
// The dimmed area from y down to the bottom of a view of that size; a tap sends the action.
Ref<UIControl> makeDimmedArea(CGSize viewSize, double y, const TLBControlAction& action);
// The value shown at the grid index, or nothing.
Ref<TLMFilterVal> valueAt(const TLMFilterCon* condition, long index);
// The grid's data source: one chip per value of the condition.
long valueCount(const TLMFilterCon* condition);
Ref<UICollectionViewCell> valueCell(
    UICollectionView& grid, const NSIndexPath& indexPath, const TLMFilterCon* condition);

}
