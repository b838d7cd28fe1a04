/*
 * Drives a two-column wheel in which the row chosen in the first column decides what the second
 * one lists. curFirstSelectRow is the link between them: preselect and the selection callback set
 * it, and secondColumn turns it into the list that the row counts and titles are read from.
 * Closing goes through BottomPickerSupport::dismiss, and the delegate hears the outcome from the
 * block given to it.
 */
#include "src/payment/TLPTQiShuPickerView.h"

#include "src/ui/controls/BottomPickerSupport.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLPTQiShuPickerView)

TLPTQiShuPickerView::~TLPTQiShuPickerView()
{
    if (_timer)
        _timer->invalidate();
}

void TLPTQiShuPickerView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto parts = BottomPickerSupport::build(
        *this, self<TLPTQiShuPickerView>(), self<TLPTQiShuPickerView>(), self<TLPTQiShuPickerView>());
    cover = parts.cover;
    pickerView = parts.wheel;
    // The timer's block holds the view weakly, so a picker dropped within the 0.3 seconds is not
    // kept alive for the preselection.
    WeakRef<TLPTQiShuPickerView> weakSelf = self<TLPTQiShuPickerView>();
    _timer = NSTimer::scheduledTimerWithTimeInterval(0.3, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->preselect();
    });
}

// All or nothing: if either value is missing from its column, the wheels stay as they are. With
// banks {"A","B"}, periods {{"3"},{"3","6"}} and the values "B" and "6", the rows become 1 and 1.
void TLPTQiShuPickerView::preselect()
{
    auto first = std::find(firstMArray.begin(), firstMArray.end(), firstSelectedValue);
    if (first == firstMArray.end())
        return;
    auto row = first - firstMArray.begin();
    if (static_cast<size_t>(row) >= secondMArray.size())
        return;
    auto& periods = secondMArray[static_cast<size_t>(row)];
    auto second = std::find(periods.begin(), periods.end(), secondSelectedValue);
    if (second == periods.end())
        return;
    // The row must be set before the reload, because the reload reads the second column through
    // it. The period is selected after the reload, since the earlier list may be too short for
    // that row.
    curFirstSelectRow = row;
    pickerView->reloadComponent(1);
    pickerView->selectRow(row, 0, true);
    pickerView->selectRow(second - periods.begin(), 1, true);
}

// Points into secondMArray, so the result is good until that array changes. Null means that the
// current row has no list, which the callers show as an empty column.
const std::vector<std::string>* TLPTQiShuPickerView::secondColumn() const
{
    if (curFirstSelectRow < 0 || static_cast<size_t>(curFirstSelectRow) >= secondMArray.size())
        return nullptr;
    return &secondMArray[static_cast<size_t>(curFirstSelectRow)];
}

std::string TLPTQiShuPickerView::valueAt(const std::vector<std::string>* column, long row) const
{
    if (!column || row < 0 || static_cast<size_t>(row) >= column->size())
        return {};
    return (*column)[static_cast<size_t>(row)];
}

long TLPTQiShuPickerView::numberOfComponentsInPickerView(UIPickerView&) { return 2; }

long TLPTQiShuPickerView::pickerViewNumberOfRowsInComponent(UIPickerView&, long component)
{
    auto* column = component == 0 ? &firstMArray : secondColumn();
    return column ? static_cast<long>(column->size()) : 0;
}

std::optional<std::string> TLPTQiShuPickerView::pickerViewTitleForRowForComponent(
    UIPickerView&, long row, long component)
{
    return valueAt(component == 0 ? &firstMArray : secondColumn(), row);
}

void TLPTQiShuPickerView::pickerViewDidSelectRowInComponent(UIPickerView&, long row, long component)
{
    if (component == 1) {
        secondSelectedValue = valueAt(secondColumn(), row);
        return;
    }
    firstSelectedValue = valueAt(&firstMArray, row);
    if (row != curFirstSelectRow) {
        curFirstSelectRow = row;
        // The second wheel goes back to row 0 before its list changes; otherwise a wheel at row 4
        // could face a new list of two entries.
        pickerView->selectRow(0, 1, false);
        pickerView->reloadComponent(1);
    }
}

void TLPTQiShuPickerView::cancled(HeaderView&)
{
    WeakRef<TLPTQiShuPickerView> weakSelf = self<TLPTQiShuPickerView>();
    _timer = BottomPickerSupport::dismiss(*this, cover, [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (auto listener = strongSelf ? strongSelf->delegate.lock() : nullptr)
            listener->pickerCancled(*strongSelf);
    });
}

void TLPTQiShuPickerView::confirm(HeaderView&)
{
    WeakRef<TLPTQiShuPickerView> weakSelf = self<TLPTQiShuPickerView>();
    _timer = BottomPickerSupport::dismiss(*this, cover, [weakSelf] {
        auto strongSelf = weakSelf.lock();
        auto listener = strongSelf ? strongSelf->delegate.lock() : nullptr;
        if (!listener)
            return;
        // The answer comes from the row state and the wheel, not from firstSelectedValue and
        // secondSelectedValue, so it is right even if the person turned nothing. A row without an
        // entry gives "".
        auto first = strongSelf->valueAt(&strongSelf->firstMArray, static_cast<long>(strongSelf->curFirstSelectRow));
        auto second
            = strongSelf->valueAt(strongSelf->secondColumn(), strongSelf->pickerView->selectedRowInComponent(1));
        listener->pickerFinished(*strongSelf, first, second);
    });
}
