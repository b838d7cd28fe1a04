#pragma once

#include "src/account/security/TLAccountTwoStepVC.h"

// Changes the login password after the bound phone is proven; success posts "TLLoginOut", so the account tab
// ends the login, and returns to the root of the stack.
class TLModifyLoginPasswordVC : public TLAccountTwoStepVC {
    TULO_OBJECT(TLModifyLoginPasswordVC, TLAccountTwoStepVC)
public:
    static constexpr long secondPageTag = 1410141730;
    static constexpr long successTag = 1501261737;

    void submitBtnClick(UIControl&) override;
    void dismissView() override;
    bool requestCode(const std::string& phone) override;

    Ref<SBRequest> reqNextFirst;
    Ref<UITextField> oldPswd;
    Ref<UITextField> aNewPswd;
    Ref<UITextField> rePswd;

protected:
    std::string navigationTitle() const override { return "修改登录密码"; }
    std::string secondStepTitle() const override { return "修改登录密码"; }
    std::string leaveMessage() const override { return "您正在修改登录密码，要中途取消吗？"; }
    std::string codeOperateType() const override { return "4"; }
    void trackPage() override;
    void buildSecondStepView(UIView& page) override;
    bool checkCode(const std::string& code) override;
    long successAlertTag() const override { return successTag; }
};
