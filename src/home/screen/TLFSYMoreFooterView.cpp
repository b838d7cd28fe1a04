/*
 * Lays out a fixed hint once at creation: an arrow at the left edge and a narrow text right beside
 * it, both centred in the same fixed height.
 */
#include "src/home/screen/TLFSYMoreFooterView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <numbers>

TULO_REGISTER_CLASS(TLFSYMoreFooterView)

namespace {

constexpr double moreFooterArrowSide = 14;
constexpr double moreFooterLabelWidth = 20;

}

void TLFSYMoreFooterView::initWithFrame(const CGRect& frame)
{
    UICollectionReusableView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    // Keeps the given origin and width but forces the height to 88, on which the vertical centring
    // below relies: the arrow sits at y = (88 - 14) / 2 = 37.
    auto bounded = this->frame();
    bounded.size.height = footerHeight;
    setFrame(bounded);

    _imgvArrow = std::make_shared<UIImageView>();
    _imgvArrow->initWithFrame(
        CGRectMake(0, (footerHeight - moreFooterArrowSide) / 2, moreFooterArrowSide, moreFooterArrowSide));
    _imgvArrow->setImage(UIImage::imageNamed("mendiandenglu"));
    // The bundle arrow points right; turned round it points the way to swipe.
    _imgvArrow->setTransform(CGAffineTransformMakeRotation(std::numbers::pi));
    addSubview(_imgvArrow);

    // Half a turn about the centre leaves the arrow's frame as it was, so the text starts at x =
    // 14 and ends at 34.
    _labMore
        = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(_imgvArrow->frame()), 0, moreFooterLabelWidth, footerHeight));
    _labMore->setText("左滑更多");
    _labMore->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    _labMore->setFont(UIFont::systemFontOfSize(12));
    _labMore->setTextAlignment(NSTextAlignment::Center);
    // Zero means no limit on lines: a width of 20 fits one 12-point character, so the four
    // characters stack into a column.
    _labMore->numberOfLines = 0;
    addSubview(_labMore);
}
