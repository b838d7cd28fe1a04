/*
 * Dresses a segment button: one call sets its title and colours, the other its stretched end
 * images for normal and selected.
 */
#include "src/ui/controls/SegmentStyle.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

namespace {

Ref<UIImage> stretched(const char* name)
{
    auto image = UIImage::imageNamed(name);
    // With a left cap of 6, one column stretches and the rest is the right cap: 13 points for an
    // image 20 points wide. A missing image gives null.
    return image ? image->stretchableImageWithLeftCapWidth(6, 10) : nullptr;
}

}

namespace SegmentStyle {

void applyTitle(UIButton& button, const std::string& title)
{
    button.setTitle(title, UIControlState::Normal);
    button.setTitleColor(ControlStyle::fieldText(), UIControlState::Normal);
    button.setTitleColor(UIColor::whiteColor(), UIControlState::Selected);
    button.titleLabel()->setFont(UIFont::systemFontOfSize(14));
}

void applyEndImages(UIButton& button, End end)
{
    bool isLeft = end == End::Left;
    button.setBackgroundImage(stretched(isLeft ? "movie_LeftBtn2" : "movie_RightBtn2"), UIControlState::Normal);
    button.setBackgroundImage(stretched(isLeft ? "movie_LeftBtn1" : "movie_RightBtn1"), UIControlState::Selected);
}

}
