/*
 * Builds a control from a picture with a small grey caption below it, and keeps both names for
 * whoever handles the tap.
 */
#include "src/chat/screens/CustomButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(CustomButton)

void CustomButton::initWithFrame(
    const CGRect& frame, const Ref<UIImage>& image, const std::string& title, const std::string& gifName)
{
    UIControl::initWithFrame(frame);
    strChineseTitle = title;
    strTitle = gifName;
    double width = frame.size.width;
    double height = frame.size.height;
    imgvIcon = std::make_shared<UIImageView>();
    // The bottom 20 points belong to the caption: at height 80 the picture fills 0 to 60 and the
    // label 65 to 80, after a gap of 5.
    imgvIcon->initWithFrame(CGRectMake(0, 0, width, height - 20));
    imgvIcon->contentMode = UIViewContentMode::ScaleAspectFit;
    // Neither subview takes touches, so a tap on the picture or caption reaches the control
    // itself.
    imgvIcon->userInteractionEnabled = false;
    imgvIcon->setImage(image);
    addSubview(imgvIcon);
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(0, height - 20 + 5, width, 15));
    labTitle->setTextAlignment(NSTextAlignment::Center);
    labTitle->setFont(UIFont::systemFontOfSize(10));
    labTitle->setTextColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1));
    labTitle->userInteractionEnabled = false;
    labTitle->setText(title);
    addSubview(labTitle);
}
