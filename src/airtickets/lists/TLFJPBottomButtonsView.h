#pragma once

#include "platform/ui/UIView.h"

class UIButton;
class UIControl;
class UILabel;

// Hears the flight list's bottom bar. Held weakly.
class BottomButtonsDelegate {
public:
    virtual ~BottomButtonsDelegate() = default;
    virtual void shaiXuanButtonClick() = 0;
    virtual void timeButtonClick(unsigned long listtype) = 0;
    virtual void priceButtonClick(unsigned long listtype) = 0;
};

// The flight list's bar: filter, time order and price order. `listtype`: 0 price low to high (at creation), 1 price
// high to low, 2 time early to late, 3 time late to early.
class TLFJPBottomButtonsView : public UIView {
    TULO_OBJECT(TLFJPBottomButtonsView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void shaixuanClick(UIControl& sender);
    void timeClick(UIControl& sender);
    void jiageClick(UIControl& sender);

    Ref<UIButton> shaixuanButton;
    Ref<UIButton> timeButton;
    Ref<UIButton> jiageButton;
    Ref<UILabel> shaixuanLab;
    Ref<UILabel> timeLab;
    Ref<UILabel> jiageLab;
    WeakRef<BottomButtonsDelegate> delegate;
    unsigned long listtype { 0 };

private:
    void selectOnly(const Ref<UIButton>& chosen);
};
