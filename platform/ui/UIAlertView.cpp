/*
 * Builds an alert's buttons, then carries a tap or dismissal to the weakly held delegate.
 * Visibility is the AlertPresenter's answer rather than a flag kept here, and it guards both ways
 * out, so a hidden alert reports nothing. A tap reports the click first and then runs the ordinary
 * dismissal.
 */
#include "platform/ui/UIAlertView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UITextField.h"

TULO_REGISTER_CLASS(UIAlertView)

void UIAlertView::initWithTitle(const std::string& title, const std::string& message,
    const WeakRef<UIAlertViewDelegate>& delegate, const std::optional<std::string>& cancelButtonTitle,
    const std::vector<std::string>& otherButtonTitles)
{
    initWithFrame(CGRectZero);
    this->title = title;
    this->message = message;
    this->delegate = delegate;
    // The cancel button goes first, so "No" with others "A" and "B" gives 0, 1 and 2.
    if (cancelButtonTitle)
        cancelButtonIndex = addButtonWithTitle(*cancelButtonTitle);
    for (auto& other : otherButtonTitles)
        addButtonWithTitle(other);
}

long UIAlertView::addButtonWithTitle(const std::string& title)
{
    _buttonTitles.push_back(title);
    return numberOfButtons() - 1;
}

std::string UIAlertView::buttonTitleAtIndex(long index) const
{
    if (index < 0 || index >= numberOfButtons())
        return {};
    return _buttonTitles[index];
}

long UIAlertView::firstOtherButtonIndex() const
{
    for (long index = 0; index < numberOfButtons(); ++index) {
        // Without a cancel button cancelButtonIndex is -1, which matches no index, so button 0 is
        // the answer.
        if (index != cancelButtonIndex)
            return index;
    }
    return -1;
}

bool UIAlertView::isVisible() const { return AlertPresenter::shared().isShown(*this); }

Ref<UITextField> UIAlertView::textFieldAtIndex(long index)
{
    if (index != 0 || alertViewStyle == UIAlertViewStyle::Default)
        return nullptr;
    if (!_textField) {
        _textField = std::make_shared<UITextField>();
        _textField->initWithFrame(CGRectMake(0, 0, 240, 30));
        addSubview(_textField);
    }
    // Set on each call, because the style may change after the field was made.
    _textField->secureTextEntry = alertViewStyle == UIAlertViewStyle::SecureTextInput;
    return _textField;
}

void UIAlertView::show() { AlertPresenter::shared().show(self<UIAlertView>()); }

void UIAlertView::dismissWithClickedButtonIndex(long buttonIndex, bool)
{
    if (!isVisible())
        return;
    // The presenter holds the last reference to a shown alert.
    auto protectedSelf = self<UIAlertView>();
    if (auto delegate = this->delegate.lock())
        delegate->alertViewWillDismissWithButtonIndex(*this, buttonIndex);
    AlertPresenter::shared().remove(*this);
    // Locked again, since willDismiss may have released or replaced the delegate.
    if (auto delegate = this->delegate.lock())
        delegate->alertViewDidDismissWithButtonIndex(*this, buttonIndex);
}

void UIAlertView::tapButtonAtIndex(long index)
{
    if (!isVisible() || index < 0 || index >= numberOfButtons())
        return;
    auto protectedSelf = self<UIAlertView>();
    if (auto delegate = this->delegate.lock())
        delegate->alertViewClickedButtonAtIndex(*this, index);
    // If the click handler already dismissed the alert, the visibility check there stops a second
    // pair of callbacks.
    dismissWithClickedButtonIndex(index, true);
}
