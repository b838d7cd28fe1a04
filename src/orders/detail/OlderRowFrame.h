#pragma once

#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/NSObject.h"

#include <string>

class TLBButton;
class TLBLabel;
class UIControl;
class UIView;

// The frame of the older detail's plain rows: a white background over the row less its last 10 points, and
// below it the grey gap strip with a hair line along its top and its bottom; and the rows' modify control. Main
// thread.
class OlderRowFrame {
public:
    // Adds both views to the container, once.
    void install(UIView& container);
    // Sizes both for a row of that height (points); a height of 0 takes their size away.
    void layout(double rowHeight);

    // The modify control: the blue word "修改" at the top right and an invisible button over the corner, both
    // without size unless shown ("Y").
    void installModify(UIView& container, const TLBTargetAction<UIControl>& action);
    void layoutModify(const std::string& strShowXiuGaiBtn);

    Ref<UIView> background;
    Ref<UIView> strip;
    Ref<TLBLabel> modifyLabel;
    Ref<TLBButton> modifyButton;
};
