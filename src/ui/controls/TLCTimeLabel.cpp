/*
 * Builds a row of three digit boxes with colons between them and fills the boxes from a
 * colon-separated text. The labels are created once in initWithFrame; setText afterwards replaces
 * only the digits, without checking that they are numbers.
 */
#include "src/ui/controls/TLCTimeLabel.h"

#include "src/foundation/TLBExtensionView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCTimeLabel)

namespace {

constexpr const char* boxColor = "#536079";

Ref<UILabel> makeLabel(double x, double width)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(x, 0, width, 15));
    label->setTextAlignment(NSTextAlignment::Center);
    label->adjustsFontSizeToFitWidth = true;
    return label;
}

}

void TLCTimeLabel::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    auto color = TLBExtension::tlColorWithHexString(boxColor);
    for (int index = 0; index < 5; ++index) {
        bool isDigits = index % 2 == 0;
        // Even indices are boxes 15 wide, odd ones colons 10 wide, so a pair takes 25. The five
        // labels start at 0, 15, 25, 40 and 50, and the row ends at 65 whatever the frame's width.
        auto label = makeLabel(isDigits ? index / 2 * 25 : 15 + (index / 2) * 25, isDigits ? 15 : 10);
        if (isDigits) {
            label->setBackgroundColor(color);
            label->layer()->borderWidth = 1;
            label->layer()->borderColor = color;
            label->layer()->cornerRadius = 2;
            // Without clipping, the background could show past the rounded corners.
            label->setClipsToBounds(true);
            label->setFont(UIFont::systemFontOfSize(9));
            label->setTextColor(UIColor::whiteColor());
            label->setText("00");
        } else {
            label->setBackgroundColor(UIColor::clearColor());
            label->setFont(UIFont::systemFontOfSize(11));
            label->setTextColor(color);
            label->setText(":");
        }
        addSubview(label);
        if (index == 0)
            hourLabel = label;
        else if (index == 2)
            minuteLabel = label;
        else if (index == 4)
            secondLabel = label;
    }
}

void TLCTimeLabel::setText(const std::string& text)
{
    auto parts = Text::componentsSeparatedByString(text, ":");
    const Ref<UILabel> fields[] = { hourLabel, minuteLabel, secondLabel };
    // Parts fill from the left: "1:02" sets the hour box to "1" and the minute box to "02" and
    // leaves the seconds as they were. Parts after the third are dropped.
    for (size_t index = 0; index < parts.size() && index < std::size(fields); ++index) {
        // The labels are null until initWithFrame has run; a text set earlier is not kept.
        if (fields[index])
            fields[index]->setText(parts[index]);
    }
}
