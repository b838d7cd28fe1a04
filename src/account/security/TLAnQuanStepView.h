#pragma once

#include "platform/ui/UIView.h"

#include <string>

class UILabel;

// The strip atop the two-step SMS screens: markers "1" and "2" joined by a line, a title under each, the current
// step in green. Always as wide as the screen and 68 points high.
class TLAnQuanStepView : public UIView {
    TULO_OBJECT(TLAnQuanStepView, UIView)
public:
    // Only the frame's origin counts.
    void initWithFrame(const CGRect& frame, const std::string& firstTitle, const std::string& secondTitle);
    // 1 or 2 recolour the strip; any other value is kept and changes nothing on screen.
    void setIndexStep(unsigned long step);
    unsigned long indexStep() const { return _indexStep; }

    std::string firstTitle;
    std::string secondTitle;
    Ref<UILabel> firstTip;
    Ref<UILabel> secondTip;
    Ref<UILabel> firstTitleLab;
    Ref<UILabel> secondTitleLab;

private:
    unsigned long _indexStep { 1 };
};
