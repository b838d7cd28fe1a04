#pragma once

#include "platform/ui/UIView.h"

// A bar whose background is the platform's blur. Views that want the blur without a bar borrow a toolbar's
// layer. The bar draws its frosted background, tinted by its bar tint colour; no blur is computed.
class UIToolbar : public UIView {
    TULO_OBJECT(UIToolbar, UIView)
public:
    // Tints the blur; nullptr leaves the platform's own.
    Ref<UIColor> barTintColor;
    // The blur shows through the bar only while it is translucent, as it is by default.
    bool translucent { true };
};
