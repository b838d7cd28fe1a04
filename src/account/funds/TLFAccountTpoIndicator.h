#pragma once

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class UILabel;

// The withdrawal's progress strip: one column per stage with its title, a line and a numbered circle; the stage
// shown and those before it are green.
class TLFAccountTpoIndicator : public UIView {
    TULO_OBJECT(TLFAccountTpoIndicator, UIView)
public:
    static constexpr double height = 68;

    // Takes the frame's origin only: the strip is as wide as the screen and 68 points high.
    void initWithFrame(const CGRect& frame, const std::vector<std::string>& titles);
    void addAllSubView(const std::vector<std::string>& titles);
    // From 1.
    void setIntStep(long step);
    long intStep() const { return _intStep; }

    std::vector<std::string> aryTittle;
    std::vector<Ref<UILabel>> titleLabels;
    std::vector<Ref<UIView>> lines;
    std::vector<Ref<UILabel>> circles;

private:
    long _intStep { 1 };
};
