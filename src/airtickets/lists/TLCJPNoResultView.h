#pragma once

#include "platform/ui/UIView.h"

class UIImageView;
class UILabel;

// The empty result: a picture centred in the view and a line of text below it. Its owners resize the picture and
// replace picture and text.
class TLCJPNoResultView : public UIView {
    TULO_OBJECT(TLCJPNoResultView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    Ref<UIImageView> imageView;
    Ref<UILabel> label;
};
