/*
 * Supplies the background grey and the bottom bar that prepaid-card screens share, sized from the
 * current screen.
 */
#include "src/account/prepaid/PrepaidLayout.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

namespace PrepaidLayout {

Ref<UIColor> screenGrey() { return UIColor::colorWithWhite(0.949, 1); }

Ref<TLBImageView> bottomBar()
{
    auto bar = TLBImageView::getWithFrame(
        CGRectMake(0, ControlStyle::screenHeight() - bottomBarHeight, ControlStyle::screenWidth(), bottomBarHeight));
    // Without the image the bar is still returned, at the same size and taking touches.
    if (auto image = UIImage::imageNamed("bar_xia"))
        bar->setImage(image->stretchableImageWithLeftCapWidth(25, 1));
    bar->userInteractionEnabled = true;
    return bar;
}

}
