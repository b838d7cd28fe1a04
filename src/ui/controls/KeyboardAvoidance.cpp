/*
 * Keeps a focused field visible by enlarging a scroll view's bottom inset and then moving its
 * content offset. Will-show stores the keyboard's frame, saves the old inset and applies the
 * larger one; when it answers true, the owner calls changeofface after a delay. Will-hide clears
 * the frame and animates the saved inset back. The geometry is worked out in the scroll view's own
 * coordinates, where the bounds' origin is the content offset.
 */
#include "src/ui/controls/KeyboardAvoidance.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

void KeyboardAvoidance::regNotification(const Ref<NSObject>& observer, Handler willShow, Handler willHide)
{
    // Setting the switch again must not add a second pair of handlers.
    if (_isRegistered)
        return;
    _isRegistered = true;
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(observer, UIKeyboardWillShowNotification, nullptr, std::move(willShow));
    center.addObserver(observer, UIKeyboardWillHideNotification, nullptr, std::move(willHide));
}

bool KeyboardAvoidance::keyboardWillShow(UIScrollView& view, const NSNotification& notification)
{
    // Recorded before the focus check, so reapply can work even when this call answers false.
    rectKeyboard_ = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    isKeyboardVisible_ = true;
    if (!findFirstResponderBeneathView(view))
        return false;
    // Switching fields while the keyboard stays up keeps the inset saved on the first will-show.
    if (!isInsetPriorSaved_) {
        insetPrior_ = view.contentInset();
        isInsetPriorSaved_ = true;
    }
    view.setContentInset(contentInsetForKeyboard(view));
    view.scrollIndicatorInsets = view.contentInset();
    return true;
}

void KeyboardAvoidance::keyboardWillHide(UIScrollView& view, const NSNotification& notification)
{
    rectKeyboard_ = CGRectZero;
    isKeyboardVisible_ = false;
    // A keyboard that came up while no field of this view was focused saved nothing: the inset stays as it is.
    if (!isInsetPriorSaved_)
        return;
    double duration = Keyboard::animationDuration;
    if (auto found = notification.userInfo.find(UIKeyboardAnimationDurationUserInfoKey);
        found != notification.userInfo.end() && found->is_number())
        duration = found->get<double>();
    // The animation block gets its own copy, so a later will-show that saves a new inset can't
    // change what is restored here.
    auto inset = insetPrior_;
    isInsetPriorSaved_ = false;
    auto weakView = view.weakSelf<UIScrollView>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionCurveEaseInOut,
        [weakView, inset] {
            if (auto strongView = weakView.lock()) {
                strongView->setContentInset(inset);
                strongView->scrollIndicatorInsets = inset;
            }
        },
        nullptr);
}

void KeyboardAvoidance::changeofface(UIScrollView& view, double extraHeight)
{
    // Looked up afresh, because the focus may have moved or gone during the delay.
    auto field = findFirstResponderBeneathView(view);
    if (!field)
        return;
    // The visible height above the keyboard: with the keyboard's top at content y 600 and the view
    // scrolled to 200, it is 400.
    double space = keyboardRect(view).origin.y - view.bounds().origin.y;
    auto offset = view.contentOffset();
    view.setContentOffset(CGPointMake(offset.x, idealOffsetForView(view, *field, space, extraHeight)), true);
}

UIEdgeInsets KeyboardAvoidance::contentInsetForKeyboard(const UIScrollView& view) const
{
    auto inset = view.contentInset();
    auto bounds = view.bounds();
    // The view's visible bottom edge less the keyboard's top: scrolled to 200 and 500 high, with
    // the keyboard at 600, gives 100. The other three sides keep their current values.
    inset.bottom = bounds.origin.y + bounds.size.height - keyboardRect(view).origin.y;
    return inset;
}

double KeyboardAvoidance::idealOffsetForView(
    const UIScrollView& scrollView, const UIView& field, double space, double extraHeight) const
{
    double usable = space - extraHeight;
    auto rect = field.convertRectToView(
        field.bounds(), std::const_pointer_cast<UIScrollView>(scrollView.self<UIScrollView>()));
    double top = rect.origin.y;
    double height = field.frame().size.height;
    double offset = scrollView.contentOffset().y;
    // With usable 400, offset 200 and a 30-point field at content y 580, 580 - 200 + 50 = 430 is
    // too low. The new offset is 580 - 400 + 30 + 50 = 260, which puts the field's bottom at 350,
    // 50 above the keyboard.
    if (top - offset + fieldMargin > usable)
        return top - usable + height + fieldMargin;
    // The field is high enough, so the position stays, except that a negative, pulled-down offset
    // becomes 0.
    return offset < 0 ? 0 : offset;
}

CGRect KeyboardAvoidance::keyboardRect(const UIScrollView& view) const
{
    auto rect = view.convertRectFromView(rectKeyboard_, nullptr);
    if (rect.origin.y != 0)
        return rect;
    // A converted top of exactly 0 is not used as a position; the keyboard is placed at the
    // screen's bottom instead, so a height of 216 on a 667-point screen gives y 451.
    auto screen = view.convertRectFromView(UIScreen::mainScreen()->bounds(), nullptr);
    return CGRectMake(0, screen.size.height - rect.size.height, rect.size.width, rect.size.height);
}

Ref<UIView> KeyboardAvoidance::findFirstResponderBeneathView(const UIView& view)
{
    // The view itself is not tested, and each subview is tested before its own descendants.
    for (auto& subview : view.subviews()) {
        if (subview->isFirstResponder())
            return subview;
        if (auto found = findFirstResponderBeneathView(*subview))
            return found;
    }
    return nullptr;
}

void KeyboardAvoidance::reapply(UIScrollView& view) const
{
    if (isKeyboardVisible_)
        view.setContentInset(contentInsetForKeyboard(view));
}
