/*
 * Turns the touches that reach a control into highlight changes and events, and runs the actions
 * registered for them. The touch handlers share _hasTouch, _tracking and _touchInside: a begun
 * touch sets them, moves update the last two, a lift or cancel clears them. Hooks and highlight
 * come before the sends, so an action reads the new state.
 */
#include "platform/ui/UIControl.h"

#include "platform/core/Registration.h"
#include "platform/ui/UITouch.h"

TULO_REGISTER_CLASS(UIControl)

namespace {

// True when the weak reference was made from no object at all, as opposed to one that has since gone.
bool isEmptyControlTarget(const WeakRef<NSObject>& reference)
{
    // Ordering by owner compares what the references were made from: one whose object has gone
    // still differs from a default-made one, while expired() would be true for both.
    WeakRef<NSObject> empty;
    return !reference.owner_before(empty) && !empty.owner_before(reference);
}

}

void UIControl::setEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // The highlight is cleared directly, not through setHighlighted, so stateDidChange runs once
    // for both changes.
    if (!enabled)
        _highlighted = false;
    stateDidChange();
}

void UIControl::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted)
{
    if (_highlighted == highlighted)
        return;
    _highlighted = highlighted;
    stateDidChange();
}

UIControlState UIControl::state() const
{
    auto state = UIControlState::Normal;
    if (_highlighted)
        state = state | UIControlState::Highlighted;
    if (!_enabled)
        state = state | UIControlState::Disabled;
    if (_selected)
        state = state | UIControlState::Selected;
    return state;
}

