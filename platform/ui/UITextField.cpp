/*
 * Runs a one-line input's editing session and places the views that overlay its text. Program
 * changes go through setText, while key edits and the clear button end in textDidChangeByEdit,
 * which reports them. Becoming and resigning first responder ask the delegate, change the state,
 * refresh the overlay views and then tell the delegate, the control's targets, the notification
 * centre and the keyboard. Visibility is worked out from the view modes, the editing state and
 * whether there is text, so each change to one of these here is followed by updateSubviews.
 */
#include "platform/ui/UITextField.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSUndoManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/SubviewSlot.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <utility>

TULO_REGISTER_CLASS(UITextField)

namespace {

constexpr double textFieldDefaultFontSize = 17;
// The platform's clear button: a circle of this many points, this far from the right edge.
constexpr double clearButtonSize = 19;
constexpr double clearButtonMargin = 5;

Ref<UIColor> placeholderColor() { return UIColor::colorWithWhite(0.7, 1); }

}

UITextField::UITextField()
    : _font(UIFont::systemFontOfSize(textFieldDefaultFontSize))
    , _textColor(UIColor::blackColor())
{
}

UITextField::~UITextField() = default;

void UITextField::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    _clearButton = UIButton::buttonWithType(UIButtonType::Custom);
    // Named as a phone set to Chinese reads the clear button out.
    _clearButton->accessibilityLabel = "清除文本";
    _clearButton->setHidden(true);
    // The field owns the button and the button owns this block, so the block captures the field
    // weakly; a strong capture would keep both alive forever.
    _clearButton->addTarget(
        self<UITextField>(),
        [weakSelf = weakSelf<UITextField>()](UIControl&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->clearButtonTapped();
        },
        UIControlEvents::TouchUpInside);
    addSubview(_clearButton);
}

void UITextField::setText(const std::string& text)
{
    storeText(text);
    updateSubviews();
}

Ref<NSAttributedString> UITextField::attributedText() const
{
    return storedAttributedText(_font, _textColor, textAlignment);
}

void UITextField::setAttributedText(const Ref<NSAttributedString>& text)
{
    // Goes through the virtual setText, so an override of it also sees the plain characters; the
    // attributed copy is stored after it, once the plain text is in place.
    setText(text ? text->string() : std::string());
    // The field keeps its own copy, as the platform's does.
    _attributedText = text ? Ref<NSAttributedString>(text->mutableCopy()) : nullptr;
}

void UITextField::setPlaceholder(const std::string& placeholder)
{
    _placeholder = placeholder;
    rebuildAttributedPlaceholder();
}

void UITextField::setAttributedPlaceholder(const Ref<NSAttributedString>& placeholder)
{
    _placeholder = placeholder ? placeholder->string() : std::string();
    _attributedPlaceholder = placeholder ? Ref<NSAttributedString>(placeholder->mutableCopy()) : nullptr;
}

void UITextField::setFont(const Ref<UIFont>& font)
{
    _font = font ? font : UIFont::systemFontOfSize(textFieldDefaultFontSize);
}

void UITextField::setTextColor(const Ref<UIColor>& color) { _textColor = color ? color : UIColor::blackColor(); }

void UITextField::setClearButtonMode(UITextFieldViewMode mode)
{
    _clearButtonMode = mode;
    updateSubviews();
}

void UITextField::setLeftView(const Ref<UIView>& view)
{
    replaceSubviewInSlot(*this, _leftView, view);
    updateSubviews();
}

void UITextField::setLeftViewMode(UITextFieldViewMode mode)
{
    _leftViewMode = mode;
    updateSubviews();
}

void UITextField::setRightView(const Ref<UIView>& view)
{
    replaceSubviewInSlot(*this, _rightView, view);
    updateSubviews();
}

void UITextField::setRightViewMode(UITextFieldViewMode mode)
{
    _rightViewMode = mode;
    updateSubviews();
}

