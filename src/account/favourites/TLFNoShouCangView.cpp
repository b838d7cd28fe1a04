#include "src/account/favourites/TLFNoShouCangView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFNoShouCangView)

void TLFNoShouCangView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    imgvShouCang = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("MT_Empty_shoucang"));
    addSubview(imgvShouCang);
    labHint = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::midGrey(), UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    addSubview(labHint);
}

void TLFNoShouCangView::setStrHint(const std::string& hint)
{
    strHint = hint;
    setNeedsLayout();
    layoutIfNeeded();
}

void TLFNoShouCangView::layoutSubviews()
{
    TLBView::layoutSubviews();
    double width = ControlStyle::screenWidth();
    double top = (bounds().size.height - pictureSide - 20) / 2;
    imgvShouCang->setFrame(CGRectMake((width - pictureSide) / 2, top, pictureSide, pictureSide));
    labHint->setText(strHint);
    labHint->setFrame(CGRectMake(0, top + pictureSide, width, 20));
}
