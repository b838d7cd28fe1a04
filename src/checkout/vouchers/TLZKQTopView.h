#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

// The header of a voucher order: one grey line per label with its value after it, over a background picture; the
// value of the second line (the amount) is red. Main thread.
class TLZKQTopView : public UIView {
    TULO_OBJECT(TLZKQTopView, UIView)
public:
    static constexpr double height = 90; // Points.

    // {"keyArray": labels, "valueArray": values}; a line whose value is missing shows its label alone.
    void initWithFrame(const CGRect& frame, const Json& data);
    using UIView::initWithFrame;
};
