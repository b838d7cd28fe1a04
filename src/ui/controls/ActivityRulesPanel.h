#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <string>

class UIButton;
class UIControl;
class UILabel;
class UIView;

// The activity rules panel the activity pages put above their content: the orange title and the rules text on a
// beige band. Rules up to 30 points high show whole; up to 72 the panel folds them to two lines behind an expand
// and a collapse button; longer ones belong behind the page's "活动规则" button instead. Main thread.
struct ActivityRulesPanel {
    enum class Layout { Whole, Folded, Button };
    // Points.
    static constexpr double foldedHeight = 80;
    static constexpr double foldedRulesHeight = 30;

    // The rules' size in the 12-point system font, wrapped by characters within the screen width less 65 and 1000
    // points of height.
    static CGSize rulesSize(const std::string& rules, double screenWidth);
    static Layout layoutForHeight(double rulesHeight);
    // A panel for the Whole and Folded layouts, at (0, 0) and the screen's width; folded ones start folded, their
    // buttons sending the actions.
    static ActivityRulesPanel make(const std::string& title, const std::string& rules, double screenWidth,
        const TLBControlAction& expand, const TLBControlAction& collapse);
    // Unfolds or folds the panel (a Folded one) and answers its new height.
    double setExpanded(bool expanded, double screenWidth);
    double height() const;

    Ref<UIView> view;
    Ref<UILabel> title;
    Ref<UILabel> rules;
    Ref<UIButton> expandButton; // Folded panels only.
    Ref<UIButton> collapseButton;
    double rulesHeight { 0 };
};
