/*
 * Converts a touch's stored window points to a view's coordinates on request, and keeps the
 * previous point beside the current one.
 */
#include "platform/ui/UITouch.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(UITouch)

CGPoint UITouch::locationInView(const Ref<UIView>& view) const
{
    if (!view)
        return _locationInWindow;
    return view->convertPointFromView(_locationInWindow, nullptr);
}

CGPoint UITouch::previousLocationInView(const Ref<UIView>& view) const
{
    if (!view)
        return _previousLocationInWindow;
    return view->convertPointFromView(_previousLocationInWindow, nullptr);
}

void UITouch::setLocationInWindow(CGPoint location)
{
    // Points 10 and then 14 leave 10 as the previous one.
    _previousLocationInWindow = _hasLocation ? _locationInWindow : location;
    _locationInWindow = location;
    _hasLocation = true;
}
