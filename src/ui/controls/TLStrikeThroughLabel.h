#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UILabel.h"

// A label that can draw a one-point line through the middle of its text (a list price beside a discount price).
class TLStrikeThroughLabel : public UILabel {
    TULO_OBJECT(TLStrikeThroughLabel, UILabel)
public:
    // Each stores the value and draws again.
    void setStrikeThroughEnabled(bool enabled);
    // Components 0 to 1; black by default.
    void setstrikeLineColor(double red, double green, double blue);
    bool strikeThroughEnabled() const { return _strikeThroughEnabled; }

    // The text, then the line over its one-line width: at the right for right-aligned text, in the middle for
    // centred text, else at the left; at half the rect's height.
    void drawTextInRect(const CGRect& rect) override;

    double red_ { 0 };
    double green_ { 0 };
    double blue_ { 0 };

private:
    void redraw();

    bool _strikeThroughEnabled { false };
};
