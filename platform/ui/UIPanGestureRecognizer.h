#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <limits>

// Recognises a drag: it begins once the centre of the fingers has moved minimumDistance points from where it
// came down, changes with every move, and ends when the fingers lift (it fails if they lift first).
// Translation and velocity follow the centre of the fingers down; a finger that comes down or lifts during the
// drag does not make the translation jump.
class UIPanGestureRecognizer : public UIGestureRecognizer {
    TULO_OBJECT(UIPanGestureRecognizer, UIGestureRecognizer)
public:
    unsigned long minimumNumberOfTouches { 1 };
    unsigned long maximumNumberOfTouches { std::numeric_limits<unsigned long>::max() };
    // Points the fingers move before the pan begins.
    double minimumDistance { 10 };
    // Seconds without movement after which fingers count as resting: a drag released then has no velocity.
    static constexpr double restInterval = 0.05;

    // How far the fingers have moved since they came down (or since setTranslation), in the view's
    // coordinates (the window's for nullptr).
    CGPoint translationInView(const Ref<UIView>& view) const;
    // Makes translationInView(view) answer `translation` now; later moves add to it.
    void setTranslation(CGPoint translation, const Ref<UIView>& view);
    // Points per second in the view's coordinates, between the last two positions whose touches were timed
    // apart on the platform clock (UITouch timestamps); zero until the fingers have moved over some time, and
    // zero again once they have rested (a move or lift in place) longer than restInterval.
    CGPoint velocityInView(const Ref<UIView>& view) const;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    void reset() override;

private:
    void fingersChanged(CGPoint centreBefore);
    void sample(const UITouchSet& touches);
    bool isInProgress() const;

    bool _hasStarted { false };
    // Window coordinates: where the translation counts from, and the centre and time of the last timed sample.
    CGPoint _origin;
    CGPoint _sampleLocation;
    double _sampleTime { 0 };
    // When the fingers last changed place.
    double _movementTime { 0 };
    // Points per second in window coordinates.
    CGPoint _velocity;
};
