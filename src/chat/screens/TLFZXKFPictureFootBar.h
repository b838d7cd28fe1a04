#pragma once

#include "platform/ui/UIImageView.h"

#include <functional>

class TLBButton;
class UILabel;

// The foot bar of the picture picker's grid and preview: "发送" at the right with a green badge of the number of
// ticked pictures on its left edge, and in the grid "预览" at the left. With nothing ticked the badge hides and the
// buttons are disabled. 45 points high. Main thread.
class TLFZXKFPictureFootBar final : public UIImageView {
    TULO_OBJECT(TLFZXKFPictureFootBar, UIImageView)
public:
    static constexpr double barHeight = 45; // Points.

    // A bar along the bottom of a view `width` wide whose bottom is at `bottom`; the preview button only when its
    // action is given.
    void initWithWidth(double width, double bottom, std::function<void()> send, std::function<void()> preview);
    using UIImageView::initWithFrame;
    void setCount(long count);

    Ref<TLBButton> btnSend;
    Ref<TLBButton> btnBrose;
    Ref<UILabel> labNum;
};
