#pragma once

#include "platform/ui/UIControl.h"

#include <string>

class UIImage;
class UIImageView;
class UILabel;

// One big emoticon of the emoticon panel: its cover over its title. Main thread.
class CustomButton final : public UIControl {
    TULO_OBJECT(CustomButton, UIControl)
public:
    // The picture may be missing; the title shows all the same.
    void initWithFrame(
        const CGRect& frame, const Ref<UIImage>& image, const std::string& title, const std::string& gifName);
    using UIControl::initWithFrame;

    // The emoticon's picture name, sent when tapped; and its display title.
    std::string strTitle;
    std::string strChineseTitle;
    Ref<UIImageView> imgvIcon;
    Ref<UILabel> labTitle;
};
