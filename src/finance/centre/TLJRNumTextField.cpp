#include "src/finance/centre/TLJRNumTextField.h"

#include "src/finance/centre/TLJRNumInputView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLJRNumTextField)

void TLJRNumTextField::initWithFrame(
    const CGRect& frame, const WeakRef<UITextFieldDelegate>& fieldDelegate, const std::string& placeholder)
{
    TLBTextField::initWithFrame(frame, fieldDelegate, placeholder);
    auto keypad = std::make_shared<TLJRNumInputView>();
    keypad->initWithFrame(CGRect { 0, 0, UIScreen::mainScreen()->bounds().size.width, 240 },
        WeakRef<TLPNumTextfieldDelegate>(self<TLJRNumTextField>()));
    inputView = keypad;
    layer()->masksToBounds = true;
}

void TLJRNumTextField::texfieldInputDel() { texfieldInputString(std::string()); }

void TLJRNumTextField::texfieldInputString(const std::string& text)
{
    auto protectedSelf = self<TLJRNumTextField>();
    auto range = rangeChangedBy(text);
    // Delete at the very start changes nothing, so there is nothing to ask about.
    if (text.empty() && range.length == 0)
        return;
    // The form judges the very edit that is made: the range at the cursor, not the end of the text.
    if (auto form = delegate.lock()) {
        if (form->textField(*this, range, text) == false)
            return;
    }
    createNewStringWithInputString(text);
}

void TLJRNumTextField::texfieldInputReturn()
{
    // Resigning tells the form once that editing ended; nothing more is sent.
    if (isFirstResponder())
        resignFirstResponder();
}

NSRange TLJRNumTextField::rangeChangedBy(const std::string& text) const
{
    auto selection = selectedRange();
    if (!text.empty())
        return selection;
    return rangeToDeleteBackward(this->text(), selection);
}

void TLJRNumTextField::createNewStringWithInputString(const std::string& text)
{
    auto range = rangeChangedBy(text);
    if (text.empty() && range.length == 0)
        return;
    setText(replacingCharacters(this->text(), range, text));
    setSelectedRange(NSMakeRange(range.location + Text::utf16Length(text), 0));
}
