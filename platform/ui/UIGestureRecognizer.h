#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/KeyValueObservers.h"
#include "platform/ui/TargetActionList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class UITouchPhase;

enum class UIGestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized = Ended };

// What a recognizer asks its delegate. Each answer is nothing when the delegate does not implement the
// question; the recognizer then takes the platform's default: it may begin, it receives the touch, and it does
// not recognise together with another recogniser.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    // Asked when the recognizer is about to leave the possible state; false makes it fail.
    virtual std::optional<bool> gestureRecognizerShouldBegin(UIGestureRecognizer&) { return std::nullopt; }
    // Asked when a touch begins on the recognizer's view or inside it; false keeps the touch from it.
    virtual std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch&)
    {
        return std::nullopt;
    }
    // Asked of both recognizers' delegates when one would stop the other; either true lets both go on.
    virtual std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer&, UIGestureRecognizer& other)
    {
        return std::nullopt;
    }
};

// The action of a target-action pair; it receives the recognizer that sends it.
using UIGestureRecognizerAction = std::function<void(UIGestureRecognizer& sender)>;

// The base of gesture recognizers: a state machine fed with the touches of its view and the views inside it,
// before the views themselves get them (see UIWindow::sendEvent).
//
// A recognizer starts possible. A discrete one (tap, swipe) goes to Recognized (Ended) or Failed; a continuous
// one (pan, long press) goes to Began, then Changed, then Ended or Cancelled, or fails before it begins. Its
// actions are sent on each change to Began, Changed, Ended (Recognized) and Cancelled. When every touch it
// saw has lifted and it has ended, been cancelled or failed, it is reset to possible for the next gesture.
//
// Leaving the possible state is settled with the other recognizers of the same touches: a recognizer that
// must wait for another to fail stays possible until the other fails (or fails itself when the other
// recognises); then its delegate may refuse it (it fails); it cannot begin while another recognizer of the
// same touches is in progress, and when it does begin or recognise, the other possible recognizers of those
// touches fail, unless either delegate lets the two recognise simultaneously. A one-tap recognizer of an
// ancestor also fails when the touch is on an enabled control, which keeps its taps, as on the platform.
//
// The view owns its recognizers; a recognizer knows its view, its targets, its delegate and the recognizers
// it waits for weakly. Main thread only.
class UIGestureRecognizer : public NSObject {
    TULO_OBJECT(UIGestureRecognizer, NSObject)
public:
    UIGestureRecognizer();
    ~UIGestureRecognizer() override;

    // The platform's initialiser: the first target-action pair.
    template <class Target, class Sender>
    void initWithTarget(const Ref<Target>& target, void (Target::*method)(Sender&))
    {
        addTarget(target, method);
    }
    // Adds an action. The target is held weakly: once it has gone, its actions are skipped. An empty target
    // (no object) never expires.
    void addTarget(const WeakRef<NSObject>& target, UIGestureRecognizerAction action);
    // The common form: a method of the target taking this recognizer (or its own class), called while the
    // target lives.
    template <class Target, class Sender> void addTarget(const Ref<Target>& target, void (Target::*method)(Sender&))
    {
        WeakRef<Target> weakTarget = target;
        addTarget(std::static_pointer_cast<NSObject>(target), [weakTarget, method](UIGestureRecognizer& sender) {
            auto strongTarget = weakTarget.lock();
            auto* typedSender = dynamic_cast<Sender*>(&sender);
            if (strongTarget && typedSender)
                ((*strongTarget).*method)(*typedSender);
        });
    }
    // Removes the actions of the target; nullptr removes every action.
    void removeTarget(const NSObject* target);

    Ref<UIView> view() const { return _view.lock(); }
    UIGestureRecognizerState state() const { return _state; }

    bool isEnabled() const { return _enabled; }
    // Disabling a recognizer in progress cancels it; a possible one fails. A disabled recognizer gets no touches.
    void setEnabled(bool enabled);
    // A recognizer that begins or recognises cancels the touches it saw in the touched views.
    bool cancelsTouchesInView { true };
    // The touched views get the touches' beginning only once this recognizer has failed; never if it recognises.
    bool delaysTouchesBegan { false };
    WeakRef<UIGestureRecognizerDelegate> delegate;

    // This recognizer leaves the possible state only once the other has failed; it fails when the other
    // recognises. The other counts as failed when it sees none of the current touches. Held weakly.
    void requireGestureRecognizerToFail(const Ref<UIGestureRecognizer>& other);

    // The centre of the touches that are down, or of the last ones to lift; in the view's coordinates (the
    // window's for nullptr).
    CGPoint locationInView(const Ref<UIView>& view) const;
    // The touches that are down.
    unsigned long numberOfTouches() const;

    // Observes "state" (the state as a number, in the order of UIGestureRecognizerState): told after each
    // change, the reset to possible included. The observer is held weakly and its callback dropped once it has
    // gone; the callback must not hold the observer strongly.
    void addObserver(const Ref<NSObject>& observer, std::string keyPath, KeyValueObservers::Callback callback);
    // An empty key path removes every observation of the observer.
    void removeObserver(const NSObject* observer, std::string_view keyPath = {});

    // The touches as the recognizer receives them; subclasses override them to move the state machine.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);

protected:
    // Moves the state machine; transitions the platform does not allow (failing after beginning, anything
    // after the end but the reset) are ignored. Leaving the possible state is settled as described above.
    void setState(UIGestureRecognizerState state);
    // Called before the recognizer returns to possible; subclasses forget their gesture here.
    virtual void reset();
    // Touches that are down, in the order they began.
    UITouchSet touchesDown() const;

private:
    friend class GestureArena;
    friend class UIView;

    struct TargetAction {
        WeakRef<NSObject> target;
        bool hasTarget { false };
        UIGestureRecognizerAction action;
    };

    // For the arena: records the touches and passes them to the overridable handlers while the recognizer is
    // still deciding or in progress.
    void receiveTouches(UITouchPhase phase, const UITouchSet& touches, const UIEvent* event);
    // For the arena: moves the state without settling, tells the observers and sends the actions.
    void commitState(UIGestureRecognizerState state);
    void sendActions();
    void notifyStateObservers(UIGestureRecognizerState oldState);
    bool sawTouch(const UITouch& touch) const;
    bool sharesTouchWith(const UIGestureRecognizer& other) const;
    void resetForNextGesture();

    WeakRef<UIView> _view;
    UIGestureRecognizerState _state { UIGestureRecognizerState::Possible };
    bool _enabled { true };
    TargetActionList<TargetAction> _targetActions;
    KeyValueObservers _observers;
    std::vector<WeakRef<UIGestureRecognizer>> _requiredToFail;
    // The states asked for while waiting for another recognizer to fail, in order.
    std::vector<UIGestureRecognizerState> _pendingStates;
    // Every touch seen since the last reset, and which of them are still down.
    std::vector<Ref<UITouch>> _touches;
    std::vector<bool> _touchIsDown;
    // Window coordinates of the last touches to lift, for locationInView once none is down.
    CGPoint _lastLocation;
};
