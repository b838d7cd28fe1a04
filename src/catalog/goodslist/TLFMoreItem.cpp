/*
 * Builds a square control with an icon and, for two of its types, a title below it. The type is
 * fixed at creation and serves as the index into parallel lists of normal, selected and disabled
 * pictures. setClickType picks the list and also decides whether the control takes taps, while
 * setHighlighted swaps the icon during a press without changing clickType. initWithWithFrame has
 * to come before setClickType, which uses the icon view without a check.
 */
#include "src/catalog/goodslist/TLFMoreItem.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFMoreItem)

namespace {

constexpr double moreItemSide = 64;

}

void TLFMoreItem::initWithWithFrame(const CGRect& frame, std::int64_t type, const Ref<UIColor>& backgroundColor)
{
    initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, moreItemSide, moreItemSide));
    btnType = type;
    setBackgroundColor(backgroundColor);
    aryNormalImages
        = { UIImage::imageNamed("search_list_samebrand_icon"), UIImage::imageNamed("search_list_sameprice_icon"),
              UIImage::imageNamed("search_list_collect_icon"), UIImage::imageNamed("search_list_addcart_icon") };
    // The lists share one order, that of btnType. Only the picture at index 2 differs from the
    // normal list, so the other items keep their icon when selected or pressed.
    arySelectedImages = { aryNormalImages[0], aryNormalImages[1],
        UIImage::imageNamed("search_list_collect_icon_select"), aryNormalImages[3] };
    aryDisableImages = { UIImage::imageNamed("search_list_samebrand_icon_unable"),
        UIImage::imageNamed("search_list_sameprice_icon_unable"),
        UIImage::imageNamed("search_list_collect_icon_unable"),
        UIImage::imageNamed("search_list_addcart_icon_unable") };
    aryTitles = { "同品牌", "同价位", "", "" };

    imgvIcon = std::make_shared<UIImageView>();
    // With a title, the 17-point icon sits at x = (64 - 17) / 2 = 23.5 and y = 16, and the label
    // runs from 36 to 56. Without one, the 22-point icon is centred at (64 - 22) / 2 = 21 both
    // ways.
    bool hasTitle = type == 0 || type == 1;
    double iconSide = hasTitle ? 17 : 22;
    imgvIcon->initWithFrame(
        CGRectMake((moreItemSide - iconSide) / 2, hasTitle ? 16 : (moreItemSide - iconSide) / 2, iconSide, iconSide));
    imgvIcon->userInteractionEnabled = false;
    addSubview(imgvIcon);
    if (hasTitle) {
        labTitle = std::make_shared<UILabel>();
        labTitle->initWithFrame(CGRectMake(0, 16 + iconSide + 3, moreItemSide, 20));
        labTitle->setFont(UIFont::systemFontOfSize(12));
        labTitle->setTextAlignment(NSTextAlignment::Center);
        // hasTitle lets only 0 and 1 through, so the index is within the list.
        labTitle->setText(aryTitles[static_cast<size_t>(type)]);
        addSubview(labTitle);
    }
    // clickType starts at 0, which is none of the states, so this call passes the equality check
    // and applies the normal look. It needs the icon and label made above.
    setClickType(normalClickType);
}

// A type outside the list gives null, and the icon then has no picture.
Ref<UIImage> TLFMoreItem::imageOf(const std::vector<Ref<UIImage>>& images) const
{
    return btnType >= 0 && static_cast<size_t>(btnType) < images.size() ? images[static_cast<size_t>(btnType)]
                                                                        : nullptr;
}

void TLFMoreItem::setClickType(std::int64_t type)
{
    // Setting the current state again changes nothing, not even the picture.
    if (type == clickType)
        return;
    clickType = type;
    switch (type) {
    case normalClickType:
        imgvIcon->setImage(imageOf(aryNormalImages));
        // Types without a title have no label.
        if (labTitle)
            labTitle->setTextColor(ControlStyle::midGrey());
        setEnabled(true);
        userInteractionEnabled = true;
        break;
    case selectedClickType:
        imgvIcon->setImage(imageOf(arySelectedImages));
        setEnabled(true);
        userInteractionEnabled = true;
        break;
    case disabledClickType:
        imgvIcon->setImage(imageOf(aryDisableImages));
        if (labTitle)
            labTitle->setTextColor(ControlStyle::lightGrey());
        setEnabled(false);
        // A disabled item lets the tap through to the panel beneath it.
        userInteractionEnabled = false;
        break;
    default:
        break;
    }
}

void TLFMoreItem::setHighlighted(bool highlighted)
{
    // Read before the base call, which changes it; the comparison below would otherwise never see
    // a change.
    bool wasHighlighted = isHighlighted();
    UIControl::setHighlighted(highlighted);
    // The icon doesn't exist until initWithWithFrame has run, and a repeated value needs no new
    // picture.
    if (!imgvIcon || highlighted == wasHighlighted)
        return;
    imgvIcon->setImage(imageOf(highlighted ? arySelectedImages : aryNormalImages));
}
