#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBTextField;
class TLFWQDBangCardVC;
class UIControl;

// One row of the bind-card form, set up by its row type: 1 the bank (chosen from the list), 2 the card number
// (groups of four, 19 digits at most), 3 the holder, 4 the identity number (18 characters), 5 the bank's phone
// number (3-4-4, 11 digits) and 6 the SMS code (6 characters) with its send button and resend countdown, which keeps
// the form locked while it runs. A field reports its text to the form when editing ends. Main thread.
class TLCWQDTexfCell : public SBTableViewCell, public UITextFieldDelegate, public TLDTimerDelegate {
    TULO_OBJECT(TLCWQDTexfCell, SBTableViewCell)
public:
    static constexpr const char* countdownFormat = "yyyy-MM-dd HH:mm:ss SSS";

    ~TLCWQDTexfCell() override;

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFWQDBangCardVC>& form);
    void setEnumInputType(long long type);
    void setStrContent(const std::string& content);
    // Counts down from the seconds from the server's begin time; one that is missing or does not read counts from
    // now.
    void startTimeDown(double seconds, const std::string& beginTime);
    void stopTimeDown();
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void btnShowMobileAlertViewClick(UIControl& sender);
    void btnInputFinish(UIControl& sender);
    void btnSendCode(UIControl& sender);

    long long enumInputType { 0 };
    std::string strContent;
    Ref<TLBLabel> labTitle;
    Ref<TLBTextField> texfInput;
    Ref<TLBImageView> imgvMore;
    Ref<TLBButton> btnCheck;
    WeakRef<TLFWQDBangCardVC> vcBangCard;
    Ref<TLCTimer> timerCode;
    double timeTotal { 0 };
    Ref<TLBButton> btnFinish;

private:
    bool textFieldBankCardSet(UITextField& field, NSRange range, const std::string& string);
    bool textFieldPhoneSet(UITextField& field, NSRange range, const std::string& string);
    void setPosition(size_t location, UITextField& field);
};
