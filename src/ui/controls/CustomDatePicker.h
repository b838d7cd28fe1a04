#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/HeaderView.h"

#include "platform/ui/UIView.h"

#include <string>

// Told how a date picker was left. A delegate may implement either alone.
class CustomDatePickerDelegate {
public:
    virtual ~CustomDatePickerDelegate() = default;
    virtual void datePickerCancled(CustomDatePicker&) { }
    virtual void datePickerFinished(CustomDatePicker&) { }
};

// A full-screen overlay with a calendar-date wheel at the bottom under a bar with "取消" and "确定"; the chosen day
// is selectedValue as "yyyy-MM-dd", today's until the wheel turns or the host presets it. The delegate (held
// weakly) hears of a button 0.2 seconds after the tap while the overlay slides out. Main thread only.
class CustomDatePicker : public UIView, public HeaderViewDelegate {
    TULO_OBJECT(CustomDatePicker, UIView)
public:
    CustomDatePicker();
    // Stops a callback still to come.
    ~CustomDatePicker() override;

    void initWithFrame(const CGRect& frame) override;

    // The wheel's action: its date becomes selectedValue.
    void dateChanged(UIControl& picker);
    void setSelectedValue(const std::string& value) { selectedValue = value; }
    void setDelegate(const WeakRef<CustomDatePickerDelegate>& listener) { delegate = listener; }
    void cancle();
    void finish();

    Ref<UIView> cover;
    WeakRef<CustomDatePickerDelegate> delegate;
    std::string selectedValue;
    Ref<UIDatePicker> datePicker;

    void cancled(HeaderView& header) override;
    void confirm(HeaderView& header) override;

private:
    Ref<NSTimer> _callbackTimer;
};
