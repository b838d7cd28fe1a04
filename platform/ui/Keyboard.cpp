#include "platform/ui/Keyboard.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <cstdio>

Keyboard& Keyboard::shared()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* keyboard = new Keyboard;
    return *keyboard;
}

Keyboard::Keyboard()
    : _frame(hiddenFrame(standardHeight))
{
}

CGRect Keyboard::frameFromUserInfo(const Json& userInfo, std::string_view key)
{
    if (!userInfo.is_object())
        return CGRectZero;
    auto found = userInfo.find(std::string(key));
    if (found == userInfo.end() || !found->is_string())
        return CGRectZero;
    auto text = found->get<std::string>();
    double x = 0, y = 0, width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "{{%lf, %lf}, {%lf, %lf}%c", &x, &y, &width, &height, &end) != 5 || end != '}')
        return CGRectZero;
    return CGRectMake(x, y, width, height);
}

void Keyboard::inputDidBeginEditing(UIView& input)
{
    if (_isVisible && _input.expired()) {
        // The input it served went away while editing, and the keyboard with it.
        _isVisible = false;
        _frame = hiddenFrame(_frame.size.height);
    }
    _isHidePending = false;
    _input = input.self<UIView>();
    auto height = standardHeight;
    if (auto* traits = dynamic_cast<TextInput*>(&input)) {
        if (traits->inputView)
            height = traits->inputView->frame().size.height;
        if (traits->inputAccessoryView)
            height += traits->inputAccessoryView->frame().size.height;
    }
    auto screen = UIScreen::mainScreen()->bounds();
    moveTo(CGRectMake(0, CGRectGetMaxY(screen) - height, screen.size.width, height), true);
}

void Keyboard::inputDidEndEditing(UIView& input)
{
    auto current = _input.lock();
    if (current && current.get() != &input)
        return;
    if (_switchDepth > 0) {
        _isHidePending = true;
        return;
    }
    _input.reset();
    if (_isVisible)
        moveTo(hiddenFrame(_frame.size.height), false);
}

Keyboard::InputSwitch::InputSwitch() { ++Keyboard::shared()._switchDepth; }

Keyboard::InputSwitch::~InputSwitch()
{
    auto& keyboard = Keyboard::shared();
    if (--keyboard._switchDepth > 0 || !keyboard._isHidePending)
        return;
    // The previous input resigned but no input took over.
    keyboard._isHidePending = false;
    keyboard._input.reset();
    if (keyboard._isVisible)
        keyboard.moveTo(keyboard.hiddenFrame(keyboard._frame.size.height), false);
}

void Keyboard::resetForTesting()
{
    _isVisible = false;
    _frame = hiddenFrame(standardHeight);
    _input.reset();
    _switchDepth = 0;
    _isHidePending = false;
    _insetList.reset();
    _addedInset = 0;
    ++_generation;
    _isMoving = false;
}

void Keyboard::moveTo(CGRect frame, bool isShowing)
{
    auto begin = _frame;
    _frame = frame;
    _isVisible = isShowing;
    auto generation = ++_generation;
    _isMoving = true;
    Json userInfo = {
        { UIKeyboardFrameBeginUserInfoKey, NSStringFromCGRect(begin) },
        { UIKeyboardFrameEndUserInfoKey, NSStringFromCGRect(frame) },
        { UIKeyboardAnimationDurationUserInfoKey, animationDuration },
        { UIKeyboardAnimationCurveUserInfoKey, animationCurve },
    };
    auto& center = NSNotificationCenter::defaultCenter();
    center.postNotificationName(UIKeyboardWillChangeFrameNotification, nullptr, userInfo);
    center.postNotificationName(
        isShowing ? UIKeyboardWillShowNotification : UIKeyboardWillHideNotification, nullptr, userInfo);
    // After the screen's own handling of the notifications, which may have moved its list already.
    if (isShowing)
        scrollInputIntoView(true);
    else
        giveBackAddedInset();
    DispatchQueue::main()->after(animationDuration, [generation, isShowing, userInfo] {
        if (Keyboard::shared()._generation != generation)
            return;
        Keyboard::shared()._isMoving = false;
        if (isShowing)
            Keyboard::shared().scrollInputIntoView(false);
        NSNotificationCenter::defaultCenter().postNotificationName(
            isShowing ? UIKeyboardDidShowNotification : UIKeyboardDidHideNotification, nullptr, userInfo);
    });
}

void Keyboard::scrollInputIntoView(bool isSettling)
{
    auto input = _input.lock();
    if (!input || !input->window())
        return;
    Ref<UIScrollView> list;
    for (auto above = input->superview(); above && !list; above = above->superview()) {
        if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(above); scroll && scroll->scrollEnabled)
            list = scroll;
    }
    if (!list)
        return;
    list->layoutIfNeeded();
    auto field = input->convertRectToView(input->bounds(), nullptr);
    double overlap = CGRectGetMaxY(field) - _frame.origin.y;
    if (overlap <= 0)
        return;
    // The list gets room below its content for the part of it the keyboard covers, as the platform gives it, so a
    // field near the content's end can still rise above the keyboard; the room goes when the keyboard does.
    auto listFrame = list->convertRectToView(list->bounds(), nullptr);
    double covered = std::max(0.0, CGRectGetMaxY(listFrame) - _frame.origin.y);
    // A list that made room for the keyboard itself, hearing its notifications, moves its field its own way; once
    // the keyboard is up, a field it left under the keyboard still rises.
    if (_insetList.lock() != list && covered > 0 && list->contentInset().bottom >= covered - 1) {
        if (isSettling)
            return;
        double rise = std::min(overlap, field.origin.y - listFrame.origin.y);
        if (rise > 0)
            list->setContentOffset(CGPointMake(list->contentOffset().x, list->contentOffset().y + rise));
        return;
    }
    if (auto previous = _insetList.lock(); previous && previous != list)
        giveBackAddedInset();
    auto inset = list->contentInset();
    double added = std::max(0.0, covered - (_insetList.lock() == list ? _addedInset : 0.0));
    if (added > 0) {
        inset.bottom += added;
        list->setContentInset(inset);
        _insetList = list;
        _addedInset += added;
    }
    // Never past the top of the field: a field taller than the room left shows its top.
    double rise = std::min(overlap, field.origin.y - listFrame.origin.y);
    if (rise <= 0)
        return;
    auto offset = list->contentOffset();
    list->setContentOffset(CGPointMake(offset.x, offset.y + rise));
}

void Keyboard::giveBackAddedInset()
{
    if (auto list = _insetList.lock()) {
        auto inset = list->contentInset();
        inset.bottom = std::max(0.0, inset.bottom - _addedInset);
        list->setContentInset(inset);
        // The offset comes back within the content, as the list springs back when its extra room goes.
        auto limit = std::max(
            -inset.top, list->contentSize().height + inset.bottom - list->bounds().size.height);
        auto offset = list->contentOffset();
        if (offset.y > limit)
            list->setContentOffset(CGPointMake(offset.x, limit));
    }
    _insetList.reset();
    _addedInset = 0;
}

CGRect Keyboard::hiddenFrame(double height) const
{
    auto screen = UIScreen::mainScreen()->bounds();
    return CGRectMake(0, CGRectGetMaxY(screen), screen.size.width, height);
}
