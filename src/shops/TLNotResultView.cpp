/*
 * Lays out a fixed picture and a caption once, when the view gets its frame.
 */
#include "src/shops/TLNotResultView.h"

#include "src/shops/ShopValues.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLNotResultView)

void TLNotResultView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double width = ShopValues::screenWidth();
    imageView = std::make_shared<UIImageView>();
    // Centred on the screen's width but on the frame's height: at width 320 and height 400 the
    // picture starts at (75, 115).
    imageView->initWithFrame(CGRectMake((width - 170) / 2, (frame.size.height - 170) / 2, 170, 170));
    imageView->setImage(UIImage::imageNamed("warning_noResult"));
    addSubview(imageView);
    label = std::make_shared<UILabel>();
    // Starts 40 points below the picture, so at 325 in that example.
    label->initWithFrame(CGRectMake(15, imageView->frame().origin.y + 170 + 40, width - 30, 20));
    label->setTextAlignment(NSTextAlignment::Center);
    label->setTextColor(UIColor::grayColor());
    label->setText("宝贝没找到 T_T");
    addSubview(label);
}
