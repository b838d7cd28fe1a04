/*
 * Lays out a row of small labels for a countdown and splits a colon-separated text over its three
 * number boxes. initWithFrame has to run before setText, because the boxes are null until it has
 * made them.
 */
#include "src/home/activities/TLTimeLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLTimeLabel)

namespace {

Ref<UILabel> makePart(double x, double width)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(x, 0, width, 22));
    label->setTextAlignment(NSTextAlignment::Center);
    // Text wider than its narrow part is shrunk to fit instead of being cut off.
    label->adjustsFontSizeToFitWidth = true;
    return label;
}

Ref<UILabel> makeBox(double x)
{
    auto box = makePart(x, 20);
    box->setBackgroundColor(UIColor::blackColor());
    box->setTextColor(UIColor::whiteColor());
    box->setFont(UIFont::systemFontOfSize(13));
    box->layer()->cornerRadius = 1;
    box->layer()->borderWidth = 1;
    box->layer()->masksToBounds = true;
    // A new box reads "00" until the first setText reaches it.
    box->setText("00");
    return box;
}

Ref<UILabel> makeColon(double x)
{
    auto colon = makePart(x, 15);
    colon->setBackgroundColor(UIColor::clearColor());
    colon->setTextColor(UIColor::blackColor());
    colon->setFont(UIFont::systemFontOfSize(12));
    colon->setText(":");
    return colon;
}

}

void TLTimeLabel::initWithFrame(const CGRect&)
{
    UIView::initWithFrame(CGRectMake(0, 0, 90, 22));
    // The parts touch without gaps: boxes 20 wide at 0, 35 and 70, colons 15 wide at 20 and 55,
    // which ends at 90. A changed width means moving the parts after it.
    hourLabel = makeBox(0);
    minuteLabel = makeBox(35);
    secondLabel = makeBox(70);
    addSubview(hourLabel);
    addSubview(makeColon(20));
    addSubview(minuteLabel);
    addSubview(makeColon(55));
    addSubview(secondLabel);
}

void TLTimeLabel::setText(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    const Ref<UILabel>* boxes[] = { &hourLabel, &minuteLabel, &secondLabel };
    // Parts beyond the third are dropped. "01:02" fills hours and minutes and leaves the seconds
    // as they were.
    for (size_t index = 0; index < parts.size() && index < 3; ++index)
        (*boxes[index])->setText(parts[index]);
}
