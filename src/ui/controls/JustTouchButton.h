#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIControl.h"

#include <functional>

// A plain tappable area that flashes its highlight colour while pressed and fires its one action only for a tap:
// a touch that moves at all does not fire, so rows inside scrolling lists do not fire while the user scrolls.
// The target is held weakly, and the delayed colour changes reach the control weakly. Main thread only.
class JustTouchButton : public UIControl {
    TULO_OBJECT(JustTouchButton, UIControl)
public:
    // Seconds: the highlight comes this long after the touch begins; the normal colour this long after it ends.
    static constexpr double highlightDelay = 0.005;
    static constexpr double normalDelay = 0.06;
    static constexpr double colorSeconds = 0.03;

    // White, ready for a tap.
    void initWithFrame(const CGRect& frame) override;

    // Keeps this one target and action in place of any earlier pair; the events are stored and not used.
    void addTarget(const WeakRef<NSObject>& target, std::function<void(NSObject&)> action, UIControlEvents events);
    template <class Target> void addTarget(const Ref<Target>& target, void (Target::*method)(), UIControlEvents events)
    {
        addTarget(
            std::static_pointer_cast<NSObject>(target),
            [method](NSObject& object) {
                if (auto* typed = dynamic_cast<Target*>(&object))
                    (typed->*method)();
            },
            events);
    }

    Ref<UIColor> normalBackColor() const { return _normalBackColor; }
    void setNormalBackColor(const Ref<UIColor>& color) { _normalBackColor = color; }
    Ref<UIColor> highlightBackColor() const { return _highlightBackColor; }
    void setHighlightBackColor(const Ref<UIColor>& color) { _highlightBackColor = color; }
    // Whether the current touch still counts as a tap.
    bool isSent { true };

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    void animateBackground(double delay, bool highlighted);

    WeakRef<NSObject> _target;
    std::function<void(NSObject&)> _action;
    UIControlEvents _controlEvents { UIControlEvents::TouchUpInside };
    Ref<UIColor> _normalBackColor;
    Ref<UIColor> _highlightBackColor;
};
