/*
 * Creates text layers and gives white for a foreground colour not set, leaving the field itself
 * null.
 */
#include "platform/ui/CATextLayer.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(CATextLayer)

Ref<CATextLayer> CATextLayer::layer() { return std::make_shared<CATextLayer>(); }

Ref<UIColor> CATextLayer::effectiveForegroundColor() const
{
    return foregroundColor ? foregroundColor : UIColor::whiteColor();
}
