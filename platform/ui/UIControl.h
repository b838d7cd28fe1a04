#pragma once

#include "platform/ui/TargetActionList.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

// The state of a control as a bit set; Normal is the empty set.
enum class UIControlState : unsigned {
    Normal = 0,
    Highlighted = 1 << 0,
    Disabled = 1 << 1,
    Selected = 1 << 2,
};

// The events a control sends to its targets, as a bit set.
enum class UIControlEvents : unsigned {
    TouchDown = 1 << 0,
    TouchDragInside = 1 << 2,
    TouchDragOutside = 1 << 3,
    TouchDragEnter = 1 << 4,
    TouchDragExit = 1 << 5,
    TouchUpInside = 1 << 6,
    TouchUpOutside = 1 << 7,
    TouchCancel = 1 << 8,
    ValueChanged = 1 << 12,
    EditingDidBegin = 1 << 16,
    EditingChanged = 1 << 17,
    EditingDidEnd = 1 << 18,
    EditingDidEndOnExit = 1 << 19,
    AllEvents = 0xFFFFFFFF,
};

constexpr UIControlState operator|(UIControlState a, UIControlState b)
{
    return static_cast<UIControlState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr UIControlState operator&(UIControlState a, UIControlState b)
{
    return static_cast<UIControlState>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr UIControlEvents operator|(UIControlEvents a, UIControlEvents b)
{
    return static_cast<UIControlEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr UIControlEvents operator&(UIControlEvents a, UIControlEvents b)
{
    return static_cast<UIControlEvents>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
// True when the set holds any of the bits.
constexpr bool any(UIControlState state) { return static_cast<unsigned>(state) != 0; }
constexpr bool any(UIControlEvents events) { return static_cast<unsigned>(events) != 0; }

enum class UIControlContentHorizontalAlignment { Center, Left, Right, Fill };
enum class UIControlContentVerticalAlignment { Center, Top, Bottom, Fill };

// The action of a target-action pair; it receives the control that sends it.
using UIControlAction = std::function<void(UIControl& sender)>;

// A view that turns touches into events and sends them to its targets.
//
// Touch tracking: a touch that begins in an enabled control highlights it and sends TouchDown; moving keeps
// the highlight while the touch is inside and sends TouchDragInside or TouchDragOutside, after TouchDragExit or
// TouchDragEnter when the move crossed the edge; lifting sends TouchUpInside or TouchUpOutside, a cancelled touch
// TouchCancel. "Inside" is pointInside, that is the bounds exactly: the platform's extra margin around a
// tracked control is not modelled, so a tap is inside exactly when it lands on the control. A disabled
// control tracks nothing and passes its touches on to its next responder.
class UIControl : public UIView {
    TULO_OBJECT(UIControl, UIView)
public:
    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return _selected; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return _highlighted; }
    virtual void setHighlighted(bool highlighted);
    // The flags above as a bit set.
    UIControlState state() const;

    UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return _contentHorizontalAlignment; }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment);
    UIControlContentVerticalAlignment contentVerticalAlignment() const { return _contentVerticalAlignment; }
    void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment);

    // Adds an action for the events. The target is held weakly: once it has gone, its actions are skipped.
    // An empty target (no object) never expires. Adding the same target twice adds a second action.
    void addTarget(const WeakRef<NSObject>& target, UIControlAction action, UIControlEvents events);
    // The common form: a method of the target, called while the target lives.
    template <class Target>
    void addTarget(const Ref<Target>& target, void (Target::*method)(UIControl&), UIControlEvents events)
    {
        WeakRef<Target> weakTarget = target;
        addTarget(
            std::static_pointer_cast<NSObject>(target),
            [weakTarget, method](UIControl& sender) {
                if (auto strongTarget = weakTarget.lock())
                    ((*strongTarget).*method)(sender);
            },
            events);
    }
    // Removes the events from the actions of the target (of every target when nullptr); actions left without
    // events are dropped.
    void removeTarget(const NSObject* target, UIControlEvents events);
    // Whether any action waits for one of the events (released targets not counted).
    bool hasActionsForControlEvents(UIControlEvents events) const;
    // Sends the actions of every matching target, in the order they were added. Also when the control is
    // disabled, as the platform does for a send by program; touches of a disabled control send nothing.
    void sendActionsForControlEvents(UIControlEvents events);

    // The state flags and alignments; never the targets and actions.
    void encodeWithCoder(NSCoder& coder) const override;
    void initWithCoder(const NSCoder& coder) override;

    bool isTracking() const { return _tracking; }
    bool isTouchInside() const { return _touchInside; }

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    // Tracking hooks for subclasses, called before the control sends the touch's events. Answering false
    // from beginTracking or continueTracking stops tracking the touch.
    virtual bool beginTrackingWithTouch(UITouch& touch, const UIEvent* event);
    virtual bool continueTrackingWithTouch(UITouch& touch, const UIEvent* event);
    virtual void endTrackingWithTouch(UITouch* touch, const UIEvent* event);
    virtual void cancelTrackingWithEvent(const UIEvent* event);
    // Called after the state flags change, so subclasses can update their look.
    virtual void stateDidChange();

private:
    struct TargetAction {
        WeakRef<NSObject> target;
        bool hasTarget { false };
        UIControlAction action;
        UIControlEvents events;
    };

    bool touchIsInside(const UITouch& touch);

    TargetActionList<TargetAction> _targetActions;
    bool _enabled { true };
    bool _selected { false };
    bool _highlighted { false };
    bool _hasTouch { false }; // A touch began on this enabled control and has not ended.
    bool _tracking { false };
    bool _touchInside { false };
    UIControlContentHorizontalAlignment _contentHorizontalAlignment { UIControlContentHorizontalAlignment::Center };
    UIControlContentVerticalAlignment _contentVerticalAlignment { UIControlContentVerticalAlignment::Center };
};
