#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/ui/UIPickerView.h"

#include <optional>
#include <string>
#include <vector>

class TLMBookGoodInf;
class TLMBookSYLInf;
class TLMBookTimeInf;
class TLMJRBookInf;

// The booking form's first row: three linked wheels (product type, period, expected yield) that turn endlessly,
// each starting on the entry the service marks as default. A wheel of n > 1 entries has n × 100 rows and is kept
// near its middle band (entry k at row n × 50 + k); a one-entry wheel has one row. A choice in one wheel refills
// the wheels to its right and moves them to their defaults. Main thread.
class TLCJRPickVCell : public TLBTableViewCell, public UIPickerViewDataSource, public UIPickerViewDelegate {
    TULO_OBJECT(TLCJRPickVCell, TLBTableViewCell)
public:
    static constexpr double rowHeight = 35;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Starts over from the service's defaults; no product types hides the wheels.
    void setModBookInf(const Ref<TLMJRBookInf>& bookInf);

    // The chosen codes: nothing while the wheel is empty.
    std::optional<std::string> strPackage();
    std::optional<std::string> strTime();
    std::optional<std::string> strSYL();
    // The default row of each wheel; the period and yield wheels first refill from the wheel to their left.
    long intSelected1();
    long intSelected2();
    long intSelected3();

    // The entry at the index, entry 0 for a negative index, nothing at or past the end.
    template <class Entry> static Ref<Entry> objFromAry(const std::vector<Ref<Entry>>& entries, long index)
    {
        if (entries.empty() || index >= static_cast<long>(entries.size()))
            return nullptr;
        return entries[static_cast<size_t>(index < 0 ? 0 : index)];
    }

    long numberOfComponentsInPickerView(UIPickerView& picker) override;
    long pickerViewNumberOfRowsInComponent(UIPickerView& picker, long component) override;
    std::optional<double> pickerViewRowHeightForComponent(UIPickerView& picker, long component) override;
    std::optional<double> pickerViewWidthForComponent(UIPickerView& picker, long component) override;
    Ref<UIView> pickerViewViewForRowForComponentReusingView(
        UIPickerView& picker, long row, long component, const Ref<UIView>& reusingView) override;
    void pickerViewDidSelectRowInComponent(UIPickerView& picker, long row, long component) override;

    Ref<TLMJRBookInf> modBookInf;
    Ref<UIPickerView> pickV;
    std::vector<Ref<TLMBookGoodInf>> aryList;
    std::vector<Ref<TLMBookTimeInf>> aryTime;
    std::vector<Ref<TLMBookSYLInf>> arySYL;

private:
    long entryCount(long component) const;
    // The entry index the wheel's selected row stands for (negative for a one-entry wheel, read as entry 0).
    long selectedEntry(long component);
    void refillPeriods();
    void refillYields();
};
