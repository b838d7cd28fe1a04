#pragma once

#include "platform/ui/UIControl.h"

#include <string>

// A cart icon button with a red count badge on its top-right corner.
class IconButton : public UIControl {
    TULO_OBJECT(IconButton, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;

    // The badge's text.
    std::string iconStr() const;
    // A count below 1 hides the badge (its text stays); any other count shows it, widened for a long text (it
    // never narrows back) with its right edge on the control's.
    void setIconStr(const std::string& count);

    Ref<UIButton> backButton;
    Ref<UILabel> iconLable;
};
