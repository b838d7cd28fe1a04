#pragma once

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

class UITextField;

// SecureTextInput: one text field that shows a bullet per character (a password).
enum class UIAlertViewStyle { Default, PlainTextInput, SecureTextInput };

// What an alert tells its delegate: on a tap, clicked, then willDismiss and didDismiss with the same index;
// on a dismissal by program, only the last two.

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) { }
    virtual void alertViewWillDismissWithButtonIndex(UIAlertView&, long buttonIndex) { }
    virtual void alertViewDidDismissWithButtonIndex(UIAlertView&, long buttonIndex) { }
};

// The system alert: a title, a message and buttons; the cancel button (when there is one) has index 0 and
// the other buttons follow in order. It is shown through the AlertPresenter, which keeps it alive while it is
// shown; the delegate is held weakly.
class UIAlertView : public UIView, public PresentedAlert {
    TULO_OBJECT(UIAlertView, UIView)
public:
    virtual void initWithTitle(const std::string& title, const std::string& message,
        const WeakRef<UIAlertViewDelegate>& delegate, const std::optional<std::string>& cancelButtonTitle,
        const std::vector<std::string>& otherButtonTitles);

    std::string title;
    std::string message;
    WeakRef<UIAlertViewDelegate> delegate;
    // -1 when there is no cancel button.
    long cancelButtonIndex { -1 };

    // With PlainTextInput or SecureTextInput the alert carries one text field, index 0.
    UIAlertViewStyle alertViewStyle { UIAlertViewStyle::Default };
    // The alert's text field; nullptr for another index or without a text input style.
    Ref<UITextField> textFieldAtIndex(long index);

    // The new button's index.
    long addButtonWithTitle(const std::string& title);
    long numberOfButtons() const { return static_cast<long>(_buttonTitles.size()); }
    // Empty for an index out of range.
    std::string buttonTitleAtIndex(long index) const;
    // The first button that is not the cancel button; -1 when none.
    long firstOtherButtonIndex() const;

    bool isVisible() const;
    // Puts the alert on top of the presenter; showing it again changes nothing.
    void show();
    // Takes the alert away, telling the delegate willDismiss and didDismiss (not clicked).
    void dismissWithClickedButtonIndex(long buttonIndex, bool animated);

    std::string alertTitle() const override { return title; }
    std::string alertMessage() const override { return message; }
    std::vector<std::string> alertButtonTitles() const override { return _buttonTitles; }
    Ref<UITextField> alertTextField() override { return textFieldAtIndex(0); }
    void tapButtonAtIndex(long index) override;

private:
    std::vector<std::string> _buttonTitles;
    Ref<UITextField> _textField;
};
