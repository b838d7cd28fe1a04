#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIControl.h"

#include <vector>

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
    // Marks the tapped button chosen among its bar's buttons (red title; a repeated tap flips the direction)
    // and the others not (grey title, direction back to up).
    static void chooseInGroup(const std::vector<Ref<TLGoodListSortBtn>>& group, const TLGoodListSortBtn& tapped);

    Ref<UILabel> titleLabel;
    Ref<UIImageView> upDownImage;
    bool isUp { true };
};
