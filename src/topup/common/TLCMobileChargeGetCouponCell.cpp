/*
 * Draws the card of one coupon batch in two layers: an inner face with price, limit, operator,
 * dates and a collect button, and an outer cell with the share left and an area text that opens
 * and closes. Both build their views once in their init method, and reloadCellDataWithModel then
 * writes a batch into cell and face. The area text is not part of that, so a reused cell also
 * needs showAddressInfoWithBool. Taps change nothing here: they go out through blockMGetCoupon and
 * blockCouponDiscription with the number stored on the button.
 */
#include "src/topup/common/TLCMobileChargeGetCouponCell.h"

#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLRMobileGetCouponList.h"
#include "src/topup/phone/TLCMobileHeightTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCMCGetCouponCustomView)
TULO_REGISTER_CLASS(TLCMobileChargeGetCouponCell)

namespace {

Ref<UIColor> couponRed() { return ControlStyle::rgbColor(239, 48, 48); }

Ref<UIFont> arial(double size) { return UIFont::fontWithName("Arial", size); }

}

// The parts at the right count from the screen width, not from the frame. With a 320 point screen
// and the cell's 300 point face, the button runs from 250 to 300, flush with the right edge.
void TLCMCGetCouponCustomView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = ControlStyle::screenWidth();
    double height = frame.size.height;
    auto grey = ControlStyle::rgbColor(102, 102, 102);
    imgvGetCoupon = TLBImageView::getWithFrame(CGRectMake(0, 0, frame.size.width, height));
    imgvGetCoupon->setBackgroundColor(UIColor::whiteColor());
    labCouponPrice
        = TLBLabel::getWithFrame(CGRectZero, "", couponRed(), UIFont::boldSystemFontOfSize(30), NSTextAlignment::Left);
    labLimitGet = TLBLabel::getWithFrame(CGRectZero, "", UIColor::whiteColor(), arial(12), NSTextAlignment::Center);
    labLimitGet->setBackgroundColor(couponRed());
    labLimitGet->layer()->cornerRadius = 2;
    labLimitGet->layer()->masksToBounds = true;
    labOperator = TLBLabel::getWithFrame(CGRectMake(10, 50, width - 95, 14), "", grey, arial(14));
    labCouponDate = TLBLabel::getWithFrame(
        CGRectMake(10, height - 22, width - 95, 14), "", grey, arial(12), NSTextAlignment::Right);
    imgvGetCouponState = TLBImageView::getWithFrame(CGRectMake(width - 105, 0, 0, 0));
    btnGetCoupon = TLBButton::getWithFrame<TLCMobileButton>(CGRectMake(width - 70, 0, 50, height),
        { self<TLCMCGetCouponCustomView>(), &TLCMCGetCouponCustomView::getCouponClickBtnAction });
    // Added from back to front: the background first, the button last, so that it lies above the
    // stamp and gets the tap.
    for (const Ref<UIView>& subview : std::initializer_list<Ref<UIView>> {
             imgvGetCoupon, labCouponPrice, labLimitGet, labOperator, labCouponDate, imgvGetCouponState, btnGetCoupon })
        addSubview(subview);
}

void TLCMCGetCouponCustomView::getCouponClickBtnAction(UIControl&)
{
    // Passes the button's intSelect, which reloadCellDataWithModel does not write; whoever fills
    // the card has to keep it in step with the batch.
    if (blockMGetCoupon)
        blockMGetCoupon(btnGetCoupon->intSelect);
}

void TLCMobileChargeGetCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::Gray;
    double width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    labCouponType = TLBLabel::getWithFrame(CGRectMake(10, 10, width - 92, 13), "", dark, arial(12));
    viewProgressDone = std::make_shared<UIView>();
    viewProgressDone->initWithFrame(CGRectMake(width - 82, 8.5, 72, 14));
    viewProgressDone->setBackgroundColor(ControlStyle::rgbColor(206, 206, 206));
    viewProgressDone->layer()->cornerRadius = 7;
    // Clips the square red bar to the rounded ends of the track.
    viewProgressDone->setClipsToBounds(true);
    viewProgressUp = std::make_shared<UIView>();
    viewProgressUp->initWithFrame(CGRectMake(0, 0, 0, 14));
    viewProgressUp->setBackgroundColor(couponRed());
    viewProgressDone->addSubview(viewProgressUp);
    labCouponSurplus = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 72, 14), "", UIColor::whiteColor(), arial(12), NSTextAlignment::Center);
    viewProgressDone->addSubview(labCouponSurplus);
    viewCoupon = std::make_shared<TLCMCGetCouponCustomView>();
    viewCoupon->initWithFrame(CGRectMake(10, 30, width - 20, 95));
    labApply = TLBLabel::getWithFrame(CGRectMake(10, 136, 50, 13), "适用地区", couponRed(), arial(12));
    btnArrow = TLBButton::getWithFrame<TLCMobileButton>(CGRectMake(60, 132, 20, 20),
        { self<TLCMobileChargeGetCouponCell>(), &TLCMobileChargeGetCouponCell::clickLabApplyBtnArrowAction });
    btnArrow->setImage(UIImage::imageNamed("mobile_coupon_redarrow"), UIControlState::Normal);
    if (auto path = indexPath())
        btnArrow->intSelect = path->section();
    labGetCouponAddress = TLBLabel::getWithFrame(
        CGRectMake(17, 168, width - 34, 13), "", ControlStyle::rgbColor(102, 102, 102), arial(12));
    labGetCouponAddress->numberOfLines = 0;
    imgvBorder = TLBImageView::getWithFrame(CGRectMake(10, 160, 0, 0));
    for (const Ref<UIView>& subview : std::initializer_list<Ref<UIView>> {
             labCouponType, viewProgressDone, viewCoupon, labApply, btnArrow, imgvBorder, labGetCouponAddress })
        contentView()->addSubview(subview);
}

