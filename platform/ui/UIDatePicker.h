#pragma once

#include "platform/core/NSDate.h"
#include "platform/ui/UIControl.h"

#include <memory>
#include <optional>
#include <string>

enum class UIDatePickerMode { Time, Date, DateAndTime, CountDownTimer };

class UIPickerView;

// A date wheel. Its date is kept within the minimum and maximum dates (each optional); a person turning the
// wheels (selectDateAsUser) sends ValueChanged, a change by program sends nothing. The wheels are a picker view
// inside it, laid out with the picker: year ("1980年"), month ("1月") and day ("1日") in the date modes, hour and
// minute ("08", "30") in the time modes, each on the date's field in the picker's time zone; a person turning one
// wheel moves that field of the date (a day past the month's end ends on its last day). The count-down mode shows
// no wheels.
class UIDatePicker : public UIControl {
    TULO_OBJECT(UIDatePicker, UIControl)
public:
    // The date starts as now on the platform clock.
    UIDatePicker();
    ~UIDatePicker() override;

    UIDatePickerMode datePickerMode { UIDatePickerMode::DateAndTime };
    // An identifier such as "zh_CN"; empty for the device's locale.
    std::string locale;
    // A time zone name such as "Asia/Shanghai"; empty for the default time zone.
    std::string timeZone;
    // Minutes between the minute wheel's rows. Stored only.
    long minuteInterval { 1 };
    // Seconds, for the count-down mode. Stored only.
    double countDownDuration { 0 };

    NSDate date() const { return _date; }
    void setDate(const NSDate& date);
    void setDate(const NSDate& date, bool animated);
    const std::optional<NSDate>& minimumDate() const { return _minimumDate; }
    void setMinimumDate(const std::optional<NSDate>& date);
    const std::optional<NSDate>& maximumDate() const { return _maximumDate; }
    void setMaximumDate(const std::optional<NSDate>& date);

    // As a person turning the wheels to the date: it is kept within the range, then ValueChanged is sent when
    // the date changed.
    void selectDateAsUser(const NSDate& date);

    void layoutSubviews() override;

private:
    class Wheels;
    friend class Wheels;

    NSDate clamped(const NSDate& date) const;
    // The wheels turn to the date's fields.
    void showDateOnWheels();

    std::shared_ptr<Wheels> _wheelSource;
    Ref<UIPickerView> _wheels;

    NSDate _date;
    std::optional<NSDate> _minimumDate;
    std::optional<NSDate> _maximumDate;
};
