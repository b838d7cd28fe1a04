#pragma once

#include "platform/ui/UIView.h"

class TLBLabel;
class TLFJRMineModel;

// The red header of the my-finance tab: total wealth over accumulated and expected income. Masked amounts read
// "* * * * *"; a missing, empty or space-only total reads "--" alone. Main thread.
class TLFJRMineHeaderView : public UIView {
    TULO_OBJECT(TLFJRMineHeaderView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Nothing renders every total as "--".
    void setHeadViewContent(const Ref<TLFJRMineModel>& model, bool showMoney);

    Ref<TLBLabel> labCaifu;
    Ref<TLBLabel> labCaifuJiner;
    Ref<TLBLabel> labShouyi;
    Ref<TLBLabel> labShouyiJiner;
    Ref<TLBLabel> labYuQiSY;
    Ref<TLBLabel> labYuQiSYMoney;
};
