#pragma once

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class CALayer;

// A number whose digits roll into place: each position is a clipped column that scrolls from "0" up through "9"
// to its own digit, the leftmost position rolling most, so the number settles from right to left. Positions are
// 18 points apart; the label grows with its text up to fltMaxW, where it ends in "...". Main thread.
class TLCScrollLabel : public UIView {
    TULO_OBJECT(TLCScrollLabel, UIView)
public:
    static constexpr double positionStep = 18;
    static constexpr double positionWidth = 17;
    static constexpr double positionHeight = 25;
    static constexpr double tileStep = 25.5;
    static constexpr const char* animationKey = "scrollLayerAnimation";

    void setFltMaxW(double width) { fltMaxW = width; }
    // Rebuilds the positions for the text and starts their rolls.
    void setStrNum(const std::string& text);

    std::vector<Ref<CALayer>> maryLayer;
    // Seconds a pass.
    double timeDuring { 0.15 };
    // Points.
    double fltMaxW { 0 };
    std::string strNum;

private:
    void fillDigitColumn(CALayer& column, char digit);
    void rollColumn(CALayer& column, size_t index, size_t count);
};
