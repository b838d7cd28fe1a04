#include "src/account/security/TLModifyPayPasswordVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLModifyPayPasswordVC,
    TULO_METHOD("setIsSetPayPassword:", [](TLModifyPayPasswordVC& self, const Values& arguments) {
        auto* flag = arguments.empty() ? nullptr : arguments[0].json();
        self.isSetPayPassword
            = flag && ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() != 0));
        return Value();
    }))

std::string TLModifyPayPasswordVC::leaveMessage() const
{
    return isSetPayPassword ? "您正在设置支付密码，要中途取消吗？" : "您正在修改支付密码，要中途取消吗？";
}

void TLModifyPayPasswordVC::trackPage()
{
    TLAccountAwait::track(
        "TLMyTuloBCL", "sendMaiMaSetPayPassWordWithProp27:isSetPwd:", Json(prop27), Json(isSetPayPassword));
}

void TLModifyPayPasswordVC::viewDidAppear(bool animated)
{
    TLAccountTwoStepVC::viewDidAppear(animated);
    refreshVerifiedPhoneLabel();
}

void TLModifyPayPasswordVC::buildSecondStepView(UIView& page)
{
    double width = DeviceProfile::shared().screenWidth;
    auto scroll = std::make_shared<UIScrollView>();
    scroll->initWithFrame(page.bounds());
    scroll->tag = secondPageTag;
    page.addSubview(scroll);
    if (!aNewPswd)
        aNewPswd = passwordRow(*scroll, 15, "新密码: ", "请输入新密码", UIReturnKeyType::Next, 1410141751);
    auto hint = TLAccountViews::label(CGRect { 13, 70, width - 26, 16 }, "6-20个字符，支持字母、数字或下划线", 13,
        TLAccountViews::rgb(132, 137, 139));
    hint->numberOfLines = 0;
    scroll->addSubview(hint);
    if (!rePswd)
        rePswd = passwordRow(*scroll, 106, "确认密码: ", "请再次输入新密码", UIReturnKeyType::Done, 1410141752);
    _newPasswordField = aNewPswd;
    _confirmPasswordField = rePswd;
    scroll->addSubview(makeButton(CGRect { 10, 169, width - 20, 42 }, "提交", &TLAccountTwoStepVC::submitBtnClick));
}

void TLModifyPayPasswordVC::sendCaptchaForPhone(UIControl& sender)
{
    isHadSendCaptcha = true;
    TLAccountTwoStepVC::sendCaptchaForPhone(sender);
}

bool TLModifyPayPasswordVC::requestCode(const std::string& phone)
{
    if (TLAccountTwoStepVC::requestCode(phone)) {
        isHadSendCaptcha = true;
        return true;
    }
    auto reason = JsonField::text(_lastCodeReply, "failReason");
    TLAccountViews::toast(view(), reason.empty() ? "获取手机验证码失败！" : reason, 1.5f);
    return false;
}

bool TLModifyPayPasswordVC::checkCode(const std::string& code)
{
    auto info = TLBAppInfo::shared()->baseInfo;
    bool isHTTPS = info && info->isSupportedHTTPS();
    auto reply = awaitRequest(reqConfirm, "/profile/vaccount/validateVerifyCode.jsp",
        { { "mobile", TLFUserInfo::shared()->mobile }, { "verifyCode", code } }, isHTTPS);
    return TLAccountAwait::isSuccess(reply);
}

void TLModifyPayPasswordVC::submitBtnClick(UIControl&)
{
    auto newPassword = TLAccountViews::trimmed(TLAccountViews::textOf(aNewPswd));
    auto confirmation = TLAccountViews::trimmed(TLAccountViews::textOf(rePswd));
    if (!newPasswordCheck(newPassword) || !confirmPasswordCheck(confirmation))
        return;
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLModifyPayPasswordVC>();
    auto key = TLBCommonCrypto::keyOfLogin();
    Json params = {
        { "payPassWord", TLBCommonCrypto::desEncrypt(newPassword, key).value_or(std::string()) },
        { "confirmPayPassWord", TLBCommonCrypto::desEncrypt(confirmation, key).value_or(std::string()) },
    };
    // Passwords go over HTTPS whatever the configuration says.
    auto reply = awaitRequest(reqChange, "/profile/vaccount/setOrChangeVirtualAccountPwd.jsp", params, true);
    auto user = TLFUserInfo::shared();
    if (reply.is_object())
        user->isNeedCaptchaAfter3rdLoginFaild = false;
    if (!TLAccountAwait::isSuccess(reply))
        return;
    busy.done();
    forgetRememberedPassword();
    long status = std::strtol(user->virtualAccountStatus.c_str(), nullptr, 10);
    if (status == 0 || status == -2)
        user->virtualAccountStatus = "1";
    showAlertWithMessage(isSetPayPassword ? "支付密码设置成功" : "支付密码修改成功",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLModifyPayPasswordVC>()), successTag);
}

void TLModifyPayPasswordVC::dismissView()
{
    view()->userInteractionEnabled = false;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLModifyPayPasswordVC::beforeGuardPop() { view()->userInteractionEnabled = false; }
