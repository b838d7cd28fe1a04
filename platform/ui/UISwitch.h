#pragma once

#include "platform/ui/UIControl.h"

// An on/off switch of the platform's fixed size (51 × 31 points, whatever frame it is given). A tap that
// ends inside it flips it and sends ValueChanged; setOn changes it silently.
class UISwitch : public UIControl {
    TULO_OBJECT(UISwitch, UIControl)
public:
    static constexpr CGFloat width = 51;
    static constexpr CGFloat height = 31;

    void initWithFrame(const CGRect& frame) override;
    void setFrame(const CGRect& frame) override;

    bool isOn() const { return _on; }
    // Sends no event. The change shows at once; `animated` only tells the look how to get there.
    void setOn(bool on, bool animated = false);

    Ref<UIColor> onTintColor;
    Ref<UIColor> thumbTintColor;

    CGSize sizeThatFits(CGSize size) const override;

protected:
    void endTrackingWithTouch(UITouch* touch, const UIEvent* event) override;

private:
    bool _on { false };
};
