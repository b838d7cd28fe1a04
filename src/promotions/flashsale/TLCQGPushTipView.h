#pragma once

#include "src/ui/controls/TLBView.h"

#include <functional>

class UIControl;

// The strip at the foot of the rush-buy goods page that invites a pull up to the graphic details.
class TLCQGPushTipView : public TLBView {
    TULO_OBJECT(TLCQGPushTipView, TLBView)
public:
    static Ref<TLCQGPushTipView> qgPushTipViewWithBlock(std::function<void()> block);
    void btnClick(UIControl& sender);

    // It must not hold the page strongly.
    std::function<void()> blockBtnClick2Push;
};
