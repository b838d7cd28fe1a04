/*
 * Lays out a right-aligned title and a small arrow once, from the frame given at initialisation.
 */
#include "src/home/floors/TLFSYControlView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFSYControlView)

void TLFSYControlView::initWithFrame(const CGRect& frame, const std::string& title, const std::string& imageName)
{
    UIControl::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    auto size = frame.size;
    // The title ends 10 points before the right edge and the arrow starts 7 before it, so 3 points
    // separate them and 2 remain behind the arrow. At width 80 the title spans 0 to 70 and the
    // arrow 73 to 78.
    _labTitle = TLBLabel::getWithFrame(CGRectMake(0, 0, size.width - 10, size.height));
    _labTitle->setText(title);
    _labTitle->setTextColor(ControlStyle::rgbColor(0x33, 0x33, 0x33));
    _labTitle->setFont(UIFont::systemFontOfSize(12));
    _labTitle->setTextAlignment(NSTextAlignment::Right);
    addSubview(_labTitle);
    _imgvArrow = std::make_shared<UIImageView>();
    _imgvArrow->initWithFrame(CGRectMake(size.width - 7, (size.height - 9) / 2, 5, 9));
    _imgvArrow->setImage(UIImage::imageNamed(imageName));
    addSubview(_imgvArrow);
}
