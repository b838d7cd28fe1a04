#pragma once

#include "platform/ui/UIView.h"

class TLBButton;
class TLBLabel;
class UIControl;

// What the pay-success buttons report: 0 my finance, 1 more products, 2 book again, 3 my bookings.
class TLD_JR_PaySuccess_Deleget {
public:
    virtual ~TLD_JR_PaySuccess_Deleget() = default;
    virtual void paySuccessBtnClickActionWith(long long action) = 0;
};

// The footer of the pay-success page: two buttons over the notice. A paid order offers "我的金融" and
// "更多理财产品" with the notice; a booking offers "继续预约" and "我的预约单" without it.
class TLCJRPaySuccessJumpBtnView : public UIView {
    TULO_OBJECT(TLCJRPaySuccessJumpBtnView, UIView)
public:
    static constexpr const char* defaultNotice = "温馨提示：到期后系统会自动将您的本金和利息转到您的银行卡";

    void initWithFrame(const CGRect& frame) override;
    // 0 to 3 a paid order of a family, 4 a booking.
    void setEnum_JRType(long long type);
    void btnMyJRClicked(UIControl& sender);
    void btnMoreClicked(UIControl& sender);

    long long enum_JRType { 0 };
    Ref<TLBLabel> labPrompt;
    Ref<TLBButton> btnMyJR;
    Ref<TLBButton> btnMore;
    WeakRef<TLD_JR_PaySuccess_Deleget> deleget;

private:
    void report(long long action);
};
