#include "src/orders/detail/TLFTimerLabel.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFTimerLabel)

namespace {

constexpr double timerFieldSide = 15;
constexpr double timerColonWidth = 10;

}

void TLFTimerLabel::setTitle(const std::string& title)
{
    auto subviews = this->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
    labTitle = labHour = labMinute = labSecond = nullptr;

    double height = bounds().size.height;
    double y = (height - timerFieldSide) / 2;
    auto titleFont = OrderDetailLayout::systemFont(12);
    double titleWidth = OrderDetailLayout::measureCeil(title, titleFont, bounds().size.width).width;
    labTitle = OrderDetailLayout::label(CGRectMake(0, y, titleWidth, timerFieldSide), title, UIColor::whiteColor(), 12);
    addSubview(labTitle);

    double x = titleWidth + 6;
    auto place = [&](bool isBack) {
        double width = isBack ? timerFieldSide : timerColonWidth;
        auto field = getTimeLabelWithFrame(CGRectMake(x, y, width, timerFieldSide), isBack);
        addSubview(field);
        x += width;
        return field;
    };
    labHour = place(true);
    place(false);
    labMinute = place(true);
    place(false);
    labSecond = place(true);
}

void TLFTimerLabel::setHour(const std::string& hour, const std::string& minute, const std::string& second)
{
    if (!labHour)
        setTitle("剩余支付时间");
    labHour->setText(hour);
    labMinute->setText(minute);
    labSecond->setText(second);
}

Ref<TLBLabel> TLFTimerLabel::getTimeLabelWithFrame(const CGRect& frame, bool isBack)
{
    Ref<TLBLabel> field;
    if (isBack) {
        field = OrderDetailLayout::label(frame, "00", UIColor::whiteColor(), 12);
        field->setBackgroundColor(UIColor::blackColor());
        field->layer()->cornerRadius = 2;
        field->layer()->borderWidth = 1;
        field->setClipsToBounds(true);
    } else {
        field = OrderDetailLayout::label(frame, ":", UIColor::blackColor(), 13);
        field->setBackgroundColor(UIColor::clearColor());
    }
    field->setTextAlignment(NSTextAlignment::Center);
    field->adjustsFontSizeToFitWidth = true;
    return field;
}
