#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>

struct NSNotification;

// The keyboard avoidance that the base table, scroll and collection views share. While the keyboard is up and a
// field inside the scroll view is focused, the bottom content inset grows by the part of the view the keyboard
// covers (the inset before is saved once and restored when the keyboard goes), and the field is scrolled up
// until its bottom edge is 50 points (plus the owner's extra height) above the keyboard. The owning view keeps
// one by value and passes itself to every call. Main thread only.
class KeyboardAvoidance {
public:
    // Points kept free between a focused field and the keyboard.
    static constexpr double fieldMargin = 50;
    // Seconds between the keyboard's will-show and the scroll to the field.
    static constexpr double scrollDelay = 0.01;

    using Handler = std::function<void(const NSNotification&)>;

    // Observes the keyboard's will-show and will-hide notifications for the observer, once however often it is
    // asked; the observer (the scroll view) leaves the centre at its end.
    void regNotification(const Ref<NSObject>& observer, Handler willShow, Handler willHide);

    // Records the keyboard; with a focused field inside the view, saves the inset (once until the keyboard
    // hides) and enlarges it. Answers whether the owner should scroll to the field (changeofface) after
    // scrollDelay seconds.
    bool keyboardWillShow(UIScrollView& view, const NSNotification& notification);
    // Restores the saved inset, in the keyboard's animation; nothing is restored when none was saved.
    void keyboardWillHide(UIScrollView& view, const NSNotification& notification);
    // Scrolls the focused field above the keyboard.
    void changeofface(UIScrollView& view, double extraHeight);
    // The current inset with its bottom as high as the part of the view the keyboard covers.
    UIEdgeInsets contentInsetForKeyboard(const UIScrollView& view) const;
    // The content offset y that brings the field's bottom edge fieldMargin + extraHeight above the space.
    double idealOffsetForView(
        const UIScrollView& scrollView, const UIView& field, double space, double extraHeight) const;
    // The keyboard's frame in the view's coordinates.
    CGRect keyboardRect(const UIScrollView& view) const;
    // Depth first through the subviews in order; nothing when no first responder is beneath the view.
    static Ref<UIView> findFirstResponderBeneathView(const UIView& view);
    // After a change of the view's frame or content size: the keyboard inset again while the keyboard is up.
    void reapply(UIScrollView& view) const;

    bool isKeyboardVisible() const { return isKeyboardVisible_; }
    const UIEdgeInsets& insetPrior() const { return insetPrior_; }
    bool isInsetPriorSaved() const { return isInsetPriorSaved_; }
    const CGRect& rectKeyboard() const { return rectKeyboard_; }

private:
    UIEdgeInsets insetPrior_;
    bool isInsetPriorSaved_ { false };
    bool isKeyboardVisible_ { false };
    // Screen coordinates, as the will-show notification gives it; zero after will-hide.
    CGRect rectKeyboard_;
    bool _isRegistered { false };
};
