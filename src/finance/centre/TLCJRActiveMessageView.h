#pragma once

#include "platform/ui/UIView.h"

class NSObject;
class TLBLabel;

// One activity line of a product page: a small bordered tag in the activity's colour and a grey description that
// wraps, beside the tag or, for a long tag, below it. Only the three families' activity records are read; any
// other object gives an empty line.
class TLCJRActiveMessageView : public UIView {
    TULO_OBJECT(TLCJRActiveMessageView, UIView)
public:
    // The frame's height is taken from the activity's line height.
    void initWithFrame(const CGRect& frame, const Ref<NSObject>& activity);
    using UIView::initWithFrame;

    Ref<TLBLabel> leftActive;
    Ref<TLBLabel> rightActive;
};