void TLCMobileChargeGetCouponCell::reloadCellDataWithModel(const Ref<TLMMobileGetCouponListModel>& batch)
{
    // Without a batch the card keeps its former content.
    if (!batch)
        return;
    labCouponType->setText(batch->explain);
    auto& face = *viewCoupon;
    face.labCouponPrice->setFrame(CGRectMake(10, 16, batch->intPriceWidth, 24));
    face.labCouponPrice->setText("￥" + TLMCService::yuanOfFen(batch->parv));
    // Set in both cases, because a reused cell may still have the label hidden, or showing, from
    // its last batch.
    face.labLimitGet->setHidden(batch->getnum == 0);
    if (batch->getnum != 0) {
        // Sits 10 points right of the price, which itself starts at 10: a price width of 60 puts
        // it at 80. The 8 extra points leave room at the sides of the centred text.
        face.labLimitGet->setFrame(CGRectMake(batch->intPriceWidth + 20, 24, batch->intLimitWidth + 8, 14));
        face.labLimitGet->setText("限领" + std::to_string(batch->getnum) + "张");
    }
    face.labCouponDate->setText(TLCMobileHeightTool::ConversionTimeFormatWithInt(batch->enat) + "-"
        + TLCMobileHeightTool::ConversionTimeFormatWithInt(batch->expt));
    face.labOperator->setText(batch->oper);
    labCouponSurplus->setText("剩余" + std::to_string(batch->remainingPercent()) + "%");
    // The track is 72 points wide, so a share of 0.25 gives a red bar of 18.
    viewProgressUp->setFrame(CGRectMake(0, 0, batch->remainingShare() * 72, 14));
    const char* background;
    const char* stamp = nullptr;
    bool canCollect = false;
    // An empty batch is tested first and wins over getable: with num 0 and getable 1 the card
    // still shows the gone stamp and cannot be collected. Only a batch with stock and a nonzero
    // getable enables the button.
    if (batch->num == 0) {
        background = "mobile_coupon_WFLQ_LGua_state";
        stamp = "mobile_coupon_state_Lguang_gray";
    } else if (batch->getable != 0) {
        background = "mobile_coupon_LJLQ_state";
        canCollect = true;
    } else {
        background = "mobile_coupon_WFLQ_LGuo_state";
        stamp = "mobile_coupon_state_Lguo_red";
    }
    auto image = UIImage::imageNamed(background);
    face.imgvGetCoupon->setImage(image
            ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 100), UIImageResizingMode::Tile)
            : nullptr);
    auto stampImage = stamp ? UIImage::imageNamed(stamp) : nullptr;
    // A null picture also clears the stamp a reused cell had before; its frame then shrinks to
    // zero size.
    face.imgvGetCouponState->setImage(stampImage);
    auto stampSize = stampImage ? stampImage->size() : CGSizeMake(0, 0);
    face.imgvGetCouponState->setFrame(
        CGRectMake(ControlStyle::screenWidth() - 105, 0, stampSize.width, stampSize.height));
    face.btnGetCoupon->setEnabled(canCollect);
}

// The caller supplies the text height, as nothing is measured here, and keeps the open state, as
// the cell does not store it.
void TLCMobileChargeGetCouponCell::showAddressInfoWithBool(bool isOpen, const std::string& text, double height)
{
    double width = ControlStyle::screenWidth();
    if (!isOpen) {
        labGetCouponAddress->setText("");
        labGetCouponAddress->setFrame(CGRectMake(17, 168, 0, 0));
        imgvBorder->setFrame(CGRectMake(10, 160, 0, 0));
        // setTransform replaces the former transform, so closing a card twice does not turn the
        // arrow back.
        btnArrow->setTransform(CGAffineTransformMakeScale(1, -1));
        return;
    }
    labGetCouponAddress->setText(text);
    labGetCouponAddress->setLineSpace(7);
    labGetCouponAddress->setFrame(CGRectMake(17, 168, width - 34, height));
    auto border = UIImage::imageNamed("mobile_coupon_shadowBoder");
    imgvBorder->setImage(border
            ? border->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, height, 100), UIImageResizingMode::Tile)
            : nullptr);
    // The border starts 8 points above the text. A height of 13 gives a border of 23, from 160 to
    // 183 around text from 168 to 181; a height of 34 gives 51. Zero height gets no border.
    if (height == 0)
        imgvBorder->setFrame(CGRectMake(10, 160, 0, 0));
    else
        imgvBorder->setFrame(CGRectMake(10, 160, width - 20, height > 20.5 ? height + 17 : height + 10));
    btnArrow->setTransform(CGAffineTransformMakeScale(-1, 1));
}

void TLCMobileChargeGetCouponCell::clickLabApplyBtnArrowAction(UIControl&)
{
    // The cell does not open itself; the area text changes just when showAddressInfoWithBool is
    // called.
    if (blockCouponDiscription)
        blockCouponDiscription(btnArrow->intSelect);
}
