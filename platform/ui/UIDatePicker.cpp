/*
 * Shows a date on the wheels of a picker view and turns a person's move of one wheel back into a
 * date. The first layout makes the picker view and the Wheels object that serves as its data
 * source and delegate. The stored date is what counts: rows are worked out from it, and a turn
 * builds a new date that goes through selectDateAsUser, which clamps it and sends ValueChanged on
 * a change, before the wheels are set again.
 */
#include "platform/ui/UIDatePicker.h"

#include "platform/core/NSCalendar.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIPickerView.h"

#include <algorithm>
#include <cstdio>
#include <vector>

TULO_REGISTER_CLASS(UIDatePicker)

namespace {

// Years the wheel offers when the picker has no bound on that side.
constexpr long earliestYear = 1900;
// With no bounds the year wheel has 2100 - 1900 + 1 = 201 rows.
constexpr long latestYear = 2100;

}

// The columns of the picker's mode, their rows and titles, and what a turn of one does to the date.
class UIDatePicker::Wheels final : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    explicit Wheels(UIDatePicker& picker)
        : _picker(picker)
    {
    }

    enum class Field { Year, Month, Day, Hour, Minute };

    // The position in this list is the component number, so the hour is component 3 in DateAndTime
    // but 0 in Time. The mode is a plain field that can change between calls, which is why callers
    // check the component against a fresh list.
    std::vector<Field> fields() const
    {
        switch (_picker.datePickerMode) {
        case UIDatePickerMode::Date:
            return { Field::Year, Field::Month, Field::Day };
        case UIDatePickerMode::DateAndTime:
            return { Field::Year, Field::Month, Field::Day, Field::Hour, Field::Minute };
        case UIDatePickerMode::Time:
            return { Field::Hour, Field::Minute };
        case UIDatePickerMode::CountDownTimer:
            break;
        }
        return {};
    }

    // Made anew for each use, because locale and timeZone are plain fields that change without
    // notice.
    NSCalendar calendar() const
    {
        auto calendar = NSCalendar::currentCalendar();
        if (!_picker.locale.empty())
            calendar.setLocale(_picker.locale);
        if (!_picker.timeZone.empty())
            calendar.setTimeZone(_picker.timeZone);
        return calendar;
    }

    // The year of row 0. rowsOf subtracts it, the titles and the selection add it back, so all
    // three must use the same base: with a minimum in 2000, the year 2024 is row 24.
    long firstYear() const
    {
        return _picker._minimumDate ? calendar().component(NSCalendarUnit::Year, *_picker._minimumDate) : earliestYear;
    }
    long lastYear() const
    {
        return _picker._maximumDate ? calendar().component(NSCalendarUnit::Year, *_picker._maximumDate) : latestYear;
    }

    // The row of each wheel for the date.
    std::vector<long> rowsOf(const NSDate& date) const
    {
        // The fields are read in the picker's time zone: 16:30 UTC on 1 January is 00:30 on 2
        // January in Asia/Shanghai, giving day row 1, hour row 0 and minute row 30.
        auto parts = calendar().components(date);
        std::vector<long> rows;
        for (auto field : fields()) {
            switch (field) {
            case Field::Year:
                rows.push_back(parts.year - firstYear());
                break;
            case Field::Month:
                rows.push_back(parts.month - 1);
                break;
            case Field::Day:
                rows.push_back(parts.day - 1);
                break;
            case Field::Hour:
                rows.push_back(parts.hour);
                break;
            case Field::Minute:
                rows.push_back(parts.minute);
                break;
            }
        }
        return rows;
    }

    long numberOfComponentsInPickerView(UIPickerView&) override { return static_cast<long>(fields().size()); }

    long pickerViewNumberOfRowsInComponent(UIPickerView&, long component) override
    {
        auto all = fields();
        if (component < 0 || component >= static_cast<long>(all.size()))
            return 0;
        switch (all[static_cast<size_t>(component)]) {
        case Field::Year:
            // A maximum before the minimum would count below zero: 2020 - 2025 + 1 = -4 becomes 0
            // rows.
            return std::max(0L, lastYear() - firstYear() + 1);
        case Field::Month:
            return 12;
        case Field::Day:
            // The same for every month; a day the month lacks is corrected when a row is selected.
            return 31;
        case Field::Hour:
            return 24;
        case Field::Minute:
            return 60;
        }
        return 0;
    }

    std::optional<std::string> pickerViewTitleForRowForComponent(UIPickerView&, long row, long component) override
    {
        auto all = fields();
        if (component < 0 || component >= static_cast<long>(all.size()))
            return std::nullopt;
        char text[32];
        switch (all[static_cast<size_t>(component)]) {
        case Field::Year:
            std::snprintf(text, sizeof text, "%ld年", firstYear() + row);
            break;
        case Field::Month:
            std::snprintf(text, sizeof text, "%ld月", row + 1);
            break;
        case Field::Day:
            std::snprintf(text, sizeof text, "%ld日", row + 1);
            break;
        case Field::Hour:
        case Field::Minute:
            std::snprintf(text, sizeof text, "%02ld", row);
            break;
        }
        return std::string(text);
    }

    void pickerViewDidSelectRowInComponent(UIPickerView& wheels, long row, long component) override
    {
        auto all = fields();
        if (component < 0 || component >= static_cast<long>(all.size()))
            return;
        auto cal = calendar();
        auto parts = cal.components(_picker._date);
        // Starts as the current date, seconds included, so that a turn moves one field only. In
        // Time mode the unseen year, month and day stay as they were.
        NSDateComponents wanted;
        wanted.year = parts.year;
        wanted.month = parts.month;
        wanted.day = parts.day;
        wanted.hour = parts.hour;
        wanted.minute = parts.minute;
        wanted.second = parts.second;
        switch (all[static_cast<size_t>(component)]) {
        case Field::Year:
            wanted.year = firstYear() + row;
            break;
        case Field::Month:
            wanted.month = row + 1;
            break;
        case Field::Day:
            wanted.day = row + 1;
            break;
        case Field::Hour:
            wanted.hour = row;
            break;
        case Field::Minute:
            wanted.minute = row;
            break;
        }
        // A day the month does not have ends on the month's last day, as the wheel springs back to it.
        auto firstOfMonth = wanted;
        // Day 1 exists in every month, so the sum cannot spill over. Turning 31 January 2024 to
        // February goes from 1 February to 1 March, then back a day to the 29th, and the day
        // becomes min(31, 29) = 29.
        firstOfMonth.day = 1;
        if (auto start = cal.dateFromComponents(firstOfMonth)) {
            if (auto next = cal.dateByAddingUnit(NSCalendarUnit::Month, 1, *start)) {
                auto lastDay = cal.component(NSCalendarUnit::Day, *cal.dateByAddingUnit(NSCalendarUnit::Day, -1, *next));
                wanted.day = std::min(wanted.day, lastDay);
            }
        }
        auto date = cal.dateFromComponents(wanted);
        // An action for ValueChanged may release the picker, which holds this object too; both are
        // still needed below.
        auto protectedPicker = _picker.self<UIDatePicker>();
        if (date)
            _picker.selectDateAsUser(*date);
        (void)wheels;
        // Needed even though setDate does this: when no date could be made, the turned wheel must
        // go back to the unchanged date.
        _picker.showDateOnWheels();
    }

