#include "platform/ui/UIDatePicker.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UIDatePicker)

UIDatePicker::UIDatePicker()
    : _date(NSDate::date())
{
}

UIDatePicker::~UIDatePicker() = default;

void UIDatePicker::setDate(const NSDate& date) { _date = clamped(date); }

void UIDatePicker::setDate(const NSDate& date, bool) { setDate(date); }

void UIDatePicker::setMinimumDate(const std::optional<NSDate>& date)
{
    _minimumDate = date;
    _date = clamped(_date);
}

void UIDatePicker::setMaximumDate(const std::optional<NSDate>& date)
{
    _maximumDate = date;
    _date = clamped(_date);
}

void UIDatePicker::selectDateAsUser(const NSDate& date)
{
    auto previous = _date;
    setDate(date);
    if (_date != previous)
        sendActionsForControlEvents(UIControlEvents::ValueChanged);
}

NSDate UIDatePicker::clamped(const NSDate& date) const
{
    if (_maximumDate && date > *_maximumDate)
        return *_maximumDate;
    if (_minimumDate && date < *_minimumDate)
        return *_minimumDate;
    return date;
}
