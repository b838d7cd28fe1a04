#pragma once

#include "platform/ui/UIView.h"

class TLBButton;
class TLBLabel;
class TLMQHOrderDetailModel;

// The bottom bar of the QianHe order detail: the amount to pay and one button, "立即支付" or "订单跟踪" by the
// order's state; the screen adds the button's action and tells the two apart by its title. Main thread.
class TLCQHOrderDetailBottomView : public UIView {
    TULO_OBJECT(TLCQHOrderDetailBottomView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void addBtnWithModel(const Ref<TLMQHOrderDetailModel>& order);

    Ref<TLBButton> btnBottom;
    Ref<TLBLabel> labMoney;
    Ref<TLBLabel> labPayMoneyLeft;
};