private:
    // A plain reference, since the picker holds this object and a Ref back to it would keep both
    // alive for ever.
    UIDatePicker& _picker;
};

UIDatePicker::UIDatePicker()
    : _date(NSDate::date())
{
}

UIDatePicker::~UIDatePicker() = default;

void UIDatePicker::setDate(const NSDate& date)
{
    _date = clamped(date);
    showDateOnWheels();
}

void UIDatePicker::layoutSubviews()
{
    UIControl::layoutSubviews();
    if (!_wheels) {
        _wheelSource = std::make_shared<Wheels>(*this);
        _wheels = std::make_shared<UIPickerView>();
        _wheels->initWithFrame(bounds());
        _wheels->dataSource = _wheelSource;
        _wheels->delegate = _wheelSource;
        addSubview(_wheels);
    }
    _wheels->setFrame(bounds());
    // The mode and range may have changed since the last pass.
    _wheels->reloadAllComponents();
    // Must follow the reload, as the same date may now have another row: with a new minimum in
    // 2000, the year 2024 moves from row 124 to row 24.
    showDateOnWheels();
}

void UIDatePicker::showDateOnWheels()
{
    // Before the first layout there are no wheels; that layout will show the date.
    if (!_wheels || !_wheelSource)
        return;
    auto rows = _wheelSource->rowsOf(_date);
    for (size_t component = 0; component < rows.size(); ++component)
        _wheels->selectRow(rows[component], static_cast<long>(component), false);
}

// The flag is ignored; both forms do the same.
void UIDatePicker::setDate(const NSDate& date, bool) { setDate(date); }

void UIDatePicker::setMinimumDate(const std::optional<NSDate>& date)
{
    _minimumDate = date;
    // The date is moved into range at once, without an event, while the wheels wait for the next
    // layout. Lifting a bound later does not bring the former date back.
    _date = clamped(_date);
    setNeedsLayout();
}

void UIDatePicker::setMaximumDate(const std::optional<NSDate>& date)
{
    _maximumDate = date;
    _date = clamped(_date);
    setNeedsLayout();
}

void UIDatePicker::selectDateAsUser(const NSDate& date)
{
    auto previous = _date;
    setDate(date);
    // Compared after clamping: if the date already stands at the maximum, a turn beyond it changes
    // nothing and sends nothing.
    if (_date != previous)
        sendActionsForControlEvents(UIControlEvents::ValueChanged);
}

NSDate UIDatePicker::clamped(const NSDate& date) const
{
    // The bounds themselves are in range, and an absent bound limits nothing.
    if (_maximumDate && date > *_maximumDate)
        return *_maximumDate;
    if (_minimumDate && date < *_minimumDate)
        return *_minimumDate;
    return date;
}
