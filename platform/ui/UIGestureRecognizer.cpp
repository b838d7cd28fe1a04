/*
 * Keeps a recognizer's touches, state and target-action pairs, and leaves the settling of state
 * changes to the shared GestureArena. receiveTouches records the touches first and then calls the
 * overridable handlers; a subclass answers there with setState, which only forwards the request to
 * the arena. commitState stores a new state, tells the observers and then sends the actions, and
 * resetForNextGesture empties the touch record for another gesture. _touches and _touchIsDown are
 * parallel lists, so they must grow and be cleared together.
 */
#include "platform/ui/UIGestureRecognizer.h"

#include "platform/core/Registration.h"
#include "platform/ui/GestureArena.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <utility>

TULO_REGISTER_CLASS(UIGestureRecognizer)

namespace {

// True when the weak reference was made from no object at all, as opposed to one that has since gone.
bool isEmptyReference(const WeakRef<NSObject>& reference)
{
    WeakRef<NSObject> empty;
    // An expired reference still has an owner and so orders differently from an empty one;
    // expired() would be true for both.
    return !reference.owner_before(empty) && !empty.owner_before(reference);
}

bool isOver(UIGestureRecognizerState state)
{
    return state == UIGestureRecognizerState::Ended || state == UIGestureRecognizerState::Cancelled
        || state == UIGestureRecognizerState::Failed;
}

}

UIGestureRecognizer::UIGestureRecognizer() = default;

UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::addTarget(const WeakRef<NSObject>& target, UIGestureRecognizerAction action)
{
    if (!action)
        return;
    _targetActions.push_back({ target, !isEmptyReference(target), std::move(action) });
}

void UIGestureRecognizer::removeTarget(const NSObject* target)
{
    _targetActions.eraseIf([&](const TargetAction& entry) {
        auto entryTarget = entry.target.lock();
        // Entries whose target has gone are swept out too. With entries for A, for a B that has
        // gone and for no object, removing A drops the first two and keeps the third.
        return !target || (entry.hasTarget && (!entryTarget || entryTarget.get() == target));
    });
}

void UIGestureRecognizer::setEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    // The flag is down before the arena is told, so touches arriving during that call are recorded
    // but reach no handler.
    _enabled = enabled;
    if (!enabled)
        GestureArena::shared().recognizerWasDisabled(*this);
}

void UIGestureRecognizer::requireGestureRecognizerToFail(const Ref<UIGestureRecognizer>& other)
{
    if (!other || other.get() == this)
        return;
    _requiredToFail.push_back(other);
}

CGPoint UIGestureRecognizer::locationInView(const Ref<UIView>& view) const
{
    auto down = touchesDown();
    CGPoint location = _lastLocation;
    if (!down.empty()) {
        // Touches down at (10, 20) and (30, 40) give (20, 30). With none down the stored location
        // stands, which also avoids dividing by zero.
        location = CGPointZero;
        for (auto& touch : down) {
            location.x += touch->locationInWindow().x;
            location.y += touch->locationInWindow().y;
        }
        location.x /= static_cast<double>(down.size());
        location.y /= static_cast<double>(down.size());
    }
    return view ? view->convertPointFromView(location, nullptr) : location;
}

unsigned long UIGestureRecognizer::numberOfTouches() const
{
    // Lifted touches stay in _touches until the reset, so its size would count too many.
    return static_cast<unsigned long>(std::count(_touchIsDown.begin(), _touchIsDown.end(), true));
}

void UIGestureRecognizer::addObserver(
    const Ref<NSObject>& observer, std::string keyPath, KeyValueObservers::Callback callback)
{
    _observers.add(observer, std::move(keyPath), std::move(callback));
}

void UIGestureRecognizer::removeObserver(const NSObject* observer, std::string_view keyPath)
{
    _observers.remove(observer, keyPath);
}

void UIGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent*) { }

void UIGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent*) { }

void UIGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*) { }

void UIGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent*) { }

void UIGestureRecognizer::setState(UIGestureRecognizerState state)
{
    // The arena can hold the request back, so state() may still give the old value when this
    // returns.
    GestureArena::shared().recognizerRequestsState(*this, state);
}

void UIGestureRecognizer::reset() { }

