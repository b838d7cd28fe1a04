#pragma once

#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLBImageView.h"

#include <functional>
#include <string>

class TLBButton;
class UILabel;

// The minus/plus count of the gift with a wheel of 1 to the maximum behind a tap on the count. It only reports
// a wanted count between 1 and the maximum; the shown count changes when the owner gives it again. Main thread.
class TLFCountSelectorView : public TLBImageView, public CustomPickerViewDelegate {
    TULO_OBJECT(TLFCountSelectorView, TLBImageView)
public:
    // (new count, old count).
    using ChangeBlock = std::function<void(int newCount, int oldCount)>;

    // The most rows the count picker lists.
    static constexpr long long maxPickerRows = 999;

    static Ref<TLFCountSelectorView> csViewWithFrame(const CGRect& frame);

    void setFrame(const CGRect& frame) override;
    // The count shown and the largest allowed (below 1 counts as 1).
    void currentCount(const std::string& count, double maxCount);

    void btnReduceClick(UIControl&);
    void btnAddClick(UIControl&);
    void changeTextFCount(UIGestureRecognizer&);
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    ChangeBlock blockChangeCount;
    WeakRef<TLBButton> btnReduce;
    WeakRef<UILabel> lab4Count;
    WeakRef<UIImageView> labBackground;
    WeakRef<TLBButton> btnAdd;
    std::string strCount;
    double fltMaxCount { 1 };
    WeakRef<CustomPickerView> picvChangeCount;

private:
    void createSubviews();
    void changeCount(bool isAdd);
    int shownCount() const;
};
