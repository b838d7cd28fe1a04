#pragma once

#include "platform/ui/UIImageView.h"

#include <functional>

class TLBButton;
class TLMMDJFCouponModel;

// A red-coupon tile: its value, "元红券", its description, a transparent button over it with a corner mark, and
// a white mask that disables the tile while it shows. The button's tag is the tile's index in the list.
class TLFMDJFCouponView : public UIImageView {
    TULO_OBJECT(TLFMDJFCouponView, UIImageView)
public:
    static constexpr double height = 77;

    void initWithModel(const Ref<TLMMDJFCouponModel>& model, const CGRect& frame);
    void xuanZeBtnClick(UIControl& sender);
    // Shows the pick: the button selected with the picked corner mark.
    void setPicked(bool picked);
    void setMasked(bool masked);

    std::function<void(TLBButton& button)> couponClick;
    Ref<TLMMDJFCouponModel> model;
    Ref<TLBButton> button;
    // Held rather than found by tag: the button's tag is the tile's index, which can be any small number.
    Ref<UIImageView> cornerMark;
    Ref<UIView> mask;
};
