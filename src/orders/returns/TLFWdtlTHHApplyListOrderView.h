#pragma once

#include "src/ui/controls/TLBView.h"

class TLBLabel;
class TLMWdtlTHHApplyOrder;

// The head of an order in the after-sales list: its number and time over a hairline.
class TLFWdtlTHHApplyListOrderView : public TLBView {
    TULO_OBJECT(TLFWdtlTHHApplyListOrderView, TLBView)
public:
    static constexpr double height = 58;

    void initWithFrame(const CGRect& frame) override;
    void setModelOrder(const Ref<TLMWdtlTHHApplyOrder>& model);

    Ref<TLMWdtlTHHApplyOrder> modelOrder;
    Ref<TLBLabel> labOrderID;
    Ref<TLBLabel> labOrderTime;
};
