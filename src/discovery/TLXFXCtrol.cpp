/*
 * Builds a control in one of three layouts, each init method being a complete initialiser that
 * sets the frame first and then adds subviews in the control's own coordinates. Picture layouts
 * fill imageV and text layouts fill lableText, so a field the chosen layout does not use stays
 * unset. The image views have user interaction switched off, which lets a tap on a picture land on
 * the control and reach its targets.
 */
#include "src/discovery/TLXFXCtrol.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLXFXCtrol)

namespace {

// Captions longer than this (UTF-16 units) show only their first five units.
constexpr long longestCaption = 5;

}

void TLXFXCtrol::initImageViewFrame(const CGRect& frame, bool isInset)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    // On a 320-wide frame the inset picture runs from x = 15 to 305. The control itself keeps the
    // full width, so the margins still take taps.
    auto pictureFrame = isInset ? CGRectMake(15, 0, frame.size.width - 30, frame.size.height)
                                : CGRectMake(0, 0, frame.size.width, frame.size.height);
    imageV = TLBImageView::getWithFrame(pictureFrame);
    imageV->setBackgroundColor(UIColor::whiteColor());
    imageV->setCommonContentMode(UIViewContentMode::ScaleToFill);
    imageV->userInteractionEnabled = false;
    addSubview(imageV);
}

void TLXFXCtrol::initTltleAndJianTouWithFrame(const CGRect& frame, const std::string& title)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    lableText = std::make_shared<UILabel>();
    lableText->initWithFrame(CGRectMake(0, 0, frame.size.width - 10, frame.size.height));
    lableText->setTextColor(UIColor::whiteColor());
    lableText->setFont(UIFont::systemFontOfSize(12));
    lableText->setTextAlignment(NSTextAlignment::Right);
    lableText->setText(title);
    addSubview(lableText);
    auto arrow = TLBImageView::getWithFrame(CGRectMake(0, 0, 16, 16), UIImage::imageNamed("icon_jiantou_xiao1.png"));
    arrow->setBackgroundColor(UIColor::clearColor());
    arrow->setCommonContentMode(UIViewContentMode::ScaleToFill);
    arrow->userInteractionEnabled = false;
    // On a 100-wide frame the title ends at x = 90 and the arrow, centred at 97, covers 89 to 105,
    // so it hangs 5 points past the right edge.
    arrow->setCenter(CGPointMake(frame.size.width - 3, lableText->center().y));
    addSubview(arrow);
}

void TLXFXCtrol::initImageViewAndtitleWithFrame(const CGRect& frame, const std::string& title)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    double side = frame.size.width;
    imageV = TLBImageView::getWithFrame(CGRectMake(0, 0, side, side));
    imageV->setCommonContentMode(UIViewContentMode::ScaleToFill);
    imageV->userInteractionEnabled = false;
    addSubview(imageV);
    lableText = std::make_shared<UILabel>();
    // The caption reaches 10 points beyond the icon on both sides: under a 50-point icon it is 70
    // wide. Its height is what the frame has left below the square, so the frame must be taller
    // than it is wide.
    lableText->initWithFrame(CGRectMake(-10, side, side + 20, frame.size.height - side));
    lableText->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    lableText->setFont(UIFont::systemFontOfSize(12));
    lableText->setTextAlignment(NSTextAlignment::Center);
    auto caption = title;
    if (Text::utf16Length(caption) > static_cast<size_t>(longestCaption))
        caption = Text::substringToIndex(caption, longestCaption);
    lableText->setText(caption);
    addSubview(lableText);
}
