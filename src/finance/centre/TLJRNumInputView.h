#pragma once

#include "platform/ui/UIView.h"

class TLPNumTextfieldDelegate;
class UIControl;

// The finance keypad: three columns of four keys ("1" to "9", "删除", "0", "完成"), tags 1000 to 1011, whose
// borders overlap by half a point. Each key goes to the delegate.
class TLJRNumInputView : public UIView {
    TULO_OBJECT(TLJRNumInputView, UIView)
public:
    static constexpr long long firstKeyTag = 1000;

    void initWithFrame(const CGRect& frame, const WeakRef<TLPNumTextfieldDelegate>& delegate);
    using UIView::initWithFrame;

    void createInputBtns();
    void btnNumClick(UIControl& sender);

    // Points: (the screen's width + 1) / 3 and (the keypad's height + 1) / 4.
    double fltBtnWidth { 0 };
    double fltBtnHeight { 0 };
    WeakRef<TLPNumTextfieldDelegate> delegate;
};
