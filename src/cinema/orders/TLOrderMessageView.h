#pragma once

#include "platform/ui/UIView.h"

class TLOrderDetailItem;
class UILabel;

// The three-line header of an order detail on a light yellow band: order number, state (in red) and order time.
// Main thread.
class TLOrderMessageView : public UIView {
    TULO_OBJECT(TLOrderMessageView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setContent(const TLOrderDetailItem& order);

    Ref<UILabel> orderNOLabel;
    Ref<UILabel> orderStateLabel;
    Ref<UILabel> orderDateLabel;
};
