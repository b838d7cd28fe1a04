/*
 * Forces its fixed size onto the frame in both initWithFrame and setFrame, keeping only the
 * origin. A touch that ends inside flips the state before ValueChanged goes out, so handlers read
 * the new value.
 */
#include "platform/ui/UISwitch.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(UISwitch)

void UISwitch::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, width, height));
}

void UISwitch::setFrame(const CGRect& frame)
{
    UIControl::setFrame(CGRectMake(frame.origin.x, frame.origin.y, width, height));
}

void UISwitch::setOn(bool on, bool) { _on = on; }

CGSize UISwitch::sizeThatFits(CGSize) const { return { width, height }; }

void UISwitch::endTrackingWithTouch(UITouch* touch, const UIEvent* event)
{
    UIControl::endTrackingWithTouch(touch, event);
    if (!isTouchInside())
        return;
    _on = !_on;
    sendActionsForControlEvents(UIControlEvents::ValueChanged);
}
