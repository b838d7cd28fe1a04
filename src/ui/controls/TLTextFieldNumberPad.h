#pragma once

#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Json.h"

// The base text field that, on systems before version 8 (whose number pad has no return key), lays its own
// "Done" button over the empty bottom-left key of the number pad while it is being edited, and treats a tap
// on it like the return key. From version 8 on it is the base field. Main thread only.
class TLTextFieldNumberPad : public TLBTextField {
    TULO_OBJECT(TLTextFieldNumberPad, TLBTextField)
public:
    // Stops observing.
    ~TLTextFieldNumberPad() override;

    // Below version 8 also observes the keyboard and editing notifications and makes the button.
    void initWithFrame(const CGRect& frame) override;
    using TLBTextField::initWithFrame;

    // True from system version 8 on.
    static bool checkSupport3rdKeybord();
    // Puts the button into the keyboard's window (the application's second window), sliding it in from the
    // bottom edge every time but the first in the process.
    void addButtonToWindow();
    void removeButtonFromWindow();
    // Asks the delegate's textFieldShouldReturn, when it has one.
    void buttonClicked(UIControl& sender);

    // Made only below version 8.
    Ref<UIButton> KeyboardReturnButton;

    // Whether some field has shown the button yet; shared by every number-pad field, never false again.
    static bool hasShownDoneButton();
    static void resetForTesting();

private:
    void observe(const char* name, void (TLTextFieldNumberPad::*handler)());
    void keyboardDidShowOrEditingDidBegin();
    void keyboardWillHide();
    void editingDidEnd();
    bool isNumberPad() const;
};

// The quantity field of the goods pages: it carries its cell's goods data and largest quantity, and enforces
// nothing itself.
class TLGoodsCountTextField : public TLTextFieldNumberPad {
    TULO_OBJECT(TLGoodsCountTextField, TLTextFieldNumberPad)
public:
    Json dataInfo;
    long maxBuyQuantity { 0 };
};
