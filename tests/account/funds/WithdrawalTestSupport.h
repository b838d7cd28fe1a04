#pragma once

#include "src/account/funds/TLFAccountStreamOneStepView.h"
#include "src/account/funds/TLFAccountStreamThreeStepView.h"
#include "src/account/funds/TLFAccountStreamTwoStepView.h"
#include "src/account/funds/TLFAccountTiXianForm.h"
#include "src/account/funds/TLFAccountTiXianVC.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/account/funds/FundsTestSupport.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

namespace WithdrawalPaths {
constexpr const char* sendCode = "/mobile/profile/generateMobileVerifictioncode.jsp";
constexpr const char* checkCode = "/mobile/profile/common/validateMobileVerifyCode.jsp";
constexpr const char* banks = "/mobile/profile/account/accountBankList.jsp";
constexpr const char* captcha = "/mobile/profile/pictureCheckCode.jsp";
constexpr const char* submit = "/mobile/profile/account/saveEncashInfo.jsp";
}

// The withdrawal screen pushed over a first screen (so that leaving it shows), with the store answering every
// request of the three steps.
class WithdrawalTest : public FundsTest {
protected:
    void SetUp() override
    {
        FundsTest::SetUp();
        TLFUserInfo::shared()->mobile = "13800001234";
        TLFUserInfo::shared()->virtualAccountStatus = "1";
        backEnd.route("POST", WithdrawalPaths::sendCode, CentreTests::success());
        backEnd.route("POST", WithdrawalPaths::checkCode, CentreTests::success());
        backEnd.route("POST", WithdrawalPaths::banks,
            CentreTests::success({ { "bankInfo",
                Json::array({ { { "bankName", "中国工商银行" }, { "bankCode", "ICBC" } },
                    { { "bankName", "招商银行" }, { "bankCode", "CMB" } } }) } }));
        backEnd.route("POST", WithdrawalPaths::captcha, CentreTests::success({ { "photoUrl", "/pictures/code.png" } }));
        backEnd.route("POST", WithdrawalPaths::submit, CentreTests::success());
    }

    Ref<TLFAccountTiXianVC> openWithdrawal(const std::string& money = "100")
    {
        withdrawal = std::make_shared<TLFAccountTiXianVC>();
        withdrawal->strMoney = money;
        auto first = std::make_shared<UIViewController>();
        navigation = AccountScreens::showInNavigation(window, { first, withdrawal });
        settle();
        return withdrawal;
    }

    static UIControl& anyControl()
    {
        static auto control = TLBButton::getWithFrame(CGRectMake(0, 0, 1, 1));
        return *control;
    }

    // Step one accepted with a code the store sent.
    void passStepOne()
    {
        auto& first = *withdrawal->viewFirst;
        first.isReceive = true;
        first.textfPhoneNumberCheck->setText("246810");
        first.nextStep(anyControl());
        settle();
    }

    void fillStepTwo(const std::string& card, const std::string& name, const std::string& amount)
    {
        auto& second = *withdrawal->viewSecond;
        second.textfCardNumber->setText(card);
        second.textfCardName->setText(name);
        second.textfMoney->setText(amount);
    }

    // A bank card application of 30.5 to the first bank.
    void passStepTwo(const std::string& amount = "30.5")
    {
        auto& second = *withdrawal->viewSecond;
        second.ChooseStatuesViewDidChooseIndex(1);
        fillStepTwo(" 6222 0200 1234 5678", " 途洛小演 ", amount);
        second.nextStepClick(anyControl());
        settle();
    }

    Ref<TLFAccountTiXianVC> withdrawal;
};
