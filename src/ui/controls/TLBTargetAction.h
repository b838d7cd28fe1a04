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
