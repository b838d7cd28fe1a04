/*
 * Caches the data source's column and row counts and turns them into subviews at layout. Queries
 * load the counts first; selection changes write selectedRow and ask for a layout, in which
 * buildRows places the rows around each selection. Touches are turned into a row offset and go
 * through selectRowAsUser, the path that tells the delegate. A column's selectedRow is -1 exactly
 * when it has no rows, and the drawing and touch code relies on that.
 */
#include "platform/ui/UIPickerView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UIPickerView)

UIPickerView::UIPickerView() = default;

UIPickerView::~UIPickerView() = default;

// Without a data source the counts stay unloaded, so this answers 0 and the next call tries again.
long UIPickerView::numberOfComponents()
{
    loadCountsIfNeeded();
    return static_cast<long>(_columns.size());
}

long UIPickerView::numberOfRowsInComponent(long component)
{
    loadCountsIfNeeded();
    if (component < 0 || component >= static_cast<long>(_columns.size()))
        return 0;
    return _columns[static_cast<size_t>(component)].rowCount;
}

long UIPickerView::selectedRowInComponent(long component)
{
    loadCountsIfNeeded();
    if (component < 0 || component >= static_cast<long>(_columns.size()))
        return -1;
    return _columns[static_cast<size_t>(component)].selectedRow;
}

void UIPickerView::selectRow(long row, long component, bool)
{
    // The count is 0 for a component out of range, so this one test covers both arguments and
    // makes the index below valid.
    if (row < 0 || row >= numberOfRowsInComponent(component))
        return;
    _columns[static_cast<size_t>(component)].selectedRow = row;
    setNeedsLayout();
}

Ref<UIView> UIPickerView::viewForRowForComponent(long row, long component)
{
    loadCountsIfNeeded();
    // Runs a pending layout first, so that a row selected just before this call already has its
    // view.
    layoutIfNeeded();
    if (component < 0 || component >= static_cast<long>(_columns.size()))
        return nullptr;
    for (auto& [shownRow, view] : _columns[static_cast<size_t>(component)].rowViews) {
        if (shownRow == row)
            return view;
    }
    return nullptr;
}

void UIPickerView::reloadAllComponents()
{
    // If the data source has gone, the old columns stay as they are and the counts remain marked
    // as unloaded, so a later query asks again.
    _hasCounts = false;
    loadCountsIfNeeded();
    setNeedsLayout();
}

void UIPickerView::reloadComponent(long component)
{
    loadCountsIfNeeded();
    auto source = dataSource.lock();
    if (!source || component < 0 || component >= static_cast<long>(_columns.size()))
        return;
    auto& column = _columns[static_cast<size_t>(component)];
    column.rowCount = std::max(0L, source->pickerViewNumberOfRowsInComponent(*this, component));
    // With row 7 selected and 5 rows left, the selection moves to row 4. With no rows it becomes
    // -1, and when rows come back it is clamped up to row 0.
    column.selectedRow = column.rowCount == 0 ? -1 : std::clamp(column.selectedRow, 0L, column.rowCount - 1);
    setNeedsLayout();
}

bool UIPickerView::selectRowAsUser(long row, long component)
{
    if (row < 0 || row >= numberOfRowsInComponent(component))
        return false;
    // The delegate may drop the last reference to the picker during the call. The row is selected
    // before the delegate hears of it, so a delegate that reads the selection back gets the new
    // row.
    auto protectedSelf = self<UIPickerView>();
    selectRow(row, component, true);
    if (auto delegate = this->delegate.lock())
        delegate->pickerViewDidSelectRowInComponent(*this, row, component);
    return true;
}

void UIPickerView::layoutSubviews()
{
    UIView::layoutSubviews();
    buildRows();
}

void UIPickerView::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (touches.empty())
        return UIView::touchesBegan(touches, event);
    _touchStart = touches.front()->locationInView(self<UIView>());
}

