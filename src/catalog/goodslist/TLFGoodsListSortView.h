#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIView.h"

#include <vector>

class UIControl;

// The owner of a sort bar: hears every tap, the filter button's included.
class TLDGoodsListSortView {
public:
    virtual ~TLDGoodsListSortView() = default;
    // The receiver reads the button's tag, isUp and title.
    virtual void selectSortWithIndex(TLGoodListSortBtn& button) = 0;
};

// The four buttons above the goods list: "推荐", "价格" (its arrow flips on a repeated tap), "销量" and the filter
// entry "筛选", with a red underline under the chosen sort.
class TLFGoodsListSortView : public UIView {
    TULO_OBJECT(TLFGoodsListSortView, UIView)
public:
    // The bar at (0, 0), the screen's width, 45 high, "推荐" selected without telling the delegate.
    void init();

    // Exactly as a tap on the button at that index.
    void selectBtnWithIndex(long index);
    Ref<TLGoodListSortBtn> sortBtnAtIndex(long index) const;
    // The recommended button's small arrow: "icon_Arrow1" selected and up, "icon_Arrow2_new" selected and down,
    // "icon_Arrow2" not selected; placed just right of the centred title.
    void updateTitleIndex0(TLGoodListSortBtn& button, bool up);
    // A button's touch-up-inside.
    void clickBtn(UIControl& sender);

    WeakRef<TLDGoodsListSortView> delegate;
    std::vector<Ref<TLGoodListSortBtn>> btnArray;
    Ref<UIView> flagView;
};
