#pragma once

#include "src/shell/TPFootBar.h"

#include <vector>

// The title-and-image variant of the bottom bar (no bar type of the manager makes it): one equal-width button
// per item, tags from 100, a grey hairline along the top and, on request, a red indicator line under the
// selected button. Main thread only.
class TPTooBar : public TPFootBar {
    TULO_OBJECT(TPTooBar, TPFootBar)
public:
    // Frame (0, screen height − 59, screen width, 59).
    void init();
    // With titles, as many items as the title list and both image lists have in common; without, as many as
    // the two image lists have.
    void drawNecessaryView() override;
    // The indicator line, when there is one, moves under the tapped button.
    void buttonClickAction(UIControl& sender) override;

    bool isHasFootLine { false };
    // The hairline along the top.
    Ref<UIView> viewLine;
    std::vector<Ref<TPTabBarItemBtn>> buttons;

private:
    Ref<UIView> _indicatorLine;
};
