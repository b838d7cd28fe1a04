#pragma once

#include "platform/ui/UIControl.h"

#include <string>

class TLBLabel;
class UIImageView;

// The "more" link of a floor: a right-aligned grey title with a small arrow at its right end, on a clear
// background. Its owner adds the touch-up-inside target. Main thread.
class TLFSYControlView : public UIControl {
    TULO_OBJECT(TLFSYControlView, UIControl)
public:
    void initWithFrame(const CGRect& frame, const std::string& title, const std::string& imageName);

    const Ref<TLBLabel>& labTitle() const { return _labTitle; }
    const Ref<UIImageView>& imgvArrow() const { return _imgvArrow; }

private:
    Ref<TLBLabel> _labTitle;
    Ref<UIImageView> _imgvArrow;
};
