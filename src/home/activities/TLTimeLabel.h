#pragma once

#include "platform/ui/UIView.h"

#include <string>

class UILabel;

// A countdown shown as three boxed two-digit numbers with colons between them, 90 × 22 points.
class TLTimeLabel : public UIView {
    TULO_OBJECT(TLTimeLabel, UIView)
public:
    // Builds the boxes; the frame becomes (0, 0, 90, 22) whatever was given, and the owner moves it.
    void initWithFrame(const CGRect& frame) override;
    // "HH:MM:SS": each part goes to its box; a box without a part keeps its text.
    void setText(const std::string& text);

    Ref<UILabel> hourLabel;
    Ref<UILabel> minuteLabel;
    Ref<UILabel> secondLabel;
};
