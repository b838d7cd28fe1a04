/*
 * Draws the label's text through the base class and then, when enabled, fills a one-point bar
 * across it. Each setter stores its value and calls redraw, which makes the label draw again by
 * changing its text.
 */
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLStrikeThroughLabel)

void TLStrikeThroughLabel::setStrikeThroughEnabled(bool enabled)
{
    _strikeThroughEnabled = enabled;
    redraw();
}

void TLStrikeThroughLabel::setstrikeLineColor(double red, double green, double blue)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    redraw();
}

void TLStrikeThroughLabel::redraw()
{
    // The text is kept in a local first, since the next line empties the label before it is put
    // back.
    auto former = text();
    setText("");
    setText(former);
}

void TLStrikeThroughLabel::drawTextInRect(const CGRect& rect)
{
    UILabel::drawTextInRect(rect);
    if (!_strikeThroughEnabled)
        return;
    // Measured as a single line. Text 60 wide in a rect 100 wide starts the bar at 40 when
    // right-aligned and at 20 when centred.
    double width = TextMetrics::sizeWithFont(text(), font()).width;
    double x = 0;
    if (textAlignment() == NSTextAlignment::Right)
        x = rect.size.width - width;
    else if (textAlignment() == NSTextAlignment::Center)
        x = rect.size.width / 2 - width / 2;
    auto context = UIGraphicsGetCurrentContext();
    CGContextSetRGBFillColor(context, red_, green_, blue_, 1);
    CGContextFillRect(context, CGRectMake(x, rect.size.height / 2, width, 1));
}