// The overflow of the displayed text, so secure entry measures its bullets. A text 250 wide in a
// box of 200 gives 50; one 150 wide gives 0, as the difference is never let below zero.
double UITextField::textScrollOffset() const
{
    if (!isFirstResponder() || _text.empty() || !font())
        return 0;
    double width = TextMetrics::sizeWithFont(displayedText(), font()).width;
    double box = textRectForBounds(bounds()).size.width;
    return std::max(0.0, width - box);
}

std::string UITextField::displayedText() const
{
    if (_text.empty())
        return _placeholder;
    if (!secureTextEntry)
        return _text;
    // One bullet per character: every byte but the continuation bytes of UTF-8 starts one.
    std::string bullets;
    for (unsigned char byte : _text) {
        // Continuation bytes have 10 as their top two bits. For "aé" the bytes are 61, C3 and A9:
        // the first two each add a bullet and A9 is skipped, so two bullets result.
        if ((byte & 0xC0) != 0x80)
            bullets += "\u2022";
    }
    return bullets;
}

CGRect UITextField::leftViewRectForBounds(const CGRect& bounds) const
{
    auto size = _leftView ? _leftView->frame().size : CGSizeZero;
    return CGRectMake(
        bounds.origin.x, bounds.origin.y + (bounds.size.height - size.height) / 2, size.width, size.height);
}

CGRect UITextField::rightViewRectForBounds(const CGRect& bounds) const
{
    auto size = _rightView ? _rightView->frame().size : CGSizeZero;
    return CGRectMake(CGRectGetMaxX(bounds) - size.width, bounds.origin.y + (bounds.size.height - size.height) / 2,
        size.width, size.height);
}

// Placed even while the button is hidden. In bounds 200 wide and 30 high at the origin, the right
// side is 200 - 5 = 195, so x is 176 and y is 5.5; a shown right view 20 wide moves x to 156.
CGRect UITextField::clearButtonRectForBounds(const CGRect& bounds) const
{
    auto right = CGRectGetMaxX(bounds) - clearButtonMargin;
    if (_rightView && isShown(_rightViewMode, true))
        right -= _rightView->frame().size.width;
    return CGRectMake(right - clearButtonSize, bounds.origin.y + (bounds.size.height - clearButtonSize) / 2,
        clearButtonSize, clearButtonSize);
}

CGRect UITextField::textRectForBounds(const CGRect& bounds) const
{
    auto left = bounds.origin.x;
    auto right = CGRectGetMaxX(bounds);
    if (_leftView && isShown(_leftViewMode, true))
        left = CGRectGetMaxX(leftViewRectForBounds(bounds));
    // The clear button is tested first because its frame already lies left of a shown right view,
    // so its left edge is the tighter limit. With a shown left view 30 wide and the button at x
    // 176, the text gets 146 points from x 30.
    if (_clearButton && !_clearButton->isHidden())
        right = CGRectGetMinX(clearButtonRectForBounds(bounds));
    else if (_rightView && isShown(_rightViewMode, true))
        right = CGRectGetMinX(rightViewRectForBounds(bounds));
    // Side views wider than the bounds together would give a negative width; the text then gets an
    // empty box.
    return CGRectMake(left, bounds.origin.y, std::max(0.0, right - left), bounds.size.height);
}

void UITextField::layoutSubviews()
{
    UIControl::layoutSubviews();
    // Laid out, the field has its overlay views shown as they should be: asking for layout again here would lay the
    // field out at every layout of its window forever.
    showOverlayViews();
    // Frames are set only after visibility is settled. Left and right views that are hidden keep
    // their old frames, and get new ones at the layout that follows their being shown.
    auto bounds = this->bounds();
    if (_leftView && !_leftView->isHidden())
        _leftView->setFrame(leftViewRectForBounds(bounds));
    if (_rightView && !_rightView->isHidden())
        _rightView->setFrame(rightViewRectForBounds(bounds));
    if (_clearButton)
        _clearButton->setFrame(clearButtonRectForBounds(bounds));
}

