/*
 * Both delivery-area pickers use this code for their back button and for committing a chosen area.
 * Committing saves the area first, then flags the shared query, then calls the listener, so a
 * listener that reads either one finds the new state.
 */
#include "src/catalog/filter/FilterPickerSupport.h"

#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

namespace FilterPickerSupport {

Ref<TLBButton> makeBackButton(const CGRect& frame, const std::string& title, const TLBControlAction& action)
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setImage(UIImage::imageNamed("goodsList_icon_back"), UIControlState::Normal);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    // The right inset of 20 moves the arrow to the left, away from the title.
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, 0, 0, 20));
    return button;
}

void choose(const TLAddressModel& area, const WeakRef<TLFFilterChangeInventoryAddressDelegate>& delegate)
{
    TLLocationManager::addressSaveWithModel(area, false);
    TLGLParameterModel::shared()->isHandled = true;
    // The delegate is held weakly; if it has gone, the area is still saved and the query still
    // flagged.
    if (auto listener = delegate.lock())
        listener->didChangefilterInventoryAddress();
}

}
