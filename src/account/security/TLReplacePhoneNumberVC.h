#pragma once

#include "src/account/security/TLAccountTwoStepVC.h"

// Moves the account to a new phone: the bound phone is proven first, then the new one gets its own code, whose
// check binds it; the success page follows.
class TLReplacePhoneNumberVC : public TLAccountTwoStepVC {
    TULO_OBJECT(TLReplacePhoneNumberVC, TLAccountTwoStepVC)
public:
    static constexpr long countDownBtn2Tag = 1410131830;

    void sendCaptchaForPhone(UIControl&) override;
    bool requestCode(const std::string& phone) override;
    void submitBtnClick(UIControl&) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    bool phoneNumCheck(const std::string& phone);
    void requestActivateMember();

    bool fromZhangHuAnQuan { false };
    Ref<SBRequest> reqNextFirst;
    Ref<UITextField> phoneTextFeild;
    Ref<UITextField> captchaTextFeild2;
    Ref<CountDownBtn> countDownBtn_2;
    Ref<SBRequest> reqVerifiction;

protected:
    std::string navigationTitle() const override { return "更换绑定手机"; }
    std::string firstStepTitle() const override { return "验证已绑定手机"; }
    std::string secondStepTitle() const override { return "验证新手机"; }
    std::string leaveMessage() const override { return "您正在更换绑定手机，要中途取消吗？"; }
    std::string codeOperateType() const override;
    bool isPasswordScreen() const override { return false; }
    bool usesStyleB21() const override { return false; }
    void trackPage() override;
    void buildSecondStepView(UIView& page) override;
    bool checkCode(const std::string& code) override;
    CountDownBtn* currentCountDownButton() override;
};
