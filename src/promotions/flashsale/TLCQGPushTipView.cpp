/*
 * Builds a screen-wide strip, 50 points high, whose one button passes each tap to the block given
 * at creation, or does nothing when that block is empty.
 */
#include "src/promotions/flashsale/TLCQGPushTipView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCQGPushTipView)

Ref<TLCQGPushTipView> TLCQGPushTipView::qgPushTipViewWithBlock(std::function<void()> block)
{
    double width = ControlStyle::screenWidth();
    auto tip = TLBView::getWithFrame<TLCQGPushTipView>(CGRectMake(0, 0, width, 50));
    tip->blockBtnClick2Push = std::move(block);
    auto button = TLBButton::getWithFrame(CGRectZero, TLBControlAction { tip, &TLCQGPushTipView::btnClick });
    button->setFrame(CGRectMake(0, 0, 150, 50));
    // The button sits 15 points right of the middle to leave the arrow room: at width 320 it spans
    // 100 to 250 and the arrow 110 to 122.
    button->setCenter(CGPointMake(width / 2 + 15, 25));
    button->setTitle("上拉查看图文详情", UIControlState::Normal);
    button->setTitleColor(ControlStyle::rgbColor(132, 137, 139), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    tip->addSubview(button);
    tip->addSubview(
        TLBImageView::getWithFrame(CGRectMake(width / 2 - 50, 18, 12, 12), UIImage::imageNamed("Details_Btn_Up")));
    return tip;
}

void TLCQGPushTipView::btnClick(UIControl&)
{
    if (!blockBtnClick2Push)
        return;
    // The block may release the strip or replace blockBtnClick2Push, so the strip and a copy of
    // the block are held until the call returns.
    auto protectedSelf = self<TLCQGPushTipView>();
    auto block = blockBtnClick2Push;
    block();
}
