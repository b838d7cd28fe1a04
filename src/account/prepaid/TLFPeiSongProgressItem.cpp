/*
 * Draws one step of a progress bar from fields set by its owner. drawRect has computeRects place
 * the circle and the title, then paints the line, the circle, the number and the title in that
 * order. The getters supply sizes and colours, storing a default in the field itself on first
 * read, so the fields should be set before the first draw.
 */
#include "src/account/prepaid/TLFPeiSongProgressItem.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFPeiSongProgressItem, TULO_PROPERTY(strNo), TULO_PROPERTY(strTitle),
    TULO_PROPERTY(isSelectedStatus), TULO_PROPERTY(isSelectedLine), TULO_PROPERTY(styleStatus),
    TULO_PROPERTY(styleTitle), TULO_PROPERTY(styleLine))

namespace {

// Text drawn into the current context, as a string draws itself into a box.
void drawText(const CGContextRef& context, const std::string& text, const CGRect& box, double fontSize,
    const Ref<UIColor>& colour)
{
    // Without a context or any text, no command is recorded.
    if (!context || text.empty())
        return;
    CGDrawCommand command;
    command.kind = CGDrawCommand::Kind::DrawText;
    command.rect = box;
    command.text = text;
    command.font = UIFont::systemFontOfSize(fontSize);
    command.fillColor = colour;
    context->record(std::move(command));
}

}

Ref<UIColor> TLFPeiSongProgressItem::reachedColour() { return ControlStyle::rgbColor(58, 161, 26); }

Ref<UIColor> TLFPeiSongProgressItem::pendingColour() { return ControlStyle::rgbColor(235, 235, 235); }

Ref<UIColor> TLFPeiSongProgressItem::getColorStatusBg()
{
    // Once stored, the colour no longer follows isSelectedStatus: a later change shows only if
    // colorStatusBg is cleared as well.
    if (!colorStatusBg)
        colorStatusBg = isSelectedStatus ? reachedColour() : pendingColour();
    return colorStatusBg;
}

Ref<UIColor> TLFPeiSongProgressItem::getColorStatus()
{
    if (!colorStatus)
        colorStatus = UIColor::whiteColor();
    return colorStatus;
}

Ref<UIColor> TLFPeiSongProgressItem::getColorTitle()
{
    if (!colorTitle)
        colorTitle = isSelectedStatus ? reachedColour() : pendingColour();
    return colorTitle;
}

Ref<UIColor> TLFPeiSongProgressItem::getColorLine()
{
    if (!colorLine)
        colorLine = isSelectedLine ? reachedColour() : pendingColour();
    return colorLine;
}

long TLFPeiSongProgressItem::getStatusFontSize()
{
    if (statusFontSize == 0)
        statusFontSize = 16;
    return statusFontSize;
}

long TLFPeiSongProgressItem::getStatusBgRadius()
{
    // The circle is 4 points wider than the font size, so 16 gives a radius of 10. The division
    // drops a half: 15 gives 9.
    if (statusBgRadius == 0)
        statusBgRadius = (getStatusFontSize() + 4) / 2;
    return statusBgRadius;
}

long TLFPeiSongProgressItem::getTitleFontSize()
{
    if (titleFontSize == 0)
        titleFontSize = 12;
    return titleFontSize;
}

long TLFPeiSongProgressItem::getTitleGap()
{
    // Without a title the default gap stays 0 and adds nothing to the block height in
    // computeRects.
    if (titleGap == 0 && styleTitle != titleNone)
        titleGap = 7;
    return titleGap;
}

long TLFPeiSongProgressItem::getLineGap()
{
    if (lineGap == 0)
        lineGap = 2;
    return lineGap;
}

long TLFPeiSongProgressItem::getLineLength()
{
    // Answers 0 without storing it, so a length is still worked out if the styles differ later.
    if (styleStatus == styleLine)
        return 0;
    if (lineLength != 0)
        return lineLength;
    double half = frame().size.width / 2;
    // Reaches from the item's edge to just short of a centred circle: at a width of 160 that is 80
    // - 10 - 2 = 68. Too narrow an item gives a negative length, which drawRect skips.
    if (styleLine == positionLeft || styleLine == positionRight)
        lineLength = static_cast<long>(half - getStatusBgRadius() - getLineGap());
    else if (styleLine == positionCentre)
        lineLength = static_cast<long>(half - getLineGap());
    return lineLength;
}

