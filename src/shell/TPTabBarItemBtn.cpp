/*
 * Sets up a button from a bar item: images for each state first, then, if there is a title, its
 * font, colours and position. The insets turn the button's usual image-beside-title layout into
 * image above title.
 */
#include "src/shell/TPTabBarItemBtn.h"

#include "src/shell/TPTabBarItem.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TPTabBarItemBtn)

namespace {

// Points.
constexpr double itemTitleFontSize = 12;
constexpr double itemImageWidth = 22;
constexpr double itemImageTop = 5;
constexpr double itemTitleTop = 32;

}

void TPTabBarItemBtn::initWithFrame(const CGRect& frame, const TPTabBarItem& item)
{
    UIButton::initWithFrame(frame);
    adjustsImageWhenHighlighted = false;
    auto highlighted = UIImage::imageNamed(item.highlightedImage);
    setImage(UIImage::imageNamed(item.normalImage), UIControlState::Normal);
    setImage(highlighted, UIControlState::Highlighted);
    setImage(highlighted, UIControlState::Selected);
    // Without a title the button keeps its default alignment, which centres the image.
    if (item.title.empty())
        return;
    auto font = UIFont::systemFontOfSize(itemTitleFontSize);
    setTitle(item.title, UIControlState::Normal);
    titleLabel()->setFont(font);
    setTitleColor(UIColor::grayColor(), UIControlState::Normal);
    setTitleColor(UIColor::whiteColor(), UIControlState::Selected);
    setTitleColor(UIColor::whiteColor(), UIControlState::Highlighted);
    // The insets below count from the top left corner, so the content must be aligned there first.
    setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    setContentVerticalAlignment(UIControlContentVerticalAlignment::Top);
    auto width = frame.size.width;
    auto titleWidth = TextMetrics::widthOfText(item.title, *font);
    // In a button 64 points wide the image is inset by (64 - 22) / 2 = 21. The sum takes the image
    // to be 22 points wide.
    setImageEdgeInsets(UIEdgeInsetsMake(itemImageTop, (width - itemImageWidth) / 2, 0, 0));
    // The title normally starts right after the image, so the image's width is taken off again.
    // For a 24-point title in a 64-point button this gives (64 - 24) / 2 - 22 = -2; a negative
    // inset is expected here.
    setTitleEdgeInsets(UIEdgeInsetsMake(itemTitleTop, (width - titleWidth) / 2 - itemImageWidth, 0, 0));
}
