/*
 * Lets the user pick a calendar day and keeps it as text in selectedValue. Turning the wheel calls
 * dateChanged, which rewrites that text; a tap on the bar calls cancled or confirm, which start
 * the shared exit, and its timer then calls cancle or finish to tell the delegate. Both outcomes
 * leave selectedValue untouched, so the delegate method called is what tells them apart.
 */
#include "src/ui/controls/CustomDatePicker.h"

#include "src/ui/controls/BottomPickerSupport.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIDatePicker.h"

TULO_REGISTER_CLASS(CustomDatePicker)

namespace {

std::string dayText(const NSDate& date)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.stringFromDate(date);
}

}

CustomDatePicker::CustomDatePicker() = default;

CustomDatePicker::~CustomDatePicker()
{
    // A pending callback holds the picker only weakly, so it would do nothing by now; invalidating
    // also takes the timer itself away.
    if (_callbackTimer)
        _callbackTimer->invalidate();
}

void CustomDatePicker::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();

    cover = BottomPickerSupport::makeCover();
    addSubview(cover);

    auto bar = std::make_shared<HeaderView>();
    // The bar ends where the wheel begins: on a screen 568 points high it spans 312 to 352, and
    // the wheel 352 to 568.
    bar->initWithFrame(CGRectMake(0, height - BottomPickerSupport::panelHeight, width, BottomPickerSupport::barHeight));
    bar->delegate = self<CustomDatePicker>();
    addSubview(bar);

    datePicker = std::make_shared<UIDatePicker>();
    datePicker->initWithFrame(
        CGRectMake(0, height - BottomPickerSupport::wheelHeight, width, BottomPickerSupport::wheelHeight));
    datePicker->setBackgroundColor(UIColor::whiteColor());
    datePicker->datePickerMode = UIDatePickerMode::Date;
    datePicker->locale = "zh_CN";
    datePicker->addTarget(self<CustomDatePicker>(), &CustomDatePicker::dateChanged, UIControlEvents::ValueChanged);
    addSubview(datePicker);

    // This overwrites any earlier value, so a host presets its day after initWithFrame. A preset
    // changes the text only and doesn't turn the wheel.
    selectedValue = dayText(NSDate::date());
}

void CustomDatePicker::dateChanged(UIControl&)
{
    auto text = dayText(datePicker->date());
    // A date that gives no text keeps the previous day.
    if (!text.empty())
        selectedValue = text;
}

void CustomDatePicker::cancled(HeaderView&)
{
    WeakRef<CustomDatePicker> weakSelf = self<CustomDatePicker>();
    _callbackTimer = BottomPickerSupport::dismiss(*this, cover, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->cancle();
    });
}

void CustomDatePicker::confirm(HeaderView&)
{
    WeakRef<CustomDatePicker> weakSelf = self<CustomDatePicker>();
    _callbackTimer = BottomPickerSupport::dismiss(*this, cover, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->finish();
    });
}

void CustomDatePicker::cancle()
{
    // The delegate may release the picker while handling the call; this reference keeps it alive
    // until the call returns.
    auto protectedSelf = self<CustomDatePicker>();
    if (auto listener = delegate.lock())
        listener->datePickerCancled(*this);
}

void CustomDatePicker::finish()
{
    auto protectedSelf = self<CustomDatePicker>();
    if (auto listener = delegate.lock())
        listener->datePickerFinished(*this);
}