UITouchSet UIGestureRecognizer::touchesDown() const
{
    UITouchSet down;
    for (size_t index = 0; index < _touches.size(); ++index) {
        if (_touchIsDown[index])
            down.push_back(_touches[index]);
    }
    return down;
}

void UIGestureRecognizer::receiveTouches(UITouchPhase phase, const UITouchSet& touches, const UIEvent* event)
{
    auto protectedSelf = self<UIGestureRecognizer>();
    bool isLifting = phase == UITouchPhase::Ended || phase == UITouchPhase::Cancelled;
    CGPoint sum;
    for (auto& touch : touches) {
        auto found = std::find(_touches.begin(), _touches.end(), touch);
        // A touch first seen as it lifts is recorded as not down, so sawTouch still finds it.
        if (found == _touches.end()) {
            _touches.push_back(touch);
            _touchIsDown.push_back(!isLifting);
        } else if (isLifting) {
            _touchIsDown[static_cast<size_t>(found - _touches.begin())] = false;
        }
        sum.x += touch->locationInWindow().x;
        sum.y += touch->locationInWindow().y;
    }
    // The handlers and the actions that follow a lift still read where the lifted touches were.
    if (isLifting && !touches.empty()) {
        auto count = static_cast<double>(touches.size());
        // Only the lifts of this call are averaged: fingers lifting together at (10, 10) and (50,
        // 10) leave (30, 10), but one after the other they leave the second's own place.
        _lastLocation = CGPointMake(sum.x / count, sum.y / count);
    }
    // Tested after the bookkeeping, so a disabled or finished recognizer still learns of lifts and
    // numberOfTouches does not go on counting them.
    if (!_enabled || isOver(_state))
        return;
    switch (phase) {
    case UITouchPhase::Began:
        touchesBegan(touches, event);
        break;
    case UITouchPhase::Moved:
        touchesMoved(touches, event);
        break;
    case UITouchPhase::Ended:
        touchesEnded(touches, event);
        break;
    case UITouchPhase::Cancelled:
        touchesCancelled(touches, event);
        break;
    case UITouchPhase::Stationary:
        break;
    }
}

void UIGestureRecognizer::commitState(UIGestureRecognizerState state)
{
    // Stored before anyone is told, so observers and actions read the new state.
    auto oldState = std::exchange(_state, state);
    notifyStateObservers(oldState);
    if (state != UIGestureRecognizerState::Possible && state != UIGestureRecognizerState::Failed)
        sendActions();
}

void UIGestureRecognizer::sendActions()
{
    // An action may release the recognizer's last owner or change the list of actions.
    auto protectedSelf = self<UIGestureRecognizer>();
    auto actions = _targetActions;
    actions.forEach([&](TargetAction& entry) {
        auto target = entry.target.lock();
        if (entry.hasTarget && !target)
            return;
        entry.action(*this);
    });
    // An empty reference also counts as expired; without hasTarget the actions added for no object
    // would be lost after their first sending.
    _targetActions.eraseIf([](const TargetAction& entry) { return entry.hasTarget && entry.target.expired(); });
}

void UIGestureRecognizer::notifyStateObservers(UIGestureRecognizerState oldState)
{
    auto protectedSelf = self<UIGestureRecognizer>();
    // A repeated Changed is passed on as 2 and 2, since commitState does not compare the states.
    _observers.notify(*this, "state", static_cast<long>(oldState), static_cast<long>(_state));
}

bool UIGestureRecognizer::sawTouch(const UITouch& touch) const
{
    return std::any_of(
        _touches.begin(), _touches.end(), [&](const Ref<UITouch>& each) { return each.get() == &touch; });
}

bool UIGestureRecognizer::sharesTouchWith(const UIGestureRecognizer& other) const
{
    return std::any_of(
        _touches.begin(), _touches.end(), [&](const Ref<UITouch>& touch) { return other.sawTouch(*touch); });
}

void UIGestureRecognizer::resetForNextGesture()
{
    auto protectedSelf = self<UIGestureRecognizer>();
    // Runs first, while the subclass can still read the touches and the old state.
    reset();
    _touches.clear();
    _touchIsDown.clear();
    // A request left waiting must not be carried into the next gesture.
    _pendingStates.clear();
    if (_state != UIGestureRecognizerState::Possible) {
        auto oldState = std::exchange(_state, UIGestureRecognizerState::Possible);
        notifyStateObservers(oldState);
    }
}
