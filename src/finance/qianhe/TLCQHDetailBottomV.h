#pragma once

#include "platform/ui/UIView.h"

class TLBButton;
class TLMQHDetail;

// The bottom bar of the QianHe detail with its deposit button, whose tap the screen answers. Hidden until it has a
// detail. Main thread.
class TLCQHDetailBottomV : public UIView {
    TULO_OBJECT(TLCQHDetailBottomV, UIView)
public:
    // The screen is kept weakly.
    void initWithFrame(const CGRect& frame, const Ref<NSObject>& vc);
    void setModQHDetail(const Ref<TLMQHDetail>& detail);

    Ref<TLMQHDetail> modQHDetail;
    Ref<TLBButton> btnQH;
    Ref<UIView> viewLine;

private:
    void depositTapped(UIControl& sender);

    WeakRef<NSObject> _vcSuper;
};
