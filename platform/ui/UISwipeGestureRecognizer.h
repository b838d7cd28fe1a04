#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIGestureRecognizer.h"

// Bit masks, combined with |.
enum UISwipeGestureRecognizerDirection : unsigned {
    UISwipeGestureRecognizerDirectionRight = 1 << 0,
    UISwipeGestureRecognizerDirectionLeft = 1 << 1,
    UISwipeGestureRecognizerDirectionUp = 1 << 2,
    UISwipeGestureRecognizerDirectionDown = 1 << 3,
};
constexpr UISwipeGestureRecognizerDirection operator|(
    UISwipeGestureRecognizerDirection a, UISwipeGestureRecognizerDirection b)
{
    return static_cast<UISwipeGestureRecognizerDirection>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Recognises a swipe: the required fingers travel minimumDistance points in one of the allowed directions,
// straying across it by at most half as much. Travel that far in another direction, or a lift before it,
// fails it. Speed is not judged.
class UISwipeGestureRecognizer : public UIGestureRecognizer {
    TULO_OBJECT(UISwipeGestureRecognizer, UIGestureRecognizer)
public:
    UISwipeGestureRecognizerDirection direction { UISwipeGestureRecognizerDirectionRight };
    unsigned long numberOfTouchesRequired { 1 };

    // Points.
    static constexpr double minimumDistance = 50;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    // Recognises or fails once the travel is long enough; answers whether it decided.
    bool judgeTravel();

    // Window coordinates of the centre of the fingers when the last of them came down.
    CGPoint _start;
};
