#pragma once

#include "src/ui/controls/TLBTextField.h"

#include <string>

// What the finance keypad sends to its field: a digit, delete and done.
class TLPNumTextfieldDelegate {
public:
    virtual ~TLPNumTextfieldDelegate() = default;
    virtual void texfieldInputString(const std::string& text) = 0;
    virtual void texfieldInputDel() = 0;
    virtual void texfieldInputReturn() = 0;
};

// The finance number field: its own keypad (TLJRNumInputView) in place of the system keyboard. Each key asks the
// form's text-field delegate with the range the key really changes, then edits at the cursor; the done key ends
// editing once. Main thread.
class TLJRNumTextField : public TLBTextField, public TLPNumTextfieldDelegate {
    TULO_OBJECT(TLJRNumTextField, TLBTextField)
public:
    // The base initialiser, then the keypad (the screen's width, 240 points high) as the input view.
    void initWithFrame(
        const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder) override;
    using TLBTextField::initWithFrame;

    void texfieldInputString(const std::string& text) override;
    void texfieldInputDel() override;
    void texfieldInputReturn() override;

    // The key's edit at the cursor: inserts the text over the selection, or for the empty text deletes the
    // selection or the character before the cursor. The cursor ends after the change.
    void createNewStringWithInputString(const std::string& text);

private:
    // The range (UTF-16 units) the key changes; empty with nothing to change (delete at the very start).
    NSRange rangeChangedBy(const std::string& text) const;
};
