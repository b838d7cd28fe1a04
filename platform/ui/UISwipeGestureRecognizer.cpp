/*
 * Remembers where the fingers start and measures each later position against that point. A move
 * judges the travel only while the required number of fingers is down; the lift judges it a last
 * time and fails the gesture if it is still undecided.
 */
#include "platform/ui/UISwipeGestureRecognizer.h"

#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UISwipeGestureRecognizer)

void UISwipeGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent*)
{
    _start = locationInView(nullptr);
    if (numberOfTouches() > numberOfTouchesRequired)
        setState(UIGestureRecognizerState::Failed);
}

void UISwipeGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent*)
{
    if (numberOfTouches() == numberOfTouchesRequired)
        judgeTravel();
}

void UISwipeGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    if (!judgeTravel())
        setState(UIGestureRecognizerState::Failed);
}

void UISwipeGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent*)
{
    setState(UIGestureRecognizerState::Failed);
}

bool UISwipeGestureRecognizer::judgeTravel()
{
    auto location = locationInView(nullptr);
    auto dx = location.x - _start.x;
    auto dy = location.y - _start.y;
    struct Way {
        UISwipeGestureRecognizerDirection direction;
        double along;
        double across;
    };
    const Way ways[] = {
        { UISwipeGestureRecognizerDirectionRight, dx, dy },
        { UISwipeGestureRecognizerDirectionLeft, -dx, dy },
        { UISwipeGestureRecognizerDirectionUp, -dy, dx },
        { UISwipeGestureRecognizerDirectionDown, dy, dx },
    };
    for (auto& way : ways) {
        // With 50 as the minimum, dx = 60 and dy = 20 is a swipe to the right, as 20 is at most
        // 30. With dy = 40 it is none, and the travel of 60 then fails the gesture below.
        if ((direction & way.direction) && way.along >= minimumDistance && std::fabs(way.across) <= way.along / 2) {
            setState(UIGestureRecognizerState::Recognized);
            return true;
        }
    }
    if (std::max(std::fabs(dx), std::fabs(dy)) >= minimumDistance) {
        setState(UIGestureRecognizerState::Failed);
        return true;
    }
    // Too short to tell: the caller waits for more travel or, at the lift, fails the gesture.
    return false;
}