bool UITextField::canBecomeFirstResponder() const { return isEnabled() && window(); }

bool UITextField::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    // Remembers the request only when the missing window stands in the way; a disabled field's
    // request is dropped. Each new attempt overwrites the flag, so an older request does not
    // linger.
    _becomesFirstResponderInAWindow = !window() && isEnabled();
    if (!canBecomeFirstResponder())
        return false;
    // Delegate calls, actions and notification observers may release the last outside reference to
    // the field; this one keeps it alive until the method returns. The other editing methods do
    // the same.
    auto protectedSelf = self<UITextField>();
    if (auto delegate = this->delegate.lock()) {
        // Compared with false because the answer is optional: an empty answer does not equal
        // false, so only an explicit refusal stops the field.
        if (delegate->textFieldShouldBeginEditing(*this) == false)
            return false;
    }
    // The previous input resigns inside; the keyboard stays up for this one.
    Keyboard::InputSwitch keyboardStaysUp;
    if (!UIControl::becomeFirstResponder())
        return false;
    // An empty range after the last character puts the caret at the end: a text of length 5 gives
    // location 5, length 0.
    _selectedRange = NSMakeRange(textLength(), 0);
    updateSubviews();
    // Locked again rather than kept from the question above, since the delegate may have been
    // replaced or destroyed meanwhile.
    if (auto delegate = this->delegate.lock())
        delegate->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEvents::EditingDidBegin);
    NSNotificationCenter::defaultCenter().postNotificationName(
        UITextFieldTextDidBeginEditingNotification, protectedSelf);
    // The delegate, an action or an observer may already have resigned the field; the keyboard is
    // told only if it is still the one being edited.
    if (isFirstResponder())
        Keyboard::shared().inputDidBeginEditing(*this);
    return true;
}

void UITextField::didMoveToWindow()
{
    UIControl::didMoveToWindow();
    // The window is tested first, so leaving a window does not use up a waiting request. The flag
    // is cleared before the attempt, so a refusal by the delegate is not retried at the next move.
    if (window() && std::exchange(_becomesFirstResponderInAWindow, false))
        becomeFirstResponder();
}

bool UITextField::resignFirstResponder()
{
    // Done before the early return, so that resigning a field that is still waiting for a window
    // withdraws its request.
    _becomesFirstResponderInAWindow = false;
    if (!isFirstResponder())
        return true;
    auto protectedSelf = self<UITextField>();
    if (auto delegate = this->delegate.lock()) {
        if (delegate->textFieldShouldEndEditing(*this) == false)
            return false;
    }
    finishEditing();
    return true;
}

bool UITextField::endEditingForcibly()
{
    if (!isFirstResponder())
        return false;
    auto protectedSelf = self<UITextField>();
    // Asked so that it can keep what was typed; its answer does not hold the field.
    if (auto delegate = this->delegate.lock())
        delegate->textFieldShouldEndEditing(*this);
    finishEditing();
    return true;
}

// The shared end of a resignation, whether the delegate agreed or was overruled; callers have
// checked that the field is first responder.
void UITextField::finishEditing()
{
    auto protectedSelf = self<UITextField>();
    // Calls the base directly: the field's own override would ask the delegate a second time and
    // come back here.
    UIControl::resignFirstResponder();
    // Follows the resignation because the modes read isEditing, which must already be false for
    // WhileEditing views to hide and UnlessEditing ones to appear.
    updateSubviews();
    if (auto delegate = this->delegate.lock())
        delegate->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEvents::EditingDidEnd);
    NSNotificationCenter::defaultCenter().postNotificationName(UITextFieldTextDidEndEditingNotification, protectedSelf);
    Keyboard::shared().inputDidEndEditing(*this);
}