void UIControl::setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment)
{
    _contentHorizontalAlignment = alignment;
    setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(UIControlContentVerticalAlignment alignment)
{
    _contentVerticalAlignment = alignment;
    setNeedsLayout();
}

void UIControl::addTarget(const WeakRef<NSObject>& target, UIControlAction action, UIControlEvents events)
{
    // Calling an empty std::function throws, and an empty event set would match no send, so
    // neither is stored.
    if (!action || !any(events))
        return;
    // Whether there was a target is noted now: later, lock() answers null both for no target and
    // for one that has gone.
    _targetActions.push_back({ target, !isEmptyControlTarget(target), std::move(action), events });
}

void UIControl::removeTarget(const NSObject* target, UIControlEvents events)
{
    // These are the bits to take off. An entry for TouchDown and TouchUpInside (1 + 64 = 65) keeps
    // 1 when TouchUpInside is removed; with AllEvents it reaches 0 and is dropped.
    auto remaining = static_cast<unsigned>(events);
    _targetActions.eraseIf([&](TargetAction& entry) {
        auto entryTarget = entry.target.lock();
        if (entry.hasTarget && !entryTarget)
            return true;
        // An entry made without a target locks to null, so only a nullptr argument reaches it.
        if (target && entryTarget.get() != target)
            return false;
        entry.events = static_cast<UIControlEvents>(static_cast<unsigned>(entry.events) & ~remaining);
        return !any(entry.events);
    });
}

bool UIControl::hasActionsForControlEvents(UIControlEvents events) const
{
    return _targetActions.any([&](const TargetAction& entry) {
        return any(entry.events & events) && (!entry.hasTarget || !entry.target.expired());
    });
}

void UIControl::sendActionsForControlEvents(UIControlEvents events)
{
    // An action may release the control's last owner or change the list of actions.
    auto protectedSelf = self<UIControl>();
    auto actions = _targetActions;
    actions.forEach([&](TargetAction& entry) {
        if (!any(entry.events & events))
            return;
        // The lock keeps the target alive until its action returns. It is taken entry by entry, so
        // a target released by an earlier action is skipped.
        auto target = entry.target.lock();
        if (entry.hasTarget && !target)
            return;
        entry.action(*this);
    });
    _targetActions.eraseIf([](const TargetAction& entry) { return entry.hasTarget && entry.target.expired(); });
}

bool UIControl::touchIsInside(const UITouch& touch)
{
    return pointInside(touch.locationInView(self<UIView>()), nullptr);
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (!_enabled || touches.empty()) {
        UIView::touchesBegan(touches, event);
        return;
    }
    // Hooks and actions may release the control; this reference keeps its members valid to the end
    // of the handler.
    auto protectedSelf = self<UIControl>();
    auto& touch = *touches.front();
    _hasTouch = true;
    _touchInside = true;
    // The answer only decides whether the later hooks are called. When it is false the control
    // still highlights and sends its events.
    _tracking = beginTrackingWithTouch(touch, event);
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEvents::TouchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    // _hasTouch is tested, not _enabled: a control disabled under the finger still follows the
    // touch, but sends nothing.
    if (!_hasTouch || touches.empty()) {
        UIView::touchesMoved(touches, event);
        return;
    }
    auto protectedSelf = self<UIControl>();
    auto& touch = *touches.front();
    bool wasInside = _touchInside;
    _touchInside = touchIsInside(touch);
    setHighlighted(_enabled && _touchInside);
    if (_tracking)
        _tracking = continueTrackingWithTouch(touch, event);
    if (!_enabled)
        return;
    // A move from inside to outside sends TouchDragExit, then TouchDragOutside; one that stays
    // inside sends TouchDragInside alone.
    if (wasInside != _touchInside)
        sendActionsForControlEvents(_touchInside ? UIControlEvents::TouchDragEnter : UIControlEvents::TouchDragExit);
    sendActionsForControlEvents(_touchInside ? UIControlEvents::TouchDragInside : UIControlEvents::TouchDragOutside);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    if (!_hasTouch || touches.empty()) {
        UIView::touchesEnded(touches, event);
        return;
    }
    auto protectedSelf = self<UIControl>();
    auto& touch = *touches.front();
    _hasTouch = false;
    _touchInside = touchIsInside(touch);
    if (_tracking)
        endTrackingWithTouch(&touch, event);
    _tracking = false;
    setHighlighted(false);
    // A control disabled while the finger was down sends nothing for the lift.
    if (_enabled)
        sendActionsForControlEvents(_touchInside ? UIControlEvents::TouchUpInside : UIControlEvents::TouchUpOutside);
    // Cleared last, so that actions for the lift can still ask isTouchInside().
    _touchInside = false;
}

void UIControl::touchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    // No touch is read here, so an empty set does not pass the cancel on.
    if (!_hasTouch) {
        UIView::touchesCancelled(touches, event);
        return;
    }
    auto protectedSelf = self<UIControl>();
    _hasTouch = false;
    if (_tracking)
        cancelTrackingWithEvent(event);
    _tracking = false;
    _touchInside = false;
    setHighlighted(false);
    if (_enabled)
        sendActionsForControlEvents(UIControlEvents::TouchCancel);
}

bool UIControl::beginTrackingWithTouch(UITouch&, const UIEvent*) { return true; }

bool UIControl::continueTrackingWithTouch(UITouch&, const UIEvent*) { return true; }

void UIControl::endTrackingWithTouch(UITouch*, const UIEvent*) { }

void UIControl::cancelTrackingWithEvent(const UIEvent*) { }

void UIControl::stateDidChange() { }

void UIControl::encodeWithCoder(NSCoder& coder) const
{
    UIView::encodeWithCoder(coder);
    coder.encodeBool(_enabled, "enabled");
    coder.encodeBool(_selected, "selected");
    // Stored as numbers, so the order of the enumerators is part of the archive: Left is 1, Right
    // is 2.
    coder.encodeInteger(static_cast<long long>(_contentHorizontalAlignment), "contentHorizontalAlignment");
    coder.encodeInteger(static_cast<long long>(_contentVerticalAlignment), "contentVerticalAlignment");
}

void UIControl::initWithCoder(const NSCoder& coder)
{
    UIView::initWithCoder(coder);
    // An archive without this key gives an enabled control, like a new one.
    _enabled = coder.decodeBool("enabled", true);
    _selected = coder.decodeBool("selected");
    _contentHorizontalAlignment
        = static_cast<UIControlContentHorizontalAlignment>(coder.decodeInteger("contentHorizontalAlignment"));
    _contentVerticalAlignment
        = static_cast<UIControlContentVerticalAlignment>(coder.decodeInteger("contentVerticalAlignment"));
}
