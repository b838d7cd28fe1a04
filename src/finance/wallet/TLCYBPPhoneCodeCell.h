#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLMBankCardModel;
class UIControl;

// Told of the code row: the get-code button, and each edit of the code field.
class TLDYBPSecondCodeDelegate {
public:
    virtual ~TLDYBPSecondCodeDelegate() = default;
    virtual void tldReClickSend() = 0;
    virtual void tldReCellTextFiledChanged(UITextField& field) = 0;
};

// The SMS-code row of quick pay: where the code goes (the card's reserved phone, masked), the code field that
// takes only letters and digits, and the get-code button that shows the resend wait while it lasts. Main thread.
class TLCYBPPhoneCodeCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCYBPPhoneCodeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelBank(const Ref<TLMBankCardModel>& card);
    // "0": a code can be asked for; otherwise the seconds left of the resend wait.
    void setStrRestTime(const std::string& rest);
    // Ends the field's editing.
    std::string strCode();

    void btnGetCodeClick(UIControl& sender);
    void textFieldEditChanged(UIControl& sender);
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;

    Ref<TLMBankCardModel> modelBank;
    std::string strRestTime;
    WeakRef<TLDYBPSecondCodeDelegate> delegate;
    Ref<TLBLabel> labPhoneDesc;
    Ref<TLBTextField> textfCode;
    Ref<TLBButton> btnGetCode;
    Ref<TLBLabel> labResend;
};