double TLFPeiSongProgressItem::titleHeight()
{
    // Measured on a fixed sample instead of strTitle, so steps with the same font size line up
    // whatever their titles.
    auto font = UIFont::systemFontOfSize(static_cast<double>(getTitleFontSize()));
    auto size = TextMetrics::sizeWithFont("验证", font,
        CGSizeMake(frame().size.width, static_cast<double>(getTitleFontSize())), NSLineBreakMode::ByWordWrapping);
    return std::ceil(size.height);
}

void TLFPeiSongProgressItem::computeRects()
{
    _titleHeight = titleHeight();
    double radius = static_cast<double>(getStatusBgRadius());
    double gap = static_cast<double>(getTitleGap());
    double width = frame().size.width;
    double height = frame().size.height;
    // Circle, gap and title are centred as one block. In a height of 61 with radius 10, gap 7 and
    // a title 12 high, the block is 39 and starts at 11. A title below then begins at 38; a title
    // above begins at 11, with its circle at 30.
    double block = 2 * radius + gap + (styleTitle == titleNone ? 0 : _titleHeight);
    double x = styleStatus == positionLeft ? 0 : styleStatus == positionRight ? width - 2 * radius : width / 2 - radius;
    double y = (height - block) / 2;
    if (styleTitle == titleAbove)
        y += _titleHeight + gap;
    // In an item too small for the block the circle is held at the edge, and the title is placed
    // from that held position.
    _rectStatus = CGRectMake(std::max(0.0, x), std::max(0.0, y), 2 * radius, 2 * radius);

    _rectTitle = CGRectZero;
    if (styleTitle == titleNone)
        return;
    auto font = UIFont::systemFontOfSize(static_cast<double>(getTitleFontSize()));
    double titleWidth = std::ceil(TextMetrics::widthOfText(strTitle, *font));
    double titleY = styleTitle == titleBelow ? _rectStatus.origin.y + _rectStatus.size.height + gap
                                             : _rectStatus.origin.y - gap - _titleHeight;
    _rectTitle = CGRectMake((width - titleWidth) / 2, titleY, titleWidth, _titleHeight);
}

void TLFPeiSongProgressItem::drawRect(const CGRect&)
{
    auto context = UIGraphicsGetCurrentContext();
    computeRects();
    double radius = static_cast<double>(getStatusBgRadius());

    // The half line through the circle's centre, one point wide with square caps: the stroke covers half a point
    // beyond either end.
    double length = static_cast<double>(getLineLength());
    if (length > 0) {
        // A right half starts past the circle and the gap: at a width of 160, at 92, running 68
        // points to the item's edge. Other styles start at the left edge, so the halves of two
        // neighbours meet at their shared border.
        double startX
            = styleLine == positionRight ? _rectStatus.origin.x + 2 * radius + static_cast<double>(getLineGap()) : 0;
        double centreY = _rectStatus.origin.y + radius;
        CGContextSetFillColorWithColor(context, getColorLine());
        CGContextFillRect(context, CGRectMake(startX - 0.5, centreY - 0.5, length + 1, 1));
    }

    // Painted after the line, which passes behind the circle when a circle at the left edge has a
    // centred line style.
    CGContextSetFillColorWithColor(context, getColorStatusBg());
    CGContextFillEllipseInRect(context, _rectStatus);
    // The number centred in the circle.
    auto numberSize
        = TextMetrics::sizeWithFont(strNo, UIFont::systemFontOfSize(static_cast<double>(getStatusFontSize())));
    auto numberBox = CGRectMake(_rectStatus.origin.x + (_rectStatus.size.width - numberSize.width) / 2,
        _rectStatus.origin.y + (_rectStatus.size.height - numberSize.height) / 2, numberSize.width, numberSize.height);
    drawText(context, strNo, numberBox, static_cast<double>(getStatusFontSize()), getColorStatus());
    if (styleTitle != titleNone)
        drawText(context, strTitle, _rectTitle, static_cast<double>(getTitleFontSize()), getColorTitle());
}
