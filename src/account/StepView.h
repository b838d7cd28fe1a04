#pragma once

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class UIImageView;

// The step strip of the password recovery: one plain button per step, the current one selected, over the
// background picture of that step. The buttons only display.
class StepView : public UIView {
    TULO_OBJECT(StepView, UIView)
public:
    static constexpr long firstButtonTag = 2100;

    void initWithFrame(const CGRect& frame) override;
    // Builds one button per step for a count of 1 to 5; other counts add nothing.
    void setAllSteps(long count);
    void setCurrentStep(long index);

    Ref<UIImageView> backImgView;
    std::vector<std::string> backImgArray;
    std::vector<std::string> stepTitleArray;
    long allSteps { 0 };
    long currentStep { -1 };
};
