#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <utility>
#include <vector>

// Recognises a press: the required fingers held down for minimumPressDuration seconds on the platform clock
// without moving more than allowableMovement points. It begins when the time is up, changes as the fingers
// move, and ends when they lift; lifting or moving too far before that fails it.
class UILongPressGestureRecognizer : public UIGestureRecognizer {
    TULO_OBJECT(UILongPressGestureRecognizer, UIGestureRecognizer)
public:
    ~UILongPressGestureRecognizer() override;

    // Seconds.
    double minimumPressDuration { 0.5 };
    // Points.
    double allowableMovement { 10 };
    unsigned long numberOfTouchesRequired { 1 };

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    void reset() override;

private:
    void pressDurationDidPass();
    void stopTimer();
    bool isInProgress() const;

    // Where each finger came down, in window coordinates.
    std::vector<std::pair<const UITouch*, CGPoint>> _startLocations;
    Ref<NSTimer> _timer;
};
