#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UITableView.h"

#include <functional>
#include <string>
#include <vector>

class UIControl;
class TLMSCCouDanCategoryModel;

// The owner of the add-on sort bar: hears every tap; the button's tag tells which.
class TLCSCCouDanSortViewDelegate {
public:
    virtual ~TLCSCCouDanSortViewDelegate() = default;
    virtual void selectSortWithIndex(TLGoodListSortBtn& button) = 0;
};

// The bar over the add-on goods: the category button "全部分类" and the sorts "价格", "销量", "评价", with a red
// underline under the chosen one. A repeated tap flips the tapped button's direction. Main thread.
class TLCSCCouDanSortView : public TLBView {
    TULO_OBJECT(TLCSCCouDanSortView, TLBView)
public:
    // The bar at (0, 0), the screen's width, 45 high, the category button selected.
    void init();

    void clickBtn(UIControl& sender);
    // As a tap on the button at that index (0 to 3).
    void selectBtnWithTag(long index);
    // nullptr outside 0 to 3.
    Ref<TLGoodListSortBtn> sortBtnAtIndex(long index) const;
    // The category button's arrow, and its title cut to one row at a quarter of the width less 18.
    void updateTitle4Index0(TLGoodListSortBtn& button, bool up);

    WeakRef<TLCSCCouDanSortViewDelegate> delegate;
    std::vector<Ref<TLGoodListSortBtn>> btnArray;
    Ref<UIView> flagView;
};

// The two-level category panel under the sort bar: top categories on the left, the chosen one's sub-categories on
// the right, over a dimmed background that closes it. The choice is kept in the categories' own flags, so the
// next panel on the same records opens on it. Main thread.
class TLCSCCouDanCategoryView : public TLBView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCSCCouDanCategoryView, TLBView)
public:
    static Ref<TLCSCCouDanCategoryView> couDanCategoryViewWithFrame(const CGRect& frame);
    void initWithFrame(const CGRect& frame) override;

    void setAryCategory(const std::vector<Ref<TLMSCCouDanCategoryModel>>& categories);
    const std::vector<Ref<TLMSCCouDanCategoryModel>>& aryCategory() const { return _aryCategory; }
    // Removes the panel, then reports the removal.
    void dismissSelf();

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    std::function<void(const std::string& catId, const std::string& catName)> blockSelectedCategory;
    std::function<void()> blockRemoveCart;
    WeakRef<UITableView> tvLeft;
    WeakRef<UITableView> tvRight;
    Ref<TLBView> viewBG;
    long int4LeftSelected { -1 };
    long int4RightSelected { -1 };

private:
    void tapBackground(UIGestureRecognizer&);
    // The sub-categories the right list shows.
    const std::vector<Ref<TLMSCCouDanCategoryModel>>& rightCategories() const;
    void styleLeftCell(UITableViewCell& cell, bool chosen);

    std::vector<Ref<TLMSCCouDanCategoryModel>> _aryCategory;
};
