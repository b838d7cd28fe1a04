/*
 * Shows a wheel with one column per list in _dataList and keeps the chosen text of each column in
 * selectedValue. The class is data source and delegate of its own wheel: the wheel asks it for
 * counts and titles, and reports turns that update selectedValue. Hosts set the lists first, then
 * selectedValue, then call updatePickerView to turn the wheel to it. The bar's buttons end in
 * cancle or finish after the shared exit delay.
 */
#include "src/ui/controls/CustomPickerView.h"

#include "src/ui/controls/BottomPickerSupport.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(CustomPickerView)

CustomPickerView::CustomPickerView() = default;

CustomPickerView::~CustomPickerView()
{
    if (_callbackTimer)
        _callbackTimer->invalidate();
}

void CustomPickerView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // The picker is passed three times: as delegate of the bar, and as data source and delegate of
    // the wheel.
    auto parts = BottomPickerSupport::build(
        *this, self<CustomPickerView>(), self<CustomPickerView>(), self<CustomPickerView>());
    cover = parts.cover;
    _viewBg = parts.panel;
    pickerView = parts.wheel;
}

void CustomPickerView::setDataList(const std::vector<std::vector<std::string>>& dataList)
{
    // Only the lists are replaced; selectedValue keeps its old entries until the host or the wheel
    // changes them.
    _dataList = dataList;
    pickerView->reloadAllComponents();
}

// Answers null for a column out of range, which the callers check. The pointer is good only until
// _dataList is next replaced.
const std::vector<std::string>* CustomPickerView::column(long component) const
{
    if (component < 0 || static_cast<size_t>(component) >= _dataList.size())
        return nullptr;
    return &_dataList[static_cast<size_t>(component)];
}

void CustomPickerView::updatePickerView()
{
    if (selectedValue.empty() || _dataList.empty())
        return;
    // Either side may be shorter, so only columns that have both a list and a chosen value are
    // visited.
    size_t columns = std::min(selectedValue.size(), _dataList.size());
    for (size_t component = 0; component < columns; ++component) {
        auto& rows = _dataList[component];
        // The first match wins when a text occurs twice. With rows "A", "B", "C" and the value "B"
        // the wheel goes to row 1; a text not in the list leaves its column where it is.
        auto found = std::find(rows.begin(), rows.end(), selectedValue[component]);
        if (found != rows.end())
            pickerView->selectRow(found - rows.begin(), static_cast<long>(component), false);
    }
}

// Moves the first column only, without checking the row or updating selectedValue here.
void CustomPickerView::AnimatedRow(long row) { pickerView->selectRow(row, 0, true); }

long CustomPickerView::numberOfComponentsInPickerView(UIPickerView&) { return static_cast<long>(_dataList.size()); }

long CustomPickerView::pickerViewNumberOfRowsInComponent(UIPickerView&, long component)
{
    auto rows = column(component);
    return rows ? static_cast<long>(rows->size()) : 0;
}

std::optional<std::string> CustomPickerView::pickerViewTitleForRowForComponent(UIPickerView&, long row, long component)
{
    // The default choice is made when the wheel first asks for a title: lists {"a", "b"} and {}
    // give {"a", ""}. The empty entry keeps later columns at their own index.
    if (selectedValue.empty()) {
        // An empty column has no first row; its entry is the empty text.
        for (auto& rows : _dataList)
            selectedValue.push_back(rows.empty() ? std::string() : rows.front());
    }
    auto rows = column(component);
    if (!rows || row < 0 || static_cast<size_t>(row) >= rows->size())
        return std::nullopt;
    return (*rows)[static_cast<size_t>(row)];
}

void CustomPickerView::pickerViewDidSelectRowInComponent(UIPickerView&, long row, long component)
{
    auto rows = column(component);
    if (!rows || row < 0 || static_cast<size_t>(row) >= rows->size())
        return;
    // One number serves all columns, so it holds the row of whichever column was turned last;
    // selectedValue has the choice per column.
    selectRow = row;
    if (static_cast<size_t>(component) < selectedValue.size())
        selectedValue[static_cast<size_t>(component)] = (*rows)[static_cast<size_t>(row)];
}

void CustomPickerView::cancled(HeaderView&)
{
    WeakRef<CustomPickerView> weakSelf = self<CustomPickerView>();
    _callbackTimer = BottomPickerSupport::dismiss(*this, cover, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->cancle();
    });
}

void CustomPickerView::confirm(HeaderView&)
{
    WeakRef<CustomPickerView> weakSelf = self<CustomPickerView>();
    _callbackTimer = BottomPickerSupport::dismiss(*this, cover, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->finish();
    });
}

void CustomPickerView::cancle()
{
    // Keeps the picker alive if the delegate drops it during the call.
    auto protectedSelf = self<CustomPickerView>();
    if (auto listener = delegate.lock())
        listener->pickerCancled(*this);
}

void CustomPickerView::finish()
{
    auto protectedSelf = self<CustomPickerView>();
    if (auto listener = delegate.lock())
        listener->pickerFinished(*this);
}
