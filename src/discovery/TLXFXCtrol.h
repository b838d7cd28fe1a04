#pragma once

#include "platform/ui/UIControl.h"

#include <string>

class TLBImageView;
class UILabel;

// The tappable piece the new-discovery rows are built of: a picture, a link with an arrow, or an icon with a
// caption. Taps go to whoever adds a touch-up-inside target.
class TLXFXCtrol : public UIControl {
    TULO_OBJECT(TLXFXCtrol, UIControl)
public:
    // A picture over the whole control, or inset 15 points on each side when `isInset`.
    void initImageViewFrame(const CGRect& frame, bool isInset);
    // A right-aligned white title with a small arrow at its end.
    void initTltleAndJianTouWithFrame(const CGRect& frame, const std::string& title);
    // A square icon with a caption under it; six characters or more are cut to the first five.
    void initImageViewAndtitleWithFrame(const CGRect& frame, const std::string& title);

    Ref<TLBImageView> imageV;
    Ref<UILabel> lableText;
};
