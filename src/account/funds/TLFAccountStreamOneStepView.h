#pragma once

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <functional>
#include <string>

class CountDownBtn;
class SBRequest;
class SBViewController;
class UIControl;
class UILabel;

// Step one of the withdrawal: the bound phone gets an SMS code, and the server checks the code typed. The resend
// countdown runs 120 seconds and follows the time the app spends in the background. Main thread.
class TLFAccountStreamOneStepView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLFAccountStreamOneStepView, UIView)
public:
    static constexpr std::int64_t countDownSeconds = 120;
    // The tag of the code field, for the runner and tests to find it.
    static constexpr long long codeFieldTag = 2215001;

    // Ends the countdown.
    ~TLFAccountStreamOneStepView() override;
    // Keeps the host weakly (toasts, alerts, the indicator's view) and builds the page.
    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& host);
    void initViews();

    bool phoneNumCheck(const std::string& phone);
    void sendCaptchaForPhone(UIControl& sender);
    void req_Code_URL(const std::string& phone);
    void nextStep(UIControl& sender);
    void req_CodectivateMember_URL();
    // The app entered the background / came back: the countdown is carried across the time away.
    void handleNotify2();
    void handleNotify();

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    WeakRef<SBViewController> superVC;
    std::function<void()> blockNext;
    Ref<UITextField> textfPhoneNumber;
    Ref<UITextField> textfPhoneNumberCheck;
    Ref<UILabel> labMaskedPhone;
    Ref<CountDownBtn> btnCountDown;
    Ref<SBRequest> reqYanZhengMa;
    bool isReceive { false };

private:
    double DateOriginDate { 0 }; // Seconds of the platform clock.
    std::int64_t intPastTime { 0 }; // Seconds.
    std::int64_t intBackGroundTime { 0 }; // Seconds.
};
