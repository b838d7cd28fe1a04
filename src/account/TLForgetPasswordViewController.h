#pragma once

#include "src/account/TLAccountAwait.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <cstdint>
#include <string>

class CountDownBtn;
class SBRequest;
class StepView;
class TLBButton;
class TLBLabel;
class TLBTextField;
class TLRegisterCaptchaLoader;
class TLTextFieldNumberPad;
class UILabel;
class UIScrollView;

// Password recovery in two steps: the phone proves the account (with a picture captcha when the store asks for
// one and an SMS code), then the new password is set with a sign over a key fetched just before. Every request
// of a step is awaited in place. Main thread.
class TLForgetPasswordViewController : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLForgetPasswordViewController, SBViewController)
public:
    static constexpr long phoneRowTag = 1509241817;
    static constexpr long pictureRowTag = 1509241613;
    static constexpr long smsRowTag = 1509241814;
    static constexpr long countDownBtnTag = 1311181430;
    static constexpr long nextButtonTag = 1311191701;
    static constexpr long phoneFieldTag = 1311181535;
    static constexpr long smsFieldTag = 1311181536;
    static constexpr long newPasswordFieldTag = 1311211552;
    static constexpr long confirmFieldTag = 1311211553;

    ~TLForgetPasswordViewController() override;
    void viewDidLoad() override;

    // The sign of the submit: MD5 (upper-case hex) of the login name, the password, the recovery word and the
    // first three characters of the key (the whole key when shorter); empty without a key.
    static std::string submitSign(const std::string& loginName, const std::string& password, const std::string& key);

    void setStep(long newStep);
    void layoutFirstView();
    void sendCaptchaForPhone(UIControl&);
    void requestCaptcha();
    void btnClickedNextStep(UIControl&);
    bool req_URL_VerifyCode();
    void submitNewPassword(UIControl&);
    void requestConfirmPassword(const Json& passwords);
    std::optional<std::string> getMd5Key();
    void req_URL_ImgCode();
    void btnImgCodeClicked(UIControl&);
    bool phoneNumCheck(const std::string& phone);
    bool newPasswordCheck(const std::string& password);
    bool confirmPasswordCheck(const std::string& confirmation);
    void cancleAllTextFieldResponder();
    void btnClickBack(UIControl&);
    void closeBtnClick(UIControl&);
    void handleNotify();
    void handleNotify2();

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    long step { 0 };
    bool isHadSendCaptcha { false };
    bool isShowImgCode { false };
    std::string backLoginName;
    std::string backPhoneNum;
    std::string showPhoneNum;
    Json VerificationCaptchaDict;
    TLAccountCountdownKeeper countdownKeeper;

    Ref<StepView> stepView;
    Ref<UIScrollView> contentScrollView;
    Ref<TLTextFieldNumberPad> phoneNumberTextField;
    Ref<TLTextFieldNumberPad> captchaTextField;
    Ref<TLBTextField> textfImgCode;
    Ref<TLBButton> btnImgCode;
    Ref<CountDownBtn> countDownBtn;
    Ref<TLBLabel> labCountDownInfo;
    Ref<TLBLabel> labTip;
    Ref<UILabel> phoneLbl;
    Ref<TLBTextField> aNewPasswordTextField;
    Ref<TLBTextField> confirmPasswordTextField;
    Ref<SBRequest> reqForget;
    Ref<SBRequest> reqImgCode;
    // Fetches the picture once the address has come.
    Ref<TLRegisterCaptchaLoader> captchaLoader;

private:
    void initAllViews();
    void initNecessaryViews();
    void initData();
    void buildFirstPage(UIView& page);
    void buildSecondPage(UIView& page);
    std::string secureURL(const char* path, bool& isHTTPS) const;
    void countdownEnded();

    Ref<UIView> _phoneRow;
    Ref<UIView> _pictureRow;
    Ref<UIView> _smsRow;
    Ref<TLBButton> _nextButton;
    bool _isAwaiting { false };
};
