/*
 * Draws a coupon row in two layouts, with or without a tick in front of the value box.
 * initWithStyle creates the views, and layoutRow gives them their horizontal places from isAbled,
 * again whenever that flag is set. setIsAbled must come before setIsSelected, which does nothing
 * while the flag is false.
 */
#include "src/finance/coupons/TLCFXCouponAbledCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCFXCouponAbledCell)

namespace {

// Centred on the value box: 31 + 23 / 2 and 17 + 51 / 2 both give 42.5, so a change to the box's
// top or height means moving the tick as well.
constexpr CGRect tickFrame { 15, 31, 23, 23 };
constexpr double boxWidth = 60;
constexpr double boxHeight = 51;
constexpr double boxTop = 17;

}

void TLCFXCouponAbledCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    imgvSelected = std::make_shared<TLBImageView>();
    imgvSelected->initWithFrame(tickFrame);
    imgvSelected->setImage(UIImage::imageNamed("Voice_Circle_Grey"));
    contentView()->addSubview(imgvSelected);

    auto red = ControlStyle::rgbColor(241, 79, 81);
    labCoupon = TLBLabel::getWithFrame(
        CGRect { 0, boxTop, boxWidth, boxHeight }, "", red, UIFont::boldSystemFontOfSize(13), NSTextAlignment::Center);
    labCoupon->adjustsFontSizeToFitWidth = true;
    labCoupon->setBackgroundColor(ControlStyle::rgbColor(253, 229, 229));
    // The dashed border is a sublayer of the label, so it moves along when layoutRow shifts the
    // box. Its path is fixed at creation and relies on the box keeping its size.
    auto dash = CAShapeLayer::layer();
    dash->path = UIBezierPath::bezierPathWithRect(CGRect { 0, 0, boxWidth, boxHeight });
    dash->fillColor = UIColor::clearColor();
    dash->strokeColor = red;
    dash->lineWidth = 0.5;
    dash->lineDashPattern = { 4, 2 };
    dash->setFrame(CGRect { 0, 0, boxWidth, boxHeight });
    labCoupon->layer()->addSublayer(dash);
    contentView()->addSubview(labCoupon);

    labTitle = TLBLabel::getWithFrame(
        CGRect { 0, boxTop, 0, 28 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13));
    labTitle->numberOfLines = 2;
    labTime = TLBLabel::getWithFrame(CGRect { 0, boxTop + boxHeight - 14, 0, 14 }, "",
        ControlStyle::rgbColor(184, 184, 184), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labTime);
    // isAbled is still false here, so a new cell starts without the tick until setIsAbled says
    // otherwise.
    layoutRow();
}

void TLCFXCouponAbledCell::layoutRow()
{
    imgvSelected->setHidden(!isAbled);
    // With the tick the box starts at 15 + 23 + 15 = 53 and the texts at 128, which leaves them
    // 232 points on a 375-point screen. Without it they start at 15 and 90, and the texts get 270.
    auto boxLeft = isAbled ? tickFrame.origin.x + tickFrame.size.width + 15 : 15.0;
    labCoupon->setFrame(CGRect { boxLeft, boxTop, boxWidth, boxHeight });
    auto textLeft = boxLeft + boxWidth + 15;
    auto textWidth = financeScreenWidth() - 15 - textLeft;
    labTitle->setFrame(CGRect { textLeft, boxTop, textWidth, 28 });
    // The date ends level with the bottom of the box: 17 + 51 - 14 = 54, clear of the title, which
    // ends at 45.
    labTime->setFrame(CGRect { textLeft, boxTop + boxHeight - 14, textWidth, 14 });
}

void TLCFXCouponAbledCell::setIsAbled(bool abled)
{
    isAbled = abled;
    layoutRow();
}

void TLCFXCouponAbledCell::setModCouponInf(const Ref<TLMFXCouponInf>& coupon)
{
    modCouponInf = coupon;
    // A null coupon clears all the texts, so a reused cell does not go on showing the previous
    // coupon.
    labCoupon->setText(coupon ? coupon->resultValue : std::string());
    labTitle->setText(coupon ? coupon->title : std::string());
    // Without a due date the line is left empty, not shown as a prefix with nothing after it.
    labTime->setText(coupon && !coupon->dueDate.empty() ? "有效期至" + coupon->dueDate : std::string());
}

void TLCFXCouponAbledCell::setIsSelected(bool selected)
{
    // Returning here leaves isSelected as it was, too, not just the picture.
    if (!isAbled)
        return;
    isSelected = selected;
    imgvSelected->setImage(UIImage::imageNamed(selected ? "ZXKF_tupian_xuanzhong" : "Voice_Circle_Grey"));
}
