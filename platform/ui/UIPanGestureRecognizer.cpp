/*
 * Follows the centre of the fingers and derives a translation and a velocity from it. _origin is
 * the point the translation is measured from, and the last sample and its time feed the velocity;
 * these points are kept in window coordinates and converted when asked for. Moves go through
 * sample(), while fingers joining or leaving go through fingersChanged(), so a jump of the centre
 * doesn't count as movement.
 */
#include "platform/ui/UIPanGestureRecognizer.h"

#include "platform/core/Registration.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UIPanGestureRecognizer)

namespace {

CGPoint toView(CGPoint windowPoint, const Ref<UIView>& view)
{
    return view ? view->convertPointFromView(windowPoint, nullptr) : windowPoint;
}

double latestTimestamp(const UITouchSet& touches)
{
    // An empty set gives 0, which sample() then treats as no time passed.
    double latest = 0;
    for (auto& touch : touches)
        latest = std::max(latest, touch->timestamp());
    return latest;
}

}

CGPoint UIPanGestureRecognizer::translationInView(const Ref<UIView>& view) const
{
    auto current = toView(locationInView(nullptr), view);
    auto origin = toView(_origin, view);
    return CGPointMake(current.x - origin.x, current.y - origin.y);
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const Ref<UIView>& view)
{
    auto current = toView(locationInView(nullptr), view);
    // Moves the origin rather than storing a translation. With the centre at x 50, setting 20 puts
    // the origin at 30, and a move to 55 then reads 25. Setting zero starts counting from the
    // current centre.
    auto originInView = CGPointMake(current.x - translation.x, current.y - translation.y);
    _origin = view ? view->convertPointToView(originInView, nullptr) : originInView;
}

CGPoint UIPanGestureRecognizer::velocityInView(const Ref<UIView>& view) const
{
    // A velocity is a difference of points: convert both ends of one second's travel.
    auto start = toView(CGPointZero, view);
    auto end = toView(_velocity, view);
    return CGPointMake(end.x - start.x, end.y - start.y);
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // numberOfTouches() already includes the new fingers, so subtracting them tells whether any
    // was down before. If none was, measuring starts afresh; otherwise the count below is above
    // zero and the division holds.
    auto downBefore = numberOfTouches() - touches.size();
    if (!_hasStarted || downBefore == 0) {
        _hasStarted = true;
        _origin = locationInView(nullptr);
        _sampleLocation = _origin;
        _sampleTime = latestTimestamp(touches);
        _movementTime = _sampleTime;
        _velocity = CGPointZero;
    } else {
        // The centre before this finger came down, taken from the fingers that were already down.
        CGPoint before;
        double count = 0;
        for (auto& touch : touchesDown()) {
            if (std::find(touches.begin(), touches.end(), touch) != touches.end())
                continue;
            before.x += touch->locationInWindow().x;
            before.y += touch->locationInWindow().y;
            ++count;
        }
        fingersChanged(CGPointMake(before.x / count, before.y / count));
    }
    // Too many fingers fail the gesture only before it begins; a pan under way continues with
    // them.
    if (state() == UIGestureRecognizerState::Possible && numberOfTouches() > maximumNumberOfTouches)
        setState(UIGestureRecognizerState::Failed);
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    // Sampled before the state changes, so handlers of the change read a velocity that includes
    // this move.
    sample(touches);
    if (isInProgress()) {
        setState(UIGestureRecognizerState::Changed);
        return;
    }
    auto count = numberOfTouches();
    // The gesture stays Possible, so a missing finger can still join.
    if (count < minimumNumberOfTouches || count > maximumNumberOfTouches)
        return;
    auto translation = translationInView(nullptr);
    // The origin isn't moved on beginning, so the first translation reported includes the distance
    // that started the pan.
    if (std::hypot(translation.x, translation.y) >= minimumDistance)
        setState(UIGestureRecognizerState::Began);
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent*)
{
    if (numberOfTouches() > 0) {
        // The lifted fingers no longer count in the centre.
        CGPoint before;
        double count = 0;
        for (auto& touch : touches) {
            before.x += touch->locationInWindow().x;
            before.y += touch->locationInWindow().y;
            ++count;
        }
        for (auto& touch : touchesDown()) {
            before.x += touch->locationInWindow().x;
            before.y += touch->locationInWindow().y;
            ++count;
        }
        // The old centre covers lifted and remaining fingers alike; fingersChanged compares it
        // with the centre of those that remain.
        fingersChanged(CGPointMake(before.x / count, before.y / count));
        // A pan that hasn't begun keeps waiting while a finger is down, and one under way goes on
        // with enough fingers. Falling below the minimum ends it.
        if (!isInProgress() || numberOfTouches() >= minimumNumberOfTouches)
            return;
    } else {
        // A last sample at the lift lets a finger that has rested longer than restInterval end
        // with zero velocity.
        sample(touches);
    }
    setState(isInProgress() ? UIGestureRecognizerState::Ended : UIGestureRecognizerState::Failed);
}

void UIPanGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent*)
{
    setState(isInProgress() ? UIGestureRecognizerState::Cancelled : UIGestureRecognizerState::Failed);
}

void UIPanGestureRecognizer::reset()
{
    _hasStarted = false;
    _origin = CGPointZero;
    _sampleLocation = CGPointZero;
    _sampleTime = 0;
    _movementTime = 0;
    _velocity = CGPointZero;
}

void UIPanGestureRecognizer::fingersChanged(CGPoint centreBefore)
{
    auto centreNow = locationInView(nullptr);
    auto shift = CGPointMake(centreNow.x - centreBefore.x, centreNow.y - centreBefore.y);
    // Shifting origin and sample by the same amount keeps translation and velocity steady. With
    // the origin at x 0 and a finger at 10, a second finger at 30 moves the centre to 20; the
    // origin becomes 10 and the translation is still 10.
    _origin = CGPointMake(_origin.x + shift.x, _origin.y + shift.y);
    _sampleLocation = CGPointMake(_sampleLocation.x + shift.x, _sampleLocation.y + shift.y);
}

void UIPanGestureRecognizer::sample(const UITouchSet& touches)
{
    auto location = locationInView(nullptr);
    auto time = latestTimestamp(touches);
    auto elapsed = time - _sampleTime;
    // Avoids dividing by zero for events with the same timestamp. The sample stays as it was, so
    // the movement counts in the next one that has a later time.
    if (elapsed <= 0)
        return;
    // A move of 20 points in 0.1 seconds gives 200 points a second.
    if (location != _sampleLocation) {
        _velocity = CGPointMake((location.x - _sampleLocation.x) / elapsed, (location.y - _sampleLocation.y) / elapsed);
        _movementTime = time;
    } else if (time - _movementTime > restInterval) {
        _velocity = CGPointZero;
    }
    _sampleLocation = location;
    _sampleTime = time;
}

bool UIPanGestureRecognizer::isInProgress() const
{
    return state() == UIGestureRecognizerState::Began || state() == UIGestureRecognizerState::Changed;
}
