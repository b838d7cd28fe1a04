/*
 * Turns finger events and one timer into the states of a press. touchesBegan records where fingers
 * land and starts the timer once the required number is down; pressDurationDidPass then begins the
 * press if nothing has failed it. The touch handlers and reset() stop the timer through
 * stopTimer(), and isInProgress() separates a press that has begun from one still waiting.
 */
#include "platform/ui/UILongPressGestureRecognizer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UILongPressGestureRecognizer)

UILongPressGestureRecognizer::~UILongPressGestureRecognizer() { stopTimer(); }

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    for (auto& touch : touches)
        _startLocations.emplace_back(touch.get(), touch->locationInWindow());
    if (isInProgress())
        return;
    // The timer may still be running here; pressDurationDidPass checks for Possible, so a firing
    // after the failure changes nothing.
    if (numberOfTouches() > numberOfTouchesRequired) {
        setState(UIGestureRecognizerState::Failed);
        return;
    }
    if (numberOfTouches() < numberOfTouchesRequired)
        return;
    stopTimer();
    auto weakSelf = this->weakSelf<UILongPressGestureRecognizer>();
    // The block holds the recognizer weakly, so a waiting timer doesn't keep it alive.
    _timer = NSTimer::timerWithTimeInterval(minimumPressDuration, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pressDurationDidPass();
    });
    // Common modes: a press inside a scroll view that is tracking still counts.
    NSRunLoop::mainRunLoop().addTimer(_timer, RunLoopMode::Common);
}

void UILongPressGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    if (isInProgress()) {
        setState(UIGestureRecognizerState::Changed);
        return;
    }
    for (auto& touch : touches) {
        auto start = std::find_if(_startLocations.begin(), _startLocations.end(),
            [&](const auto& entry) { return entry.first == touch.get(); });
        if (start == _startLocations.end())
            continue;
        auto location = touch->locationInWindow();
        // Measures the straight distance from the landing point, not the path travelled. With the
        // default 10, a shift of (6, 8) is exactly 10 and still passes; (8, 7) is about 10.6 and
        // fails.
        if (std::hypot(location.x - start->second.x, location.y - start->second.y) > allowableMovement) {
            stopTimer();
            setState(UIGestureRecognizerState::Failed);
            return;
        }
    }
}

void UILongPressGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    stopTimer();
    if (isInProgress()) {
        // Extra fingers may join a press that has begun. With one finger required and two down,
        // lifting one leaves 1, so the press goes on; lifting the other leaves 0 and ends it.
        if (numberOfTouches() < numberOfTouchesRequired)
            setState(UIGestureRecognizerState::Ended);
        return;
    }
    setState(UIGestureRecognizerState::Failed);
}

void UILongPressGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent*)
{
    stopTimer();
    setState(isInProgress() ? UIGestureRecognizerState::Cancelled : UIGestureRecognizerState::Failed);
}

void UILongPressGestureRecognizer::reset()
{
    stopTimer();
    _startLocations.clear();
}

void UILongPressGestureRecognizer::pressDurationDidPass()
{
    // The timer doesn't repeat and has done its work, so the reference is dropped without
    // invalidating it.
    _timer = nullptr;
    if (state() == UIGestureRecognizerState::Possible && numberOfTouches() == numberOfTouchesRequired)
        setState(UIGestureRecognizerState::Began);
}

void UILongPressGestureRecognizer::stopTimer()
{
    // The member is emptied before the timer is invalidated, so calling this again, or with no
    // timer, does nothing.
    if (auto timer = std::exchange(_timer, nullptr))
        timer->invalidate();
}

bool UILongPressGestureRecognizer::isInProgress() const
{
    return state() == UIGestureRecognizerState::Began || state() == UIGestureRecognizerState::Changed;
}