void UIPickerView::touchesCancelled(const UITouchSet&, const UIEvent*) { _touchStart.reset(); }

void UIPickerView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // The start is taken and cleared before the early returns, so that no later lift can be
    // measured from an old touch.
    auto start = _touchStart;
    _touchStart.reset();
    if (!start || touches.empty())
        return UIView::touchesEnded(touches, event);
    auto end = touches.front()->locationInView(self<UIView>());
    // The column under the finger where it went down.
    long component = -1;
    for (size_t index = 0; index < _columns.size(); ++index) {
        auto& view = _columns[index].view;
        if (view && start->x >= view->frame().origin.x && start->x < CGRectGetMaxX(view->frame()))
            component = static_cast<long>(index);
    }
    if (component < 0)
        return;
    auto& column = _columns[static_cast<size_t>(component)];
    if (column.selectedRow < 0)
        return;
    auto rowHeight = rowHeightForComponent(component);
    // A finger that moved less than a third of a row tapped; otherwise the rows follow it, as a wheel does.
    constexpr double tapSlop = 1.0 / 3;
    // With a height of 160 and rows of 32, a tap at y 120 gives (120 - 80) / 32 = 1.25, so one row
    // further down. A drag of -70 gives 70 / 32, about 2.2, so two rows on. A drag of 12 is past
    // the tap limit of 10.7 but rounds to no row, and nothing changes.
    double dragged = end.y - start->y;
    long offset = std::abs(dragged) < rowHeight * tapSlop
        ? std::lround((start->y - bounds().size.height / 2) / rowHeight)
        : -std::lround(dragged / rowHeight);
    auto row = std::clamp(column.selectedRow + offset, 0L, column.rowCount - 1);
    if (row != column.selectedRow)
        selectRowAsUser(row, component);
}

void UIPickerView::loadCountsIfNeeded()
{
    if (_hasCounts)
        return;
    auto source = dataSource.lock();
    if (!source)
        return;
    // Set before the data source is asked: a source that calls back into the picker while
    // answering then gets the old columns instead of starting a second load.
    _hasCounts = true;
    auto protectedSelf = self<UIPickerView>();
    auto count = std::max(0L, source->numberOfComponentsInPickerView(*this));
    // The new columns start without views, so the old ones must leave the picker here; buildRows
    // makes fresh ones at the next layout.
    for (auto& column : _columns) {
        if (column.view)
            column.view->removeFromSuperview();
    }
    std::vector<Column> columns(static_cast<size_t>(count));
    for (long component = 0; component < count; ++component) {
        auto& column = columns[static_cast<size_t>(component)];
        column.rowCount = std::max(0L, source->pickerViewNumberOfRowsInComponent(*this, component));
        // Selections carry over by column index. A column that had no rows hands on -1, which the
        // clamp below raises to 0.
        auto previous
            = component < static_cast<long>(_columns.size()) ? _columns[static_cast<size_t>(component)].selectedRow : 0;
        column.selectedRow = column.rowCount == 0 ? -1 : std::clamp(previous, 0L, column.rowCount - 1);
    }
    _columns = std::move(columns);
}

double UIPickerView::rowHeightForComponent(long component)
{
    if (auto delegate = this->delegate.lock()) {
        // A height of zero or less counts as no answer, since callers divide by the result.
        if (auto height = delegate->pickerViewRowHeightForComponent(*this, component); height && *height > 0)
            return *height;
    }
    return defaultRowHeight;
}

