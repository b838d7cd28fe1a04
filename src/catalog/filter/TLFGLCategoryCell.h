#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

class UIControl;

// The category picker's owner of its rows: hears a chosen button and, while rows are built, the button of the
// current choice.
class TLFGLCategoryCellDelegate {
public:
    virtual ~TLFGLCategoryCellDelegate() = default;
    virtual void subFilterFinishWithCellIndexPath(const NSIndexPath& indexPath, long long buttonTag) = 0;
    virtual void findSelectedCellIndexPath(const NSIndexPath& indexPath, long long buttonTag) = 0;
};

// One row of the category picker: "全部类目" in section 0, else a category's sub-categories as buttons, three a
// line. A chosen button writes the category into the query at once.
class TLFGLCategoryCell : public SBTableViewCell {
    TULO_OBJECT(TLFGLCategoryCell, SBTableViewCell)
public:
    // The tag of the all-categories button.
    static constexpr long long allCategoriesTag = 20160706115633;
    static constexpr const char* allCategoriesTitle = "全部类目";

    void setupBtns();
    // 37 for no category (the all-categories row), else lines of sub-categories × 37.
    static double getCellHeightWithFilterCat(const Ref<TLMFilterCat>& category);
    void ButtonClick(UIControl& sender);
    void unselectedOtherBtnWithBtnTag(long long tag);
    void setDelegate(const Ref<TLFGLCategoryCellDelegate>& listener) { delegate = listener; }

    Ref<TLMFilterCat> filterCat;
    WeakRef<TLFGLCategoryCellDelegate> delegate;
};
