#pragma once

#include "src/account/security/TLAccountTwoStepVC.h"

// Sets a first pay password or changes it after the bound phone is proven; both modes send the same requests.
class TLModifyPayPasswordVC : public TLAccountTwoStepVC {
    TULO_OBJECT(TLModifyPayPasswordVC, TLAccountTwoStepVC)
public:
    static constexpr long secondPageTag = 1410141753;
    static constexpr long successTag = 1501261758;

    void viewDidAppear(bool animated) override;
    void sendCaptchaForPhone(UIControl&) override;
    bool requestCode(const std::string& phone) override;
    void submitBtnClick(UIControl&) override;
    void dismissView() override;

    bool isSetPayPassword { false };
    Ref<SBRequest> reqConfirm;
    Ref<SBRequest> reqChange;
    Ref<UITextField> aNewPswd;
    Ref<UITextField> rePswd;

protected:
    std::string navigationTitle() const override { return isSetPayPassword ? "设置支付密码" : "修改支付密码"; }
    std::string secondStepTitle() const override { return navigationTitle(); }
    std::string leaveMessage() const override;
    std::string codeOperateType() const override { return "1"; }
    void trackPage() override;
    void buildSecondStepView(UIView& page) override;
    bool checkCode(const std::string& code) override;
    long successAlertTag() const override { return successTag; }
    void beforeGuardPop() override;
};