void UIPickerView::buildRows()
{
    loadCountsIfNeeded();
    if (_columns.empty())
        return;
    auto protectedSelf = self<UIPickerView>();
    auto delegate = this->delegate.lock();
    auto size = bounds().size;
    auto sharedWidth = size.width / static_cast<double>(_columns.size());
    double x = 0;
    for (size_t index = 0; index < _columns.size(); ++index) {
        auto component = static_cast<long>(index);
        auto& column = _columns[index];
        auto width = sharedWidth;
        if (delegate) {
            if (auto given = delegate->pickerViewWidthForComponent(*this, component); given && *given >= 0)
                width = *given;
        }
        if (!column.view) {
            column.view = std::make_shared<UIView>();
            column.view->initWithFrame(CGRectZero);
            column.view->setClipsToBounds(true);
            addSubview(column.view);
        }
        column.view->setFrame(CGRectMake(x, 0, width, size.height));
        x += width;

        // With a height of 160 and rows of 32, reach is (80 - 16) / 32 = 2 rows on either side.
        // The small addend saves a row when rounding leaves the quotient just under a whole
        // number. In a column lower than one row, reach is -1 and the loop below shows nothing.
        auto rowHeight = rowHeightForComponent(component);
        // Rows above and below the selected one that show whole: a row the column's edge would cut is left out, as
        // the wheel turns it away from sight.
        auto reach = static_cast<long>(std::floor((size.height / 2 - rowHeight / 2) / rowHeight + 1e-9));
        // The old views leave the column but stay alive in this list, so that they can be offered
        // for reuse; those not taken up are released with it.
        auto previousViews = std::move(column.rowViews);
        column.rowViews.clear();
        for (auto& [row, view] : previousViews)
            view->removeFromSuperview();
        if (column.selectedRow < 0)
            continue;
        auto first = std::max(0L, column.selectedRow - reach);
        auto last = std::min(column.rowCount - 1, column.selectedRow + reach);
        for (long row = first; row <= last; ++row) {
            // Reuse goes by row number: a row that stays in sight is offered its own view, a row
            // that comes into sight gets none.
            Ref<UIView> reused;
            for (auto& [previousRow, view] : previousViews) {
                if (previousRow == row)
                    reused = view;
            }
            Ref<UIView> view = delegate
                ? delegate->pickerViewViewForRowForComponentReusingView(*this, row, component, reused)
                : nullptr;
            if (!view) {
                // The delegate may have supplied the old view, so it serves as the title label
                // only if it is a UILabel.
                auto label = dynamicCast<UILabel>(reused);
                if (!label) {
                    label = std::make_shared<UILabel>();
                    label->initWithFrame(CGRectZero);
                    label->setTextAlignment(NSTextAlignment::Center);
                }
                std::optional<std::string> title;
                if (delegate)
                    title = delegate->pickerViewTitleForRowForComponent(*this, row, component);
                label->setText(title.value_or(std::string()));
                view = label;
            }
            // With a height of 160 and rows of 32, the selected row lies at y 64, the one before
            // it at 32 and the one after it at 96.
            auto y = size.height / 2 - rowHeight / 2 + static_cast<double>(row - column.selectedRow) * rowHeight;
            view->setFrame(CGRectMake(0, y, width, rowHeight));
            column.view->addSubview(view);
            column.rowViews.emplace_back(row, view);
        }
    }
    // The band that marks the chosen rows, at the first column's row height, over every column.
    auto bandHeight = rowHeightForComponent(0);
    // The two lines are made once but raised at every layout, because column views added above
    // would otherwise cover them.
    for (auto* line : { &_bandTop, &_bandBottom }) {
        if (!*line) {
            *line = std::make_shared<UIView>();
            (*line)->initWithFrame(CGRectZero);
            (*line)->userInteractionEnabled = false;
            (*line)->setBackgroundColor(UIColor::colorWithRed(0.8, 0.8, 0.8, 1));
        }
        if ((*line)->superview().get() == this)
            bringSubviewToFront(*line);
        else
            addSubview(*line);
    }
    // For rows of 32 in a height of 160 the lines start at 64 and 95.5, both inside the selected
    // row's span of 64 to 96.
    _bandTop->setFrame(CGRectMake(0, size.height / 2 - bandHeight / 2, size.width, 0.5));
    _bandBottom->setFrame(CGRectMake(0, size.height / 2 + bandHeight / 2 - 0.5, size.width, 0.5));
}
