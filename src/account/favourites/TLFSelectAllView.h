#pragma once

#include "src/ui/controls/TLBImageView.h"

#include <functional>
#include <optional>
#include <vector>

class SBModel;
class TLBButton;
class TLBLabel;
class UIControl;

// The bottom bar of the favourites screen's edit mode: how many entries are ticked and the "取消收藏" button,
// enabled while at least one is. It places itself over the bottom 46 points of the screen. Main thread.
class TLFSelectAllView : public TLBImageView {
    TULO_OBJECT(TLFSelectAllView, TLBImageView)
public:
    static constexpr double barHeight = 46;

    using TLBImageView::initWithFrame;
    // Whatever the frame, the bar takes the bottom of the screen.
    void initWithFrame(const CGRect& frame) override;
    // Stores the count; enables the button for a count above 0; shows "已选N件" with the digits in red, or no
    // text when `show` is false.
    void selectNum(long count, bool show);
    // The current tab's list (goods or shop models); a missing list is ignored. A new list takes the select-all
    // state over while it is on.
    void setMaryData(const std::optional<std::vector<Ref<SBModel>>>& data);
    // With a list: flips the select-all state when `toggle` is set and ticks every entry to it. Always tells
    // btnClickedSelectAll and asks for layout.
    void updateDataOfSelect(bool toggle);
    void btnClickDelete(UIControl& sender);

    std::optional<std::vector<Ref<SBModel>>> maryData;
    long integreNum { 0 };
    bool isSelectedAll { false };
    Ref<TLBLabel> labSelectNum;
    Ref<TLBButton> btnDelete;
    std::function<void()> blockDelete;
    std::function<void(bool isSelectedAll)> btnClickedSelectAll;
};
