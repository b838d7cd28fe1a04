#pragma once

#include "src/checkout/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

// One step of a presale's price ladder: how many bookings it needs (or how many there are, for the step in
// force) and its price, faded once passed and red while current.
class TLFPTGDYuShouStepView : public UIView {
    TULO_OBJECT(TLFPTGDYuShouStepView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // 1 passed, 2 current, 3 not yet reached; other values are kept without recolouring.
    void setEnumState(long long state);
    // 0 two stacked lines, 1 one horizontal line; other values are only kept.
    void setEnumStyle(long long style);
    // Reads the step's "personNum" and "prePrice" by name, so that any step model with those fields serves.
    void handleModel(const Ref<NSObject>& step, long long preSellNum);
    void updateHorLayout();

    long long enumState() const { return enumState_; }
    long long enumStyle() const { return enumStyle_; }

    Ref<TLBLabel> labPersonNum_;
    Ref<TLBLabel> labPrice_;

private:
    void applyVerticalLayout();

    long long enumStyle_ { 0 };
    long long enumState_ { 0 };
};