void UITextField::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    auto protectedSelf = self<UITextField>();
    // Worked out before the base handles the lift, while the control still has the tracking state
    // of this touch. A finger lifted outside the field does not begin editing.
    bool isTap = isTracking() && isEnabled() && !touches.empty()
        && pointInside(touches.front()->locationInView(protectedSelf), event);
    UIControl::touchesEnded(touches, event);
    if (isTap)
        becomeFirstResponder();
}

void UITextField::setSelectedRange(NSRange range) { _selectedRange = clampedRange(range); }

void UITextField::pressReturnKey()
{
    auto protectedSelf = self<UITextField>();
    if (auto delegate = this->delegate.lock()) {
        if (delegate->textFieldShouldReturn(*this) == false)
            return;
    }
    // Read before the event is sent, since an action may add or remove targets while it runs.
    bool endsEditing = hasActionsForControlEvents(UIControlEvents::EditingDidEndOnExit);
    sendActionsForControlEvents(UIControlEvents::EditingDidEndOnExit);
    // Takes the ordinary path, so the delegate can still keep the field editing through
    // textFieldShouldEndEditing.
    if (endsEditing)
        resignFirstResponder();
}

void UITextField::clearButtonTapped()
{
    auto protectedSelf = self<UITextField>();
    // If editing cannot begin, the text stays. If it begins and the delegate then refuses the
    // clearing, the field is left in editing with its text.
    if (!isFirstResponder() && !becomeFirstResponder())
        return;
    if (auto delegate = this->delegate.lock()) {
        if (delegate->textFieldShouldClear(*this) == false)
            return;
    }
    // Clearing an empty field changes nothing, so no change event or notification goes out.
    if (_text.empty())
        return;
    storeText({});
    textDidChangeByEdit();
}

bool UITextField::replaceAsEdit(NSRange range, const std::string& replacement)
{
    auto protectedSelf = self<UITextField>();
    // Clamped before the question, so the delegate is asked about the same range that applyEdit
    // receives.
    range = clampedRange(range);
    if (auto delegate = this->delegate.lock()) {
        if (delegate->textField(*this, range, replacement) == false)
            return false;
    }
    applyEdit(range, replacement);
    textDidChangeByEdit();
    return true;
}

void UITextField::textDidChangeByEdit()
{
    auto protectedSelf = self<UITextField>();
    updateSubviews();
    sendActionsForControlEvents(UIControlEvents::EditingChanged);
    NSNotificationCenter::defaultCenter().postNotificationName(UITextFieldTextDidChangeNotification, protectedSelf);
}

// Whether a view with this mode belongs on screen now. The side views pass true for hasContent;
// the clear button passes whether there is text, so even Always hides it in an empty field.
bool UITextField::isShown(UITextFieldViewMode mode, bool hasContent) const
{
    if (!hasContent)
        return false;
    switch (mode) {
    case UITextFieldViewMode::Never:
        return false;
    case UITextFieldViewMode::WhileEditing:
        return isEditing();
    case UITextFieldViewMode::UnlessEditing:
        return !isEditing();
    case UITextFieldViewMode::Always:
        return true;
    }
    return false;
}

// For changes made outside layout: visibility takes effect at once, and the frames follow at the
// next layout pass.
void UITextField::updateSubviews()
{
    showOverlayViews();
    setNeedsLayout();
}

void UITextField::showOverlayViews()
{
    if (_leftView)
        _leftView->setHidden(!isShown(_leftViewMode, true));
    if (_rightView)
        _rightView->setHidden(!isShown(_rightViewMode, true));
    if (_clearButton)
        _clearButton->setHidden(!isShown(_clearButtonMode, !_text.empty()));
}

// Builds from the font held at this moment.
void UITextField::rebuildAttributedPlaceholder()
{
    if (_placeholder.empty()) {
        _attributedPlaceholder = nullptr;
        return;
    }
    _attributedPlaceholder = NSAttributedString::create(_placeholder,
        {
            { NSFontAttributeName, Value(_font) },
            { NSForegroundColorAttributeName, Value(placeholderColor()) },
        });
}
