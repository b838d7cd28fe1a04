#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/HeaderView.h"

#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Told how a wheel picker was left. A delegate may implement either alone.
class CustomPickerViewDelegate {
public:
    virtual ~CustomPickerViewDelegate() = default;
    virtual void pickerCancled(CustomPickerView&) { }
    virtual void pickerFinished(CustomPickerView&) { }
};

// A full-screen overlay with a wheel of one or more columns of texts at the bottom, under a bar with "取消" and
// "确定". The host adds it to the key window, slides viewBg in, and reads selectedValue (or selectRow) when the
// delegate (held weakly) hears of "确定", 0.2 seconds after the tap while the overlay slides out; the host then
// removes it. Columns beyond selectedValue, and empty columns, are left alone. Main thread only.
class CustomPickerView : public UIView,
                         public HeaderViewDelegate,
                         public UIPickerViewDataSource,
                         public UIPickerViewDelegate {
    TULO_OBJECT(CustomPickerView, UIView)
public:
    CustomPickerView();
    // Stops a callback still to come.
    ~CustomPickerView() override;

    // The host passes the screen's bounds.
    void initWithFrame(const CGRect& frame) override;

    // One entry per column: its rows.
    void setDataList(const std::vector<std::vector<std::string>>& dataList);
    const std::vector<std::vector<std::string>>& dataList() const { return _dataList; }
    // One entry per column: the chosen text. Filled with each column's first row when a title is first asked
    // for while it is empty.
    std::vector<std::string> selectedValue;
    void setSelectedValue(const std::vector<std::string>& values) { selectedValue = values; }
    void setDelegate(const WeakRef<CustomPickerViewDelegate>& listener) { delegate = listener; }
    // Turns each column to the first row showing its chosen text, without animation.
    void updatePickerView();
    // Turns the first column to the row, animated.
    void AnimatedRow(long row);
    void cancle();
    void finish();

    Ref<UIView> cover;
    Ref<UIPickerView> pickerView;
    // The row the user chose last, in whichever column.
    long selectRow { 0 };
    WeakRef<CustomPickerViewDelegate> delegate;
    // The sliding panel with the bar and the wheel.
    Ref<UIView> viewBg() const { return _viewBg.lock(); }

    void cancled(HeaderView& header) override;
    void confirm(HeaderView& header) override;
    long numberOfComponentsInPickerView(UIPickerView& picker) override;
    long pickerViewNumberOfRowsInComponent(UIPickerView& picker, long component) override;
    std::optional<std::string> pickerViewTitleForRowForComponent(
        UIPickerView& picker, long row, long component) override;
    void pickerViewDidSelectRowInComponent(UIPickerView& picker, long row, long component) override;

private:
    const std::vector<std::string>* column(long component) const;

    std::vector<std::vector<std::string>> _dataList;
    WeakRef<UIView> _viewBg;
    Ref<NSTimer> _callbackTimer;
};
