/*
 * Builds a bar with an amount on the left and a button on the right, then adapts both to the
 * order's state. initWithFrame creates the views, so it has to run before addBtnWithModel. The
 * button starts without a title or an action.
 */
#include "src/finance/qianhe/TLCQHOrderDetailBottomView.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCQHOrderDetailBottomView)

void TLCQHOrderDetailBottomView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = ControlStyle::screenWidth();
    setBackgroundColor(UIColor::whiteColor());
    addSubview(qianHeLine(ControlStyle::rgbColor(229, 229, 229), CGRect { 0, 0, width, 0.5 }));
    labPayMoneyLeft = TLBLabel::getWithFrame(
        CGRect { 15, 15, 65, 19 }, "支付金额：", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 13));
    addSubview(labPayMoneyLeft);
    labMoney = TLBLabel::getWithFrame(
        CGRect { 80, 15, 140, 19 }, "", ControlStyle::rgbColor(239, 48, 48), UIFont::fontWithName("Arial", 13));
    addSubview(labMoney);
    // Starts at 0.5 so that it does not cover the line along the top edge; it ends at 0.5 + 48.5 =
    // 49.
    btnBottom = TLBButton::getTypeB20WithFrame(CGRect { width - 95, 0.5, 95, 48.5 }, TLBControlAction(), "");
    btnBottom->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    addSubview(btnBottom);
}

void TLCQHOrderDetailBottomView::addBtnWithModel(const Ref<TLMQHOrderDetailModel>& order)
{
    // No order gives an empty state, which matches no branch and leaves the bar as it is. The
    // first branch can therefore use order without a null check.
    const auto state = order ? order->orderStatus : std::string();
    if (state == "010") {
        btnBottom->setTitle("立即支付", UIControlState::Normal);
        labMoney->setText(order->buyMoney_column);
        labPayMoneyLeft->setText("支付金额：");
    } else if (state == "011" || state == "012" || state == "013" || state == "030" || state == "040") {
        btnBottom->setTitle("订单跟踪", UIControlState::Normal);
        // There is nothing to pay in these states, so caption and amount are both emptied; the
        // branch above sets the caption again.
        labMoney->setText("");
        labPayMoneyLeft->setText("");
    } else if (state == "020" || state == "050" || state == "060")
        btnBottom->removeFromSuperview();
}
