#pragma once

#include "platform/ui/UIView.h"
#include "platform/ui/NSIndexPath.h"

#include <optional>

class UILabel;

// A days-hours-minutes-seconds strip of a reservation row (138 × 21 points). It has no clock of its own: the
// list's countdown hands it the four numbers once a second. Main thread.
class TLTimeCountDown : public UIView {
    TULO_OBJECT(TLTimeCountDown, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Each number "%02d": two digits at least, all of them beyond.
    void setstarttimewithtime(int days, int hours, int minutes, int seconds);

    Ref<UILabel> labtian;
    Ref<UILabel> labshi;
    Ref<UILabel> labfen;
    Ref<UILabel> labmiao;
    // The row that shows the strip, set by the owner.
    std::optional<NSIndexPath> cellindex;
};
