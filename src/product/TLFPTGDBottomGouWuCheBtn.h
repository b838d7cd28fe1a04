#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/TLBButton.h"

// The cart icon of the goods page's bottom bar with a red badge of the cart's goods count over its upper right.
// The button does not keep the count; main thread only.
class TLFPTGDBottomGouWuCheBtn : public TLBButton {
    TULO_OBJECT(TLFPTGDBottomGouWuCheBtn, TLBButton)
    TLB_BUTTON_FACTORIES(TLFPTGDBottomGouWuCheBtn)
public:
    // The cart image and the hidden badge.
    void initWithFrame(const CGRect& frame) override;
    void initWithFrame(const CGRect& frame, const TLBControlAction& action) override;
    // Keeps the badge at half the button's width, 3 points down, and its right edge inside the button.
    void setFrame(const CGRect& frame) override;

    // Below 1 hides the badge; up to 99 the number, from 100 "99+".
    void setIntIcon(long long count);
    // Moves a badge wider than half the button left until it ends at the button's right edge.
    void updateLabIconOriginX();

    Ref<TLBLabel> labIcon;

private:
    void setUpBadge();
};
