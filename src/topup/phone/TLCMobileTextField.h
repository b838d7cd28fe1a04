#pragma once

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class UIControl;

// What the number field tells its screen.
class TLDMobileTexfDelegate {
public:
    virtual ~TLDMobileTexfDelegate() = default;
    // The number without blanks (on begin-editing: the text as shown).
    virtual void tldShowPeopleWithPhone(const std::string& phone) = 0;
    virtual void tldHiddenHistoryView() = 0;
    virtual void tldReMCPhoneFiledDidBeginEditing(UITextField& textField) = 0;
    virtual void tldReMCPhoneFieldDidEndEditing(UITextField& textField) = 0;
    // The contacts button.
    virtual void btnToTXLClick(UIControl& sender) = 0;
};

// The mobile-number field of the phone-credit and data tabs: it formats the number while it is typed ("139 0000
// 5555"), takes digits only (at most 11), shows the number's owner while not editing and offers the contacts
// button. Main thread.
class TLCMobileTextField final : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCMobileTextField, UIView)
public:
    void initWithFrame(const CGRect& frame, const WeakRef<TLDMobileTexfDelegate>& target);

    // Digits with a blank after the third and the seventh: "13900005555" gives "139 0000 5555".
    static std::string formattedPhone(const std::string& text);
    // What the field shows for a typed text: its digits grouped 3-4-4, without "-", spaces and a leading "+86" or
    // "0086" (a "+", "+8" or "+86" still being typed shows as it is).
    static std::string shownPhone(const std::string& typed);
    static std::string digitsOf(const std::string& text);

    // Shows the number (formatted; "" for nothing) and runs the end-of-editing steps.
    void setStrPhone(const std::string& phone);
    void setStrPeople(const std::string& people);
    void btnCleanText(UIControl& sender);
    bool isRespond() const;

    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;

    std::string strPhone;
    std::string strPeople;
    Ref<UITextField> texfNo;
    Ref<TLBLabel> labPeople;
    Ref<TLBButton> btnTXL;
    Ref<TLBButton> btnClean;
    WeakRef<TLDMobileTexfDelegate> delegate;

private:
    void btnTXLClick(UIControl& sender);
    void endEditingSteps();
};
