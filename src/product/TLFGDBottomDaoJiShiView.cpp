/*
 * Builds the boxes of a countdown once, all hidden, then rewrites and repacks them for each number
 * of seconds it is handed. setupTime splits the seconds, chooses between the boxes and the
 * long-countdown text and forces a layout pass, which packs the boxes from the left and fits the
 * view's width to them. The activity type is read only in setupTime, so it must be set before the
 * call it should affect.
 */
#include "src/product/TLFGDBottomDaoJiShiView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLFGDBottomDaoJiShiView)

namespace {

constexpr double countdownMarkWidth = 7; // Points.
constexpr long long countdownSecondsPerDay = 86400;
// One second short of three days (3 * 86400 = 259200), so with the > test exactly three days
// already counts as long.
constexpr long long countdownThreeDays = 259199; // More than this shows "3天以上" for group and rush buys.

// Pads to two digits but does not cut longer values: 7 gives "07", 120 gives "120". The cast would
// turn a negative value into a huge one, so callers pass values from 0 up.
std::string countdownTwoDigits(long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02llu", static_cast<unsigned long long>(value));
    return text;
}

}

void TLFGDBottomDaoJiShiView::initWithFrame(const CGRect& frame, unsigned long type)
{
    TLBView::initWithFrame(frame);
    viewType = type;
    goodsActivityType = 0;
    double h = frame.size.height;
    double x = 0;
    // Hands out frames from left to right, so the calls below must stay in display order. At
    // height 20 the boxes start at 0, 20, 40, 60, 67, 87 and 94.
    auto next = [&](double width) {
        auto rect = CGRectMake(x, 0, width, h);
        x += width;
        return rect;
    };
    labDay = createTimeLabelWithFrame(next(h));
    labDayMark = createTianLabelWithFrame(next(h));
    labHour = createTimeLabelWithFrame(next(h));
    labHourMark = createMaoHaoLabelWithFrame(next(countdownMarkWidth));
    labMinute = createTimeLabelWithFrame(next(h));
    labMinuteMark = createMaoHaoLabelWithFrame(next(countdownMarkWidth));
    labSecond = createTimeLabelWithFrame(next(h));
    for (const auto& label : { labDay, labDayMark, labHour, labHourMark, labMinute, labMinuteMark, labSecond })
        addSubview(label);
    labThreeDays = TLBLabel::getWithFrame(bounds(), "3天以上", UIColor::whiteColor(), UIFont::systemFontOfSize(12),
        viewType == 0 ? NSTextAlignment::Center : NSTextAlignment::Left);
    labThreeDays->setHidden(true);
    addSubview(labThreeDays);
}

Ref<TLBLabel> TLFGDBottomDaoJiShiView::createTimeLabelWithFrame(const CGRect& frame)
{
    auto label = TLBLabel::getWithFrame(
        frame, "00", UIColor::whiteColor(), UIFont::systemFontOfSize(11), NSTextAlignment::Center);
    label->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    label->layer()->cornerRadius = 2;
    label->setClipsToBounds(true);
    label->setHidden(true);
    return label;
}

Ref<TLBLabel> TLFGDBottomDaoJiShiView::createTianLabelWithFrame(const CGRect& frame)
{
    auto label = TLBLabel::getWithFrame(
        frame, "天", UIColor::whiteColor(), UIFont::systemFontOfSize(11), NSTextAlignment::Center);
    label->setHidden(true);
    return label;
}

Ref<TLBLabel> TLFGDBottomDaoJiShiView::createMaoHaoLabelWithFrame(const CGRect& frame)
{
    auto label = TLBLabel::getWithFrame(
        frame, ":", ControlStyle::rgbColor(98, 14, 19), UIFont::systemFontOfSize(11), NSTextAlignment::Center);
    label->setHidden(true);
    return label;
}

void TLFGDBottomDaoJiShiView::hideSubViewsWithIsHideThreeDays(bool isHideThreeDays)
{
    labThreeDays->setHidden(isHideThreeDays);
    for (const auto& label : { labDay, labDayMark, labHour, labHourMark, labMinute, labMinuteMark, labSecond })
        label->setHidden(!isHideThreeDays);
}

void TLFGDBottomDaoJiShiView::setupTime(long long seconds)
{
    long long days = seconds / countdownSecondsPerDay;
    long long rest = seconds % countdownSecondsPerDay;
    long long hours = rest / 3600;
    long long minutes = rest % 3600 / 60;
    long long secs = rest % 3600 % 60;
    hideSubViewsWithIsHideThreeDays(!(seconds > countdownThreeDays && goodsActivityType == 1));
    // Division truncates toward zero, so negative seconds give parts of zero or less, and a
    // negative part leaves its box's text as it was. 90061 gives 1 day, 1 hour, 1 minute and 1
    // second.
    if (secs >= 0)
        labSecond->setText(countdownTwoDigits(secs));
    if (minutes >= 0)
        labMinute->setText(countdownTwoDigits(minutes));
    if (hours >= 0)
        labHour->setText(countdownTwoDigits(hours));
    // True from 86400 seconds on. Below that the day label keeps its old text and is not hidden;
    // the empty frame it gets in layoutSubviews takes it out of the row.
    isOverOneDay = seconds > countdownSecondsPerDay - 1;
    if (isOverOneDay)
        labDay->setText(countdownTwoDigits(days));
    setNeedsLayout();
    layoutIfNeeded();
}

void TLFGDBottomDaoJiShiView::layoutSubviews()
{
    TLBView::layoutSubviews();
    double h = bounds().size.height;
    if (isOverOneDay) {
        double dayWidth = h;
        // Three digits get a box half as wide again: 30 points instead of 20 at height 20.
        if (std::atoll(labDay->text().c_str()) >= 100)
            dayWidth = 1.5 * h;
        labDay->setFrame(CGRectMake(0, 0, dayWidth, h));
        labDayMark->setFrame(CGRectMake(CGRectGetMaxX(labDay->frame()), 0, h, h));
    } else {
        labDay->setFrame(CGRectZero);
        labDayMark->setFrame(CGRectZero);
    }
    // With empty day frames this is 0, so the hours move to the left edge.
    double x = CGRectGetMaxX(labDayMark->frame());
    for (const auto& label : { labHour, labHourMark, labMinute, labMinuteMark, labSecond }) {
        auto frame = label->frame();
        label->setFrame(CGRectMake(x, frame.origin.y, frame.size.width, frame.size.height));
        x += frame.size.width;
    }
    auto frame = this->frame();
    // The frame is set only when the width differs, so a further layout pass with the same texts
    // changes nothing and the resizing settles.
    if (frame.size.width != x)
        setFrame(CGRectMake(frame.origin.x, frame.origin.y, x, frame.size.height));
    labThreeDays->setFrame(CGRectMake(0, 0, x, h));
    if (auto parent = superview())
        parent->setNeedsLayout();
}
