/*
 * Turns the fingers' down, move and lift events into a count of completed taps. Each tap records
 * where its fingers landed and the most fingers down at once, and the lift of the last finger
 * judges it. Between taps of a series a one-shot timer runs, which fails the recognizer unless the
 * next finger stops it.
 */
#include "platform/ui/UITapGestureRecognizer.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UITapGestureRecognizer)

UITapGestureRecognizer::~UITapGestureRecognizer() { stopWaitingForNextTap(); }

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    stopWaitingForNextTap();
    for (auto& touch : touches)
        _startLocations.emplace_back(touch.get(), touch->locationInWindow());
    // Keeps the peak because fingers may land and lift one by one: two landing in separate events
    // give 1, then 2, and at the last lift none are left to count.
    _touchesInTap = std::max(_touchesInTap, numberOfTouches());
    if (numberOfTouches() > numberOfTouchesRequired)
        setState(UIGestureRecognizerState::Failed);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    for (auto& touch : touches) {
        auto start = std::find_if(_startLocations.begin(), _startLocations.end(),
            [&](const auto& entry) { return entry.first == touch.get(); });
        if (start == _startLocations.end())
            continue;
        auto location = touch->locationInWindow();
        // A straight-line distance: 6 across and 8 down is exactly 10 and still passes, 8 and 8 is
        // about 11.3 and fails.
        if (std::hypot(location.x - start->second.x, location.y - start->second.y) > allowableMovement) {
            setState(UIGestureRecognizerState::Failed);
            return;
        }
    }
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    if (numberOfTouches() > 0)
        return;
    _startLocations.clear();
    auto touchesInTap = std::exchange(_touchesInTap, 0);
    if (touchesInTap != numberOfTouchesRequired) {
        setState(UIGestureRecognizerState::Failed);
        return;
    }
    if (++_tapsSeen >= numberOfTapsRequired) {
        setState(UIGestureRecognizerState::Recognized);
        return;
    }
    // The timer's block holds the recognizer weakly, so a pending wait does not keep it alive.
    auto weakSelf = this->weakSelf<UITapGestureRecognizer>();
    _nextTapTimer = NSTimer::timerWithTimeInterval(maximumTapInterval, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setState(UIGestureRecognizerState::Failed);
    });
    NSRunLoop::mainRunLoop().addTimer(_nextTapTimer, RunLoopMode::Common);
}

void UITapGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent*)
{
    setState(UIGestureRecognizerState::Failed);
}

void UITapGestureRecognizer::reset()
{
    stopWaitingForNextTap();
    _tapsSeen = 0;
    _touchesInTap = 0;
    _startLocations.clear();
}

void UITapGestureRecognizer::stopWaitingForNextTap()
{
    if (auto timer = std::exchange(_nextTapTimer, nullptr))
        timer->invalidate();
}
