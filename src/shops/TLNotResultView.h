#pragma once

#include "platform/ui/UIView.h"

class UIImageView;
class UILabel;

// The shop goods list's empty result: a picture and "宝贝没找到 T_T".
class TLNotResultView final : public UIView {
    TULO_OBJECT(TLNotResultView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    Ref<UIImageView> imageView;
    Ref<UILabel> label;
};
