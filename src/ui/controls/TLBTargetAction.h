#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIControl.h"

#include <functional>
#include <memory>
#include <utility>

// The platform's target-action pair for the shared controls: the target is held weakly and its action is
// skipped once it has gone, so a control never keeps its owner alive. A pair made without a target object
// always sends. Build it from a method of the target that takes the sender (or any subclass of the sender's
// class: the action is skipped when the sender is of another class):
//     TLBControlAction { self<MyScreen>(), &MyScreen::btnClick }
template <class Sender> class TLBTargetAction {
public:
    using Action = std::function<void(Sender&)>;

    TLBTargetAction() = default;
    // An action without a target object.
    TLBTargetAction(Action action)
        : _action(std::move(action))
    {
    }
    TLBTargetAction(const WeakRef<NSObject>& target, Action action)
        : _target(target)
        , _hasTarget(true)
        , _action(std::move(action))
    {
    }
    template <class Target, class Argument>
    TLBTargetAction(const Ref<Target>& target, void (Target::*method)(Argument&))
        : _target(std::static_pointer_cast<NSObject>(target))
        , _hasTarget(true)
    {
        WeakRef<Target> weakTarget = target;
        _action = [weakTarget, method](Sender& sender) {
            auto strongTarget = weakTarget.lock();
            auto* typedSender = dynamic_cast<Argument*>(&sender);
            if (strongTarget && typedSender)
                ((*strongTarget).*method)(*typedSender);
        };
    }

    explicit operator bool() const { return static_cast<bool>(_action); }
    bool hasTarget() const { return _hasTarget; }
    // Nothing for a pair without a target object, or once the target has gone.
    Ref<NSObject> target() const { return _target.lock(); }
    const WeakRef<NSObject>& weakTarget() const { return _target; }
    // The function the pair calls, with no check of its target.
    const Action& action() const { return _action; }
    // True while the action can still be sent.
    bool isAlive() const { return _action && (!_hasTarget || !_target.expired()); }
    // Sends the action unless the target has gone; answers whether it did.
    bool send(Sender& sender) const
    {
        if (!isAlive())
            return false;
        _action(sender);
        return true;
    }

private:
    WeakRef<NSObject> _target;
    bool _hasTarget { false };
    Action _action;
};

// Adds the pair to the control for the events. The control holds the target weakly and skips the action once the
// target has gone, as the pair does, so the pair's own function becomes the control's action, without a function
// around it to copy the pair into. An empty pair, or one made with a target that was never an object, never sends,
// where the control would drop the first or take the second for one without a target: those keep the pair's check.
inline void addControlAction(UIControl& control, const TLBTargetAction<UIControl>& action, UIControlEvents events)
{
    WeakRef<NSObject> noObject;
    auto& target = action.weakTarget();
    if (!action || (action.hasTarget() && !target.owner_before(noObject) && !noObject.owner_before(target))) {
        control.addTarget(
            target, [action](UIControl& sender) { action.send(sender); }, events);
        return;
    }
    control.addTarget(action.hasTarget() ? target : noObject, action.action(), events);
}
