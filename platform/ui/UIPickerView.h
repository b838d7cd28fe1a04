#pragma once

#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

// Where a picker gets its columns (components) and rows. Both are required, as on the platform.
class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual long numberOfComponentsInPickerView(UIPickerView&) = 0;
    virtual long pickerViewNumberOfRowsInComponent(UIPickerView&, long component) = 0;
};

// What a picker asks and tells its delegate. Each answer is nothing (nullptr for the view) when the delegate
// does not implement the question; the picker then takes its default: columns share the width, rows are
// rowHeight high, a row shows its title, or no text without one.
class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    virtual std::optional<double> pickerViewWidthForComponent(UIPickerView&, long component) { return std::nullopt; }
    virtual std::optional<double> pickerViewRowHeightForComponent(UIPickerView&, long component)
    {
        return std::nullopt;
    }
    virtual std::optional<std::string> pickerViewTitleForRowForComponent(UIPickerView&, long row, long component)
    {
        return std::nullopt;
    }
    // Asked before the title; `reusingView` is the view the row showed last, if any.
    virtual Ref<UIView> pickerViewViewForRowForComponentReusingView(
        UIPickerView&, long row, long component, const Ref<UIView>& reusingView)
    {
        return nullptr;
    }
    // After a person turns a column to the row; never for selectRow by program.
    virtual void pickerViewDidSelectRowInComponent(UIPickerView&, long row, long component) { }
};

// A wheel picker: one column per component, each showing its selected row in the middle, with the rows
// around it that fit in the height, as subviews (a UILabel for a title or the delegate's view), so that
// they can be read and found. Counts are asked of the data source once and kept until a reload; the
// selection of each column is kept within its rows (row 0 of a new column, -1 for a column without rows).
class UIPickerView : public UIView {
    TULO_OBJECT(UIPickerView, UIView)
public:
    // Points: the row height when the delegate gives none.
    static constexpr double defaultRowHeight = 32;

    UIPickerView();
    ~UIPickerView() override;

    // Held weakly.
    WeakRef<UIPickerViewDataSource> dataSource;
    WeakRef<UIPickerViewDelegate> delegate;
    // Stored only.
    bool showsSelectionIndicator { false };

    long numberOfComponents();
    long numberOfRowsInComponent(long component);
    // -1 for a component out of range or without rows.
    long selectedRowInComponent(long component);
    // By program: the delegate is not told. A row or component out of range changes nothing.
    void selectRow(long row, long component, bool animated);
    // The view shown for the row, or nullptr when the row is not in sight.
    Ref<UIView> viewForRowForComponent(long row, long component);

    // Asks the data source again; selections stay, moved within the rows that remain.
    void reloadAllComponents();
    void reloadComponent(long component);

    // As a person turning a column to the row: the row is selected and the delegate told. A row or component
    // out of range changes nothing and answers false.
    bool selectRowAsUser(long row, long component);

    void layoutSubviews() override;

    // A finger turns a column: dragged up or down, by the rows it passed; tapped on a row above or below the middle,
    // to that row. Either way the delegate is told, as by selectRowAsUser.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    struct Column {
        long rowCount { 0 };
        long selectedRow { -1 };
        Ref<UIView> view;
        // The rows in sight, by row number.
        std::vector<std::pair<long, Ref<UIView>>> rowViews;
    };

    void loadCountsIfNeeded();
    double rowHeightForComponent(long component);
    void buildRows();

    std::vector<Column> _columns;
    bool _hasCounts { false };
    // The selection band: a line above and one below the middle row, over the columns.
    Ref<UIView> _bandTop;
    Ref<UIView> _bandBottom;
    // Where the finger went down, in the picker's coordinates, while it is down.
    std::optional<CGPoint> _touchStart;
};
