#pragma once

#include "src/shell/Forward.h"

#include "platform/ui/UIButton.h"

// The button of one title-and-image bar item: the normal image, the highlighted image while highlighted or
// selected; with a title, the image at the top centre and the title below it, grey, white when selected or
// highlighted.
class TPTabBarItemBtn : public UIButton {
    TULO_OBJECT(TPTabBarItemBtn, UIButton)
public:
    void initWithFrame(const CGRect& frame, const TPTabBarItem& item);
};
