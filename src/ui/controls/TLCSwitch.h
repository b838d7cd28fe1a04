#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIControl.h"
#include "platform/ui/UIGestureRecognizer.h"

// An on/off switch of three pictures that the user taps or flicks. ValueChanged follows every completed tap or
// flick animation (also one that ends where it began); setIsOn is silent and immediate, and an animation cut
// short by another sends nothing. Always 49 × 33. Main thread only.
class TLCSwitch : public UIControl, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLCSwitch, UIControl)
public:
    // Seconds of a tap's or flick's animation, and the delay of its thumb.
    static constexpr double switchDuration = 0.3;
    static constexpr double thumbDelay = 0.075;

    // Off, without an event; the frame's origin with the size 49 × 33.
    void initWithFrame(const CGRect& frame) override;
    void setFrame(const CGRect& frame) override;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on);
    // Animates to the state; when the animation finishes, the state is taken and ValueChanged sent.
    void animateWithDuration(double duration, bool switchState);

    void handleTap(UITapGestureRecognizer& tap);
    void handlePan(UIPanGestureRecognizer& pan);

    Ref<UIImageView> imgvOnBackground;
    Ref<UIImageView> imgvOffBackground;
    Ref<UIImageView> imgvThumb;

private:
    CGRect thumbFrameFor(bool on, double width) const;

    bool _isOn { false };
};
