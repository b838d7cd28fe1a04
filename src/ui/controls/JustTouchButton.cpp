/*
 * Turns raw touches into a single tap action with a delayed colour flash. A touch's start arms
 * isSent, a move clears it, and the end runs the stored action if it is still set. The colour
 * changes run later on the main queue and read the button's state at that moment.
 */
#include "src/ui/controls/JustTouchButton.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(JustTouchButton)

void JustTouchButton::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    isSent = true;
}

void JustTouchButton::addTarget(
    const WeakRef<NSObject>& target, std::function<void(NSObject&)> action, UIControlEvents events)
{
    _target = target;
    _action = std::move(action);
    _controlEvents = events;
}

void JustTouchButton::animateBackground(double delay, bool highlighted)
{
    WeakRef<JustTouchButton> weakSelf = self<JustTouchButton>();
    DispatchQueue::main()->after(delay, [weakSelf, highlighted] {
        auto strongSelf = weakSelf.lock();
        // The highlight comes only while the touch still counts as a tap, and only in a colour that was set.
        if (!strongSelf || (highlighted && (!strongSelf->_highlightBackColor || !strongSelf->isSent)))
            return;
        // Read when the delay is over, so a colour changed in the meantime is the one shown.
        auto color = highlighted ? strongSelf->_highlightBackColor : strongSelf->_normalBackColor;
        UIView::animateWithDuration(colorSeconds, [weakSelf, color] {
            if (auto view = weakSelf.lock())
                view->setBackgroundColor(color);
        });
    });
}

void JustTouchButton::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    // The delayed block reads isSent after this method has set it again; a move within those 5 ms
    // clears it and suppresses the flash.
    animateBackground(highlightDelay, true);
    UIControl::touchesBegan(touches, event);
    isSent = true;
}

void JustTouchButton::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    isSent = false;
    UIControl::touchesMoved(touches, event);
}

void JustTouchButton::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // The action may release the button, so it is held until the method returns.
    auto protectedSelf = self<JustTouchButton>();
    UIControl::touchesEnded(touches, event);
    // Even an instant tap flashes: the highlight runs from 0.005 to 0.035 seconds, and the return
    // starts no earlier than 0.06.
    animateBackground(normalDelay, false);
    if (!isSent || !_action)
        return;
    if (auto target = _target.lock())
        _action(*target);
}

void JustTouchButton::touchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    // A cancelled touch restores the colour but never runs the action.
    UIControl::touchesCancelled(touches, event);
    animateBackground(normalDelay, false);
}
