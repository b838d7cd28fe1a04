#include "src/ui/base/Positioning.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIView.h"

namespace Positioning {

void setOrigin(UIView& view, double x, double y) { view.layer()->anchorPoint = CGPointMake(x, y); }

void resetOriginToTopLeft(UIView& view)
{
    setOrigin(view, 0, 0);
    view.setCenter(CGPointZero);
}

// The same as the top-left form: the view has always been placed so.
void resetOriginToTopRight(UIView& view) { resetOriginToTopLeft(view); }

}
