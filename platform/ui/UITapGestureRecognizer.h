#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <utility>
#include <vector>

// Recognises taps: the required number of fingers down and up without moving, as many times as required in a
// row. It fails when more fingers come down, when one moves too far, or when the next tap of a series is too
// late.
class UITapGestureRecognizer : public UIGestureRecognizer {
    TULO_OBJECT(UITapGestureRecognizer, UIGestureRecognizer)
public:
    ~UITapGestureRecognizer() override;

    unsigned long numberOfTapsRequired { 1 };
    unsigned long numberOfTouchesRequired { 1 };

    // Points a finger may move from where it came down.
    static constexpr double allowableMovement = 10;
    // Seconds on the platform clock that the next tap of a series may come after a lift.
    static constexpr double maximumTapInterval = 0.35;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    void reset() override;

private:
    void stopWaitingForNextTap();

    unsigned long _tapsSeen { 0 };
    unsigned long _touchesInTap { 0 };
    // Where each finger of the current tap came down, in window coordinates.
    std::vector<std::pair<const UITouch*, CGPoint>> _startLocations;
    Ref<NSTimer> _nextTapTimer;
};
