#pragma once

#include "src/ui/controls/TLCTimer.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class UIControl;
class UIViewController;

// What the screen that shows the wallet pop-up does for its buttons: it sends the requests and feeds the replies
// back into the pop-up.
class TLDWQDPayTarget {
public:
    virtual ~TLDWQDPayTarget() = default;
    virtual void btnSendWQDPayCodeClick(UIControl& sender) = 0;
    virtual void btnWQDPaySureClick(UIControl& sender) = 0;
    virtual void btnForgetPassWordClick(UIControl& sender) = 0;
};

// The modal panel that asks for the wallet's pay password (optional) and an SMS code before money leaves the
// wallet. It sends nothing: its get-code, confirm and forgot-password buttons call the pay target, which answers
// with the countdown and the hint. It owns the resend countdown, the input limits and the keyboard moves. The
// screen keeps it alive and adds it to its view. Main thread only.
class TLCWQDPassWordView : public UIView, public TLDTimerDelegate, public UITextFieldDelegate {
    TULO_OBJECT(TLCWQDPassWordView, UIView)
public:
    ~TLCWQDPassWordView() override;

    // The pay target is a screen that answers TLDWQDPayTarget; the pop-up covers its view. No title line for an
    // empty title; no password field or forgot link without a password.
    void initWithPay(
        const Ref<UIViewController>& pay, const std::string& title, const std::string& amount, bool hasPassWord);

    void setStrMoney(const std::string& money);
    void setStrTSMessage(const std::string& message);
    // Nothing without a password field.
    std::optional<std::string> strPayPassWord() const;
    std::string strCheckCode() const;
    void clearAllContentInf();

    // Counts down from the seconds from the begin time ("yyyyMMddHHmmss", the server's time of the code); a begin
    // time that does not read counts from now, so the button always comes back.
    void startTimeDown(double seconds, const std::string& beginTime);
    // The button ready again; isEnd unchanged.
    void stopTimeDown();

    void btnCancelClick(UIControl& sender);
    void btnInputFinish(UIControl& sender);

    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textFieldShouldBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;

    std::string strMoney;
    bool isChongFa { false };
    bool isEnd { false };
    bool isNotLimit { false };
    std::string strTSMessage;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labYFJE;
    Ref<TLBTextField> texfPassWord;
    Ref<TLBButton> btnForgetPassWord;
    Ref<TLBTextField> texfCheckCode;
    Ref<TLBButton> btnSendCode;
    Ref<TLBLabel> labPhone;
    Ref<TLBButton> btnCancel;
    Ref<TLBButton> btnSure;
    Ref<UIView> viewMain;
    Ref<UIView> viewBg;
    Ref<TLCTimer> timerCode;
    double timeTotal { 0 };
    Ref<TLBButton> btnFinish;

private:
    void setCountingTitle(double seconds);
};
