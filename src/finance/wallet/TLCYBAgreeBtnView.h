#pragma once

#include "platform/ui/UIView.h"

class TLBButton;
class TLBLabel;
class UIControl;

// Told of the agreement block's taps: 0 the agreement link, 1 the agree button.
class TLDYBPayAgreeViewDelegate {
public:
    virtual ~TLDYBPayAgreeViewDelegate() = default;
    virtual void tldReButtonClick(unsigned long index) = 0;
};

// Under the card-holder form: the "I have read" check box with the quick-pay agreement link, the agree-and-pay
// button, enabled only while the form is filled and the box is ticked, and the privacy note. Main thread.
class TLCYBAgreeBtnView : public UIView {
    TULO_OBJECT(TLCYBAgreeBtnView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setIsFilled(bool filled);

    void btnSelectedProtocolClick(UIControl& sender);
    void btnProtocolClick(UIControl& sender);
    void btnAgreeClick(UIControl& sender);

    WeakRef<TLDYBPayAgreeViewDelegate> delegate;
    bool isFilled { false };
    Ref<TLBButton> btnSelectedProtocol;
    Ref<TLBButton> btnProtocol;
    Ref<TLBButton> btnAgree;
    Ref<TLBLabel> labInfo;

private:
    void updateAgree();
};
