#pragma once

#include "src/ui/controls/TLCTimer.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLMYBPFSendCodeModel;
class UIControl;
class UIGestureRecognizer;

// Told when the panel's get-code button is tapped.
class TLDYBPCHInfoAlertViewDelegete {
public:
    virtual ~TLDYBPCHInfoAlertViewDelegete() = default;
    virtual void tldReClickGetVerCodeBtn() = 0;
};

// The SMS panel of the open-and-pay alert (270 by 150): the amount, the code field (letters and digits), the
// get-code button under the resend wait, and where the code went (the phone masked). The wait counts on the device
// clock from the code's arrival, so a wrong device clock or a reply time that does not read changes nothing; it
// goes on while the alert is closed. isFinished is NO while a wait runs. Main thread.
class TLFYBPCHInfoAlertView : public UIView, public TLDTimerDelegate, public UITextFieldDelegate {
    TULO_OBJECT(TLFYBPCHInfoAlertView, UIView)
public:
    ~TLFYBPCHInfoAlertView() override;
    void initWithFrame(const CGRect& frame) override;

    // A new code: the amount, the masked phone, the field emptied and the wait started.
    void setContentWithModel(const Ref<TLMYBPFSendCodeModel>& model, const std::string& phoneNum);
    // The wait over: the get-code button usable again.
    void showVerificationBtn();
    std::string strValidateCode() const;
    void setStrValidateCode(const std::string& code);

    void btnGetVerCodeClick(UIControl& sender);
    void tapPanel(UIGestureRecognizer& recognizer);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    WeakRef<TLDYBPCHInfoAlertViewDelegete> delegate;
    bool isFinished { false };
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labAmountPay;
    Ref<TLBTextField> textfGetVerCode;
    Ref<TLBButton> btnGetVerCode;
    Ref<TLBLabel> labResend;
    Ref<TLBLabel> labTelInfo;
    Ref<TLCTimer> timer;
    // The wait of the last code, in seconds, as the service wrote it.
    std::string strLeftTime;

private:
    void showResend(long long seconds);
};
