#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <cstdint>

// The small dark badge "current/total" that goods lists show near the bottom of the screen while the user
// scrolls through result pages. Created hidden; owners show it while the list scrolls. Main thread only.
class TLPageIndicatorView : public UIView {
    TULO_OBJECT(TLPageIndicatorView, UIView)
public:
    // Only the frame's origin counts: the badge is 51.2 × 22.4 and starts at alpha 0 reading "0/0".
    void initWithFrame(const CGRect& frame) override;
    // Shows "current/total" and centres the badge 35 points above the bottom of the screen; the same text again
    // changes nothing.
    void changeCurNum(std::int32_t current, std::int32_t total);
    // Fades in or out over 0.25 seconds.
    void show(bool visible);

    Ref<UILabel> curNumLabel;
    Ref<UIView> contentView;
};
