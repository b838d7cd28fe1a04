#pragma once

#include "src/ui/controls/TLBImageView.h"

#include <functional>
#include <string>

class TLBButton;
class UILabel;

// The bar under the send-gift fill order: the amount payable and "去结算". Main thread.
class TLCSLWBottomView : public TLBImageView {
    TULO_OBJECT(TLCSLWBottomView, TLBImageView)
public:
    static Ref<TLCSLWBottomView> slwBottomViewWithFrame(const CGRect& frame);
    void initWithFrame(const CGRect& frame) override;
    void configWithFrame(const CGRect& frame);
    // Shows "￥" and the text, the description just left of it, both 12 points left of the button.
    void setStrAmount(const std::string& amount);
    void btnJieSuanClick(UIControl&);

    std::function<void()> blockJieSuan;
    std::string strAmount;
    WeakRef<TLBButton> btnJieSuan;
    WeakRef<UILabel> labAmountDesc;
    WeakRef<UILabel> labAmount;
};
