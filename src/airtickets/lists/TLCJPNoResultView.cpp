/*
 * Lays out a picture and one line of text once, in initWithFrame. Positions are not computed
 * again, so a later change of the view's or picture's frame does not move the label.
 */
#include "src/airtickets/lists/TLCJPNoResultView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCJPNoResultView)

void TLCJPNoResultView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    opaque = true;
    double width = ControlStyle::screenWidth();
    // Points.
    constexpr double side = 170;
    imageView = std::make_shared<UIImageView>();
    // Centred across the screen's width but within the frame's height. In a frame 500 high the
    // picture spans 165 to 335 and the label starts at 375.
    imageView->initWithFrame(CGRectMake((width - side) / 2, (frame.size.height - side) / 2, side, side));
    imageView->setImage(UIImage::imageNamed("warning_noResult"));
    addSubview(imageView);
    label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, CGRectGetMaxY(imageView->frame()) + 40, width - 30, 18));
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(NSTextAlignment::Center);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    label->setText("宝贝没找到 T_T");
    label->shadowColor = UIColor::whiteColor();
    label->shadowOffset = CGSizeMake(0, 1);
    addSubview(label);
}
