/*
 * Draws the payment bar: a background, a button at the right edge and a caption with the amount
 * beside it. configWithFrame builds the subviews once with empty label frames, and setStrAmount
 * then fills and places both labels from the measured text, so nothing is seen of them before the
 * first amount. A tap on the button goes to blockJieSuan, which the owner sets.
 */
#include "src/promotions/gifts/TLCSLWBottomView.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/promotions/gifts/GiftViews.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCSLWBottomView)

namespace {

constexpr const char* barAmountCaption = "应付金额：";

}

Ref<TLCSLWBottomView> TLCSLWBottomView::slwBottomViewWithFrame(const CGRect& frame)
{
    return TLBImageView::getWithFrame<TLCSLWBottomView>(frame);
}

void TLCSLWBottomView::initWithFrame(const CGRect& frame)
{
    TLBImageView::initWithFrame(frame);
    configWithFrame(frame);
}

void TLCSLWBottomView::configWithFrame(const CGRect& frame)
{
    auto protectedSelf = self<TLCSLWBottomView>();
    if (auto picture = UIImage::imageNamed("goodsDetail_bottom"))
        setImage(picture->stretchableImageWithLeftCapWidth(5, 0));
    userInteractionEnabled = true;
    double width = ControlStyle::screenWidth();
    auto button = TLBButton::getWithFrame(
        CGRectMake(width - 100, 0, 100, frame.size.height), { protectedSelf, &TLCSLWBottomView::btnJieSuanClick });
    button->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    button->setTitle("去结算", UIControlState::Normal);
    button->setTitle("去结算", UIControlState::Highlighted);
    if (auto title = button->titleLabel())
        title->setFont(UIFont::systemFontOfSize(16));
    addSubview(button);
    // The bar owns its subviews through the view tree; the members only point at them weakly.
    btnJieSuan = button;
    auto caption = GiftViews::label(CGRectZero, barAmountCaption, ControlStyle::darkGrey(), 15);
    caption->setTextAlignment(NSTextAlignment::Right);
    addSubview(caption);
    labAmountDesc = caption;
    auto amount = GiftViews::label(CGRectZero, std::string(), ControlStyle::rgbColor(239, 48, 48), 16, true);
    addSubview(amount);
    labAmount = amount;
}

void TLCSLWBottomView::setStrAmount(const std::string& amount)
{
    // Kept even when the labels are missing and the method returns early.
    strAmount = amount;
    auto amountLabel = labAmount.lock();
    auto caption = labAmountDesc.lock();
    if (!amountLabel || !caption)
        return;
    double width = ControlStyle::screenWidth();
    double height = frame().size.height;
    auto text = "￥" + amount;
    amountLabel->setText(text);
    auto amountSize = GiftViews::oneLine(text, UIFont::boldSystemFontOfSize(16));
    // Laid out from the right: with a width of 320 and an amount 60 wide, x is 148 and the text
    // ends at 208, 12 points before the button at 220.
    amountLabel->setFrame(CGRectMake(
        width - 112 - amountSize.width, (height - amountSize.height) / 2, amountSize.width, amountSize.height));
    auto captionWidth
        = OrderDetailLayout::measureCeil(barAmountCaption, UIFont::systemFontOfSize(15), width - 112).width;
    // With a caption 75 wide, x is 320 - 60 - 75 - 112 = 73, so it ends at 148, where the amount
    // starts.
    caption->setFrame(CGRectMake(width - amountSize.width - captionWidth - 112, (height - 15) / 2, captionWidth, 15));
}

void TLCSLWBottomView::btnJieSuanClick(UIControl&)
{
    // The block may close the screen that owns the bar; this reference keeps the bar alive until
    // the call returns.
    auto protectedSelf = self<TLCSLWBottomView>();
    if (blockJieSuan)
        blockJieSuan();
}
