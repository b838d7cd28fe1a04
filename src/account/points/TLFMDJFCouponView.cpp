/*
 * Draws a coupon from its model and lays a full-size button over it, with a translucent mask above
 * the button. A tap travels from the button to the couponClick block, which receives the button
 * and can tell the coupon by its tag. Tapping does not change the tile's look; that is left to
 * setPicked and setMasked, which work on views that initWithModel creates and so must be called
 * after it.
 */
#include "src/account/points/TLFMDJFCouponView.h"

#include "src/account/TLAccountViews.h"
#include "src/account/points/TLMMDJFCouponModel.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFMDJFCouponView)

void TLFMDJFCouponView::initWithModel(const Ref<TLMMDJFCouponModel>& newModel, const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    model = newModel;
    if (auto image = UIImage::imageNamed("bj_kuang"))
        setImage(image->stretchableImageWithLeftCapWidth(20, 20));
    layer()->borderWidth = 0.5;
    layer()->borderColor = TLAccountViews::rgb(219, 219, 219);
    layer()->cornerRadius = 5;
    setClipsToBounds(true);
    // The button is a child of this image view, so touches must be enabled here to reach it.
    userInteractionEnabled = true;
    double width = frame.size.width;
    auto amount = model ? model->couponMoney : std::string();
    auto amountFont = UIFont::systemFontOfSize(24);
    auto suffixFont = UIFont::systemFontOfSize(17);
    // The amount is held to 100 points so that a long one leaves room for the suffix.
    double amountWidth = std::min(100.0, TextMetrics::widthOfText(amount, *amountFont));
    double suffixWidth = TextMetrics::widthOfText("元红券", *suffixFont);
    // Centres amount, gap and suffix as one group. In a tile 145 wide, an amount of 42 and a
    // suffix of 50 give (145 - 42 - 3 - 50) / 2 = 25; the suffix then runs from 70 to 120, leaving
    // 25 on the right too.
    double left = (width - amountWidth - 3 - suffixWidth) / 2;
    auto amountLabel
        = TLAccountViews::label(CGRectMake(left, 12, amountWidth, 30), amount, 24, TLAccountViews::rgb(239, 48, 48));
    addSubview(amountLabel);
    addSubview(TLAccountViews::label(
        CGRectMake(left + amountWidth + 3, 18, suffixWidth, 22), "元红券", 17, TLAccountViews::rgb(51, 51, 51)));
    auto dash = std::make_shared<UIImageView>();
    dash->initWithFrame(CGRectMake(10, 48, width - 20, 1));
    dash->setImage(UIImage::imageNamed("line_xuxian_quan"));
    addSubview(dash);
    auto description = TLAccountViews::label(
        CGRectMake(0, 52, width, 20), model ? model->convertDes : "", 13, TLAccountViews::rgb(102, 102, 102));
    description->setTextAlignment(NSTextAlignment::Center);
    addSubview(description);
    button = TLBButton::getWithFrame(
        CGRectMake(0, 0, width, frame.size.height), { self<TLFMDJFCouponView>(), &TLFMDJFCouponView::xuanZeBtnClick });
    button->exclusiveTouch = true;
    // Without a model the tag is 0, the same as that of a tile whose index is 0.
    button->tag = model ? static_cast<long long>(model->index()) : 0;
    // The button has no title of its own, so the label gives assistive technology the text drawn
    // beneath it.
    button->accessibilityLabel = amount + "元红券";
    cornerMark = std::make_shared<UIImageView>();
    cornerMark->initWithFrame(CGRectMake(width - 27, 0, 27, 27));
    button->addSubview(cornerMark);
    addSubview(button);
    mask = std::make_shared<UIView>();
    mask->initWithFrame(CGRectMake(0, 0, width, frame.size.height));
    mask->setBackgroundColor(UIColor::colorWithWhite(1, 0.3));
    // Added after the button so that it lies above it; in the other order the button would still
    // receive the taps.
    addSubview(mask);
    setPicked(false);
    // Exactly "N" masks the tile. An empty or different value leaves it open to taps, as does a
    // missing model.
    setMasked(model && model->isCanSelect == "N");
}

void TLFMDJFCouponView::setPicked(bool picked)
{
    button->setSelected(picked);
    cornerMark->setImage(UIImage::imageNamed(picked ? "icon_jiaobiao2" : "icon_jiaobiao1"));
}

// The mask takes the touches while it shows.
void TLFMDJFCouponView::setMasked(bool masked) { mask->setHidden(!masked); }

void TLFMDJFCouponView::xuanZeBtnClick(UIControl&)
{
    // Keeps the tile, and with it the button passed by reference, alive if the block causes the
    // row to be rebuilt.
    auto protectedSelf = self<TLFMDJFCouponView>();
    if (couponClick)
        couponClick(*button);
}
