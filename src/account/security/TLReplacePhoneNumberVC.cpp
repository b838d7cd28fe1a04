#include "src/account/security/TLReplacePhoneNumberVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateSuccessViewController.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLReplacePhoneNumberVC,
    TULO_METHOD("setFromZhangHuAnQuan:", [](TLReplacePhoneNumberVC& self, const Values& arguments) {
        auto* flag = arguments.empty() ? nullptr : arguments[0].json();
        self.fromZhangHuAnQuan = flag && flag->is_boolean() && flag->get<bool>();
        return Value();
    }))

std::string TLReplacePhoneNumberVC::codeOperateType() const
{
    return TLAccountViews::textOf(phoneTextFeild).empty() ? "8" : "9";
}

void TLReplacePhoneNumberVC::trackPage()
{
    TLAccountAwait::track("TLMyTuloBCL", "sendMaiMaChangePhoneNumberWithProp27:", Json(prop27));
}

CountDownBtn* TLReplacePhoneNumberVC::currentCountDownButton()
{
    return indexSetp == 2 ? countDownBtn_2.get() : countDownBtn_1.get();
}

void TLReplacePhoneNumberVC::buildSecondStepView(UIView& page)
{
    double width = DeviceProfile::shared().screenWidth;
    auto grey = TLAccountViews::rgb(132, 137, 139);
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLReplacePhoneNumberVC>());
    page.addSubview(TLAccountViews::label(CGRect { 13, 15, width - 26, 18 }, "手机号码:", 14, grey));
    auto phoneBox = TLAccountViews::fieldBox(CGRect { 10, 38, width - 150, 45 });
    page.addSubview(phoneBox);
    auto makeField = [&](const CGRect& frame, const std::string& placeholder, double fontSize) {
        auto field = std::make_shared<UITextField>();
        field->initWithFrame(frame);
        field->setPlaceholder(placeholder);
        field->keyboardType = UIKeyboardType::NumberPad;
        field->returnKeyType = UIReturnKeyType::Done;
        field->setFont(UIFont::systemFontOfSize(fontSize));
        field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
        field->delegate = delegate;
        return field;
    };
    phoneTextFeild = makeField(CGRect { 10, 0, width - 170, 45 }, "请输入手机号码", 15);
    phoneBox->addSubview(phoneTextFeild);
    countDownBtn_2 = std::make_shared<CountDownBtn>();
    countDownBtn_2->initWithFrame(CGRect { width - 130, 39, 120, 43 });
    countDownBtn_2->isAutoCountdown = false;
    countDownBtn_2->setSecondsCount(120);
    countDownBtn_2->tag = countDownBtn2Tag;
    countDownBtn_2->addTarget(
        self<TLAccountTwoStepVC>(), &TLAccountTwoStepVC::sendCaptchaForPhone, UIControlEvents::TouchUpInside);
    auto weakSelf = this->weakSelf<TLReplacePhoneNumberVC>();
    countDownBtn_2->endCountDownBlock = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->phoneTextFeild->userInteractionEnabled = true;
    };
    page.addSubview(countDownBtn_2);
    page.addSubview(TLAccountViews::label(CGRect { 13, 98, width - 26, 18 }, "验证码:", 14, grey));
    auto codeBox = TLAccountViews::fieldBox(CGRect { 10, 121, width - 20, 45 });
    page.addSubview(codeBox);
    captchaTextFeild2 = makeField(CGRect { 10, 0, width - 40, 45 }, "点击“获取短信验证码”按钮获取验证码", 14);
    codeBox->addSubview(captchaTextFeild2);
    page.addSubview(makeButton(CGRect { 10, 181, width - 20, 42 }, "提交", &TLAccountTwoStepVC::submitBtnClick));
}

std::optional<bool> TLReplacePhoneNumberVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field == phoneTextFeild.get())
        return MobileNumberInput::shouldChangeCharacters(field, range, string);
    return TLAccountTwoStepVC::textField(field, range, string);
}

bool TLReplacePhoneNumberVC::phoneNumCheck(const std::string& phone)
{
    if (phone.empty()) {
        TLAccountViews::toast(view(), "请输入手机号", 1.5f);
        return false;
    }
    if (!TLBCheckRule::isMobileNumberForCode(phone)) {
        TLAccountViews::toast(view(), "请输入正确的手机格式", 1.5f);
        return false;
    }
    return true;
}

void TLReplacePhoneNumberVC::sendCaptchaForPhone(UIControl&)
{
    for (auto& field : { captchaTextFeild1, phoneTextFeild, captchaTextFeild2 })
        field->resignFirstResponder();
    isHadSendCaptcha = true;
    std::string phone;
    if (indexSetp == 1) {
        phone = TLFUserInfo::shared()->mobile;
        captchaTextFeild1->setPlaceholder("请输入验证码");
    } else {
        phone = phoneTextFeild->text();
        captchaTextFeild2->setPlaceholder("请输入验证码");
    }
    if (!phoneNumCheck(phone))
        return;
    requestCode(phone);
}

bool TLReplacePhoneNumberVC::requestCode(const std::string& phone)
{
    phoneTextFeild->userInteractionEnabled = false;
    if (TLAccountTwoStepVC::requestCode(phone))
        return true;
    phoneTextFeild->userInteractionEnabled = true;
    return false;
}

bool TLReplacePhoneNumberVC::checkCode(const std::string& code)
{
    phoneTextFeild->userInteractionEnabled = true;
    auto reply = awaitRequest(reqNextFirst, "/profile/common/validateMobileVerifyCode.jsp",
        { { "mobile", TLFUserInfo::shared()->mobile }, { "verifyCode", code }, { "operateType", "7" } }, false);
    return TLAccountAwait::isSuccess(reply);
}

void TLReplacePhoneNumberVC::submitBtnClick(UIControl&)
{
    if (!isHadSendCaptcha) {
        TLAccountViews::toast(view(), "您还未获取短信验证码", 1.5f);
        return;
    }
    auto code = TLAccountViews::trimmed(captchaTextFeild2->text());
    auto phone = TLAccountViews::trimmed(phoneTextFeild->text());
    auto fault = TLAccountAwait::phoneAndCodeFault(phone, code, "请输入6位短信验证码", "请输入正确的6位验证码");
    if (!fault.empty()) {
        TLAccountViews::toast(view(), fault, 2.0f);
        return;
    }
    requestActivateMember();
}

void TLReplacePhoneNumberVC::requestActivateMember()
{
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLReplacePhoneNumberVC>();
    auto phone = TLAccountViews::trimmed(phoneTextFeild->text());
    Json params = { { "mobile", phone }, { "operateType", "8" },
        { "verifyCode", TLAccountViews::trimmed(captchaTextFeild2->text()) } };
    auto reply = awaitRequest(reqVerifiction, "/profile/common/validateMobileVerifyCode.jsp", params, false);
    if (!TLAccountAwait::isSuccess(reply))
        return;
    busy.done();
    TLAccountAwait::recordVerifiedPhone(reply, phoneTextFeild->text());
    auto user = TLFUserInfo::shared();
    auto page = std::make_shared<TLActivateSuccessViewController>();
    page->userNameText = user->loginName;
    page->fromZhangHuAnQuan = fromZhangHuAnQuan;
    page->phoneText = phoneTextFeild->text();
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
    user->isYanZhengShouJi = 1;
}
