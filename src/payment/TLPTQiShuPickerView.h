#pragma once

#include "src/ui/controls/HeaderView.h"

#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class NSTimer;
class TLPTQiShuPickerView;

class TLPTQiShuPickerViewDelegate {
public:
    virtual ~TLPTQiShuPickerViewDelegate() = default;
    virtual void pickerCancled(TLPTQiShuPickerView&) = 0;
    virtual void pickerFinished(
        TLPTQiShuPickerView&, const std::string& selFirstValue, const std::string& selSecondValue)
        = 0;
};

// The two-column picker of a bank and its numbers of periods: the second column lists the entry of secondMArray at
// the first column's current row. The owner fills the columns and the values to preselect right after creating
// it; 0.3 seconds on, the wheels turn to them when both are found. Main thread.
class TLPTQiShuPickerView : public UIView,
                            public HeaderViewDelegate,
                            public UIPickerViewDataSource,
                            public UIPickerViewDelegate {
    TULO_OBJECT(TLPTQiShuPickerView, UIView)
public:
    ~TLPTQiShuPickerView() override;
    void initWithFrame(const CGRect& frame) override;

    std::vector<std::string> firstMArray;
    std::vector<std::vector<std::string>> secondMArray;
    std::string firstSelectedValue;
    std::string secondSelectedValue;
    long long curFirstSelectRow { 0 };
    Ref<UIView> cover;
    Ref<UIPickerView> pickerView;
    WeakRef<TLPTQiShuPickerViewDelegate> delegate;

    void preselect();
    void cancled(HeaderView& header) override;
    void confirm(HeaderView& header) override;
    long numberOfComponentsInPickerView(UIPickerView& picker) override;
    long pickerViewNumberOfRowsInComponent(UIPickerView& picker, long component) override;
    std::optional<std::string> pickerViewTitleForRowForComponent(
        UIPickerView& picker, long row, long component) override;
    void pickerViewDidSelectRowInComponent(UIPickerView& picker, long row, long component) override;

private:
    const std::vector<std::string>* secondColumn() const;
    std::string valueAt(const std::vector<std::string>* column, long row) const;

    Ref<NSTimer> _timer;
};
