/*
 * Draws a small label whose view is resized around its measured text. The setText overloads apply
 * colours, text and font first and measure last, because measure reads the label's font and the
 * view's current height. isFill, fixed at initialisation, decides whether applyColors paints the
 * background or draws a border. The two factories build a flag at a point and then send it through
 * the same setText path, so the width they start with is replaced by the text's.
 */
#include "src/ui/controls/TLFlagView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFlagView)

namespace {

constexpr double flagWidth = 54;
constexpr double flagHeight = 15;
constexpr double flagFontSize = 10;

Ref<UIColor> promotionColor(std::int32_t promType)
{
    switch (promType) {
    case 20:
        return ControlStyle::rgbColor(255, 162, 0);
    case 6:
        return ControlStyle::rgbColor(43, 170, 82);
    case 1:
        return ControlStyle::rgbColor(239, 48, 48);
    default:
        return UIColor::clearColor();
    }
}

}

void TLFlagView::initWithFrame(const CGRect& frame) { initWithFrame(frame, false); }

void TLFlagView::initWithFrame(const CGRect& frame, bool fill)
{
    UIControl::initWithFrame(frame);
    isFill = fill;
    // resizeToText leaves bgImgView at its earlier size, so clipping cuts off what extends beyond
    // a view that has become narrower.
    setClipsToBounds(true);
    userInteractionEnabled = false;
    setBackgroundColor(UIColor::clearColor());
    bgImgView = std::make_shared<UIImageView>();
    bgImgView->initWithFrame(bounds());
    // Added before the label, so that the text is drawn above the picture.
    addSubview(bgImgView);
    titleLabel = std::make_shared<UILabel>();
    titleLabel->initWithFrame(bounds());
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    addSubview(titleLabel);
}

CGSize TLFlagView::measure(const std::string& text) const
{
    // The text may be as wide as the screen but only as high as the view is now, so the view needs
    // its height before any text is set.
    return TLBUITools::getTextFrameWithText(text, titleLabel->font(),
        CGSizeMake(ControlStyle::screenWidth(), bounds().size.height), NSLineBreakMode::ByCharWrapping);
}

void TLFlagView::resizeToText()
{
    auto size = measure(titleLabel->text());
    auto frame = this->frame();
    // Leaves 3 points on each side of the centred label: text 40 wide gives a view 46 wide. The
    // height and origin stay.
    frame.size.width = size.width + 6;
    setFrame(frame);
    titleLabel->setFrame(CGRectMake(0, 0, size.width, size.height));
    // Read after setFrame, so that the label is centred in the new width and not the old one.
    auto bounds = this->bounds();
    titleLabel->setCenter({ CGRectGetMidX(bounds), CGRectGetMidY(bounds) });
}

void TLFlagView::setText(const std::string& text)
{
    titleLabel->setText(text);
    resizeToText();
}

void TLFlagView::applyColors(const Ref<UIColor>& textColor, const Ref<UIColor>& bgColor)
{
    titleLabel->setTextColor(textColor);
    if (isFill) {
        setBackgroundColor(bgColor);
        // A filled flag leaves the layer alone, so a corner radius set by the caller stays.
        return;
    }
    layer()->borderColor = bgColor;
    layer()->borderWidth = 0.5;
    layer()->cornerRadius = 2;
}

void TLFlagView::setText(
    const std::string& text, const Ref<UIColor>& textColor, const Ref<UIColor>& bgColor, const Ref<UIFont>& font)
{
    applyColors(textColor, bgColor);
    titleLabel->setText(text);
    // Has to precede resizeToText, or the width would be measured in the previous font.
    titleLabel->setFont(font);
    resizeToText();
}

void TLFlagView::setText(const std::string& text, const Ref<UIColor>& textColor, const Ref<UIColor>& bgColor,
    const Ref<UIFont>& font, const Ref<UIImage>& image)
{
    applyColors(textColor, bgColor);
    titleLabel->setText(text);
    titleLabel->setFont(font);
    auto size = measure(text);
    // Text 50 wide is raised to 69 and gives a view of 85 × 24; text 90 wide gives 106 × 24. The
    // label takes the raised width too, and its centre alignment keeps short text in the middle.
    double textWidth = std::max(size.width, 69.0);
    auto frame = this->frame();
    setFrame(CGRectMake(frame.origin.x, frame.origin.y, textWidth + 16, 24));
    // A null image clears the picture. The left cap of 11 keeps the left end unstretched, and a
    // top cap of 0 means no vertical stretching.
    bgImgView->setImage(image ? image->stretchableImageWithLeftCapWidth(11, 0) : nullptr);
    bgImgView->setFrame(bounds());
    titleLabel->setFrame(CGRectMake(0, 0, textWidth, size.height));
    auto bounds = this->bounds();
    titleLabel->setCenter({ CGRectGetMidX(bounds), CGRectGetMidY(bounds) });
}

Ref<TLFlagView> TLFlagView::getPromFlagWithPoint(CGPoint point, std::int32_t promType)
{
    auto flag = std::make_shared<TLFlagView>();
    flag->initWithFrame(CGRectMake(point.x, point.y, flagWidth, flagHeight), false);
    flag->layer()->cornerRadius = 3;
    auto color = promotionColor(promType);
    // One colour serves for both text and border, so a type without a colour of its own shows
    // neither.
    flag->setText("", color, color, UIFont::systemFontOfSize(flagFontSize));
    return flag;
}

Ref<TLFlagView> TLFlagView::getZhangshangFlagWithPoint(CGPoint point)
{
    auto flag = std::make_shared<TLFlagView>();
    flag->initWithFrame(CGRectMake(point.x, point.y, flagWidth, flagHeight), true);
    // The red lies on the image view because the setText below, on a filled flag, gives the view's
    // own background the clear colour.
    flag->bgImgView->setBackgroundColor(ControlStyle::rgbColor(224, 40, 46));
    flag->setText("掌上专享", UIColor::whiteColor(), UIColor::clearColor(), UIFont::systemFontOfSize(flagFontSize));
    return flag;
}
