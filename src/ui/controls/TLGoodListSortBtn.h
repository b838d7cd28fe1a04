#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIControl.h"

class UIImageView;
class UILabel;

// One button of a goods sort bar: a title and a small arrow that shows the sort direction.
class TLGoodListSortBtn : public UIControl {
    TULO_OBJECT(TLGoodListSortBtn, UIControl)
public:
    // The title over a quarter of the screen, 45 high, and the hidden arrow.
    void initWithFrame(const CGRect& frame) override;

    void setIsUp(bool up);
    void setSelected(bool selected) override;
    // "arrow_red_up" or "arrow_red_down" while selected, "04" or "02" otherwise.
    void updateUpDownImage();

    Ref<UILabel> titleLabel;
    Ref<UIImageView> upDownImage;
    bool isUp { true };
};
