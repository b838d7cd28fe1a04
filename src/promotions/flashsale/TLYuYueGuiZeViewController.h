#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

// The reservation-purchase rules "预约购买规则": the server's rules as a numbered list below the bar, laid out once
// when the screen loads. It does not scroll. Main thread.
class TLYuYueGuiZeViewController : public SBViewController {
    TULO_OBJECT(TLYuYueGuiZeViewController, SBViewController)
public:
    static constexpr double firstRuleY = 120; // Points.
    static constexpr double ruleWidth = 260;

    void viewDidLoad() override;
    void setRules(const std::vector<std::string>& rules);
    void btnClickBack(UIControl& sender);

    std::vector<std::string> guize;
};
