#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string_view>

// Posted with no object. The will-notifications come at once; the did-notifications when the platform clock
// reaches the end of the keyboard's animation.
inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline constexpr const char* UIKeyboardWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";

// Keys of the notifications' user info. The frames are texts in the form NSStringFromCGRect writes,
// "{{0, 352}, {320, 216}}", in screen coordinates (read them with Keyboard::frameFromUserInfo); the duration
// is a number of seconds and the curve the platform's number for the keyboard's own curve, 7.
inline constexpr const char* UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr const char* UIKeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";

// The on-screen keyboard, headless. It comes up when a text field or text view becomes first responder and
// goes down when it resigns; moving from one input to another keeps it up and only tells of the new frame.
// Each change posts UIKeyboardWillChangeFrameNotification and then the will-show or will-hide notification,
// and 0.25 seconds later on the platform clock the did-show or did-hide notification (dropped when another
// change came first). The keyboard is 216 points high, or as high as the input's inputView, plus the height
// of its inputAccessoryView, at the bottom of the main screen; hidden, it lies just below the screen.
// Main thread only.
class Keyboard {
public:
    // Seconds.
    static constexpr double animationDuration = 0.25;
    static constexpr long animationCurve = 7;
    // Points.
    static constexpr double standardHeight = 216;

    static Keyboard& shared();

    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // False also once the input it served has gone.
    bool isVisible() const { return _isVisible && !_input.expired(); }
    // Screen coordinates: on the screen while visible, just below it while hidden.
    CGRect frame() const { return _frame; }
    // The input the keyboard types into while visible.
    Ref<UIView> input() const { return _input.lock(); }
    // Whether the keyboard is still on its way, in the 0.25 seconds after a change: a list moves its field along
    // with it, so what the keyboard covers is settled only once it has arrived.
    bool isMoving() const { return _isMoving; }

    // A frame of the user info ("UIKeyboardFrameEndUserInfoKey" …); the zero rect when missing or unreadable.
    static CGRect frameFromUserInfo(const Json& userInfo, std::string_view key);

    // For the text inputs. An input that begins editing brings the keyboard up (or retargets it); one that ends
    // editing takes it down, unless it ends because another input is taking over within an InputSwitch.
    void inputDidBeginEditing(UIView& input);
    void inputDidEndEditing(UIView& input);
    // Held by an input while it becomes first responder, so that the resignation of the previous input does
    // not take the keyboard down and up again.
    class InputSwitch {
    public:
        InputSwitch();
        ~InputSwitch();
        InputSwitch(const InputSwitch&) = delete;
        InputSwitch& operator=(const InputSwitch&) = delete;
    };

    // Hidden, with no notification still to come.
    void resetForTesting();

private:
    Keyboard();

    void moveTo(CGRect frame, bool isShowing);
    // The list holding the input scrolls it above the keyboard, as the platform's does: as the keyboard starts to
    // rise (isSettling), and again once it is up for a list that moves its field its own way.
    void scrollInputIntoView(bool isSettling);
    void giveBackAddedInset();
    CGRect hiddenFrame(double height) const;

    bool _isVisible { false };
    CGRect _frame;
    // The list given room below its content for the keyboard, and how many points.
    WeakRef<UIScrollView> _insetList;
    double _addedInset { 0 };
    WeakRef<UIView> _input;
    int _switchDepth { 0 };
    bool _isHidePending { false };
    // Counts changes, so that only the latest change's did-notification is posted.
    unsigned long long _generation { 0 };
    bool _isMoving { false };
};
