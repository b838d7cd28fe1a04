#pragma once

#include "platform/ui/UIView.h"

class TLBButton;
class TLBLabel;

// The bottom bar of the QianHe fill order: the amount payable and the submit button, whose target and state the
// screen sets. Main thread.
class TLCQianHeFillOrderSubmitView : public UIView {
    TULO_OBJECT(TLCQianHeFillOrderSubmitView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    Ref<TLBLabel> labPayMoneyRight;
    Ref<TLBButton> btnSubmit;
};
