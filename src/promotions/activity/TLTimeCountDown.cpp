/*
 * Lays out four number boxes with their separators once, then rewrites the box texts whenever it
 * is handed new numbers. The labels are created in initWithFrame, so that has to run before
 * setstarttimewithtime, which uses them unchecked. The views sit at fixed positions and do not
 * follow a wider frame.
 */
#include "src/promotions/activity/TLTimeCountDown.h"

#include "src/foundation/TLBExtensionView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLTimeCountDown)

namespace {

Ref<UILabel> stripLabel(const CGRect& frame, const char* text, const char* colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setTextColor(TLBExtension::tlColorWithHexString(colour));
    label->setTextAlignment(NSTextAlignment::Left);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// The boxes are 22 points wide and differ in their place and background alone.
Ref<UILabel> numberLabel(double x, const char* background)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(x, 0, 22, 21));
    label->setTextAlignment(NSTextAlignment::Center);
    label->setTextColor(UIColor::whiteColor());
    label->setFont(UIFont::fontWithName("Arial", 12));
    label->setBackgroundColor(TLBExtension::tlColorWithHexString(background));
    return label;
}

std::string twoDigits(int value)
{
    // Sixteen bytes hold any 32-bit int with its sign and the closing zero, so no number is cut: 7
    // gives "07" and 123 gives "123".
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}

void TLTimeCountDown::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto inner = std::make_shared<UIView>();
    inner->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    inner->setBackgroundColor(UIColor::clearColor());
    inner->setCenter(CGPointMake(frame.size.width / 2, frame.size.height / 2));
    addSubview(inner);
    // From left to right the boxes start at 0, 48, 82 and 116; the last ends at 116 + 22 = 138,
    // the width of the strip. Moving one means moving the separators between them too.
    labtian = numberLabel(0, "#348C19");
    inner->addSubview(labtian);
    auto day = stripLabel(CGRectMake(27, 0, 22, 21), "天", "#999999");
    day->setFont(UIFont::systemFontOfSize(13));
    inner->addSubview(day);
    labshi = numberLabel(48, "#3C3C3C");
    inner->addSubview(labshi);
    inner->addSubview(stripLabel(CGRectMake(74, 0, 8, 21), ":", "#5C5C5C"));
    labfen = numberLabel(82, "#3C3C3C");
    inner->addSubview(labfen);
    inner->addSubview(stripLabel(CGRectMake(108, 0, 8, 21), ":", "#5C5C5C"));
    labmiao = numberLabel(116, "#3C3C3C");
    inner->addSubview(labmiao);
}

void TLTimeCountDown::setstarttimewithtime(int days, int hours, int minutes, int seconds)
{
    labtian->setText(twoDigits(days));
    labshi->setText(twoDigits(hours));
    labfen->setText(twoDigits(minutes));
    labmiao->setText(twoDigits(seconds));
}
