#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// A countdown shown as three boxed two-digit fields separated by colons (HH:MM:SS), 65 × 15 points.
class TLCTimeLabel : public UIView {
    TULO_OBJECT(TLCTimeLabel, UIView)
public:
    // Builds the five labels and shows "00" in the three fields.
    void initWithFrame(const CGRect& frame) override;

    // Part i of the text split at ":" goes to field i; missing parts leave their field, further parts are
    // ignored.
    void setText(const std::string& text);

    Ref<UILabel> hourLabel;
    Ref<UILabel> minuteLabel;
    Ref<UILabel> secondLabel;
};
