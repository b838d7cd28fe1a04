#include "src/account/security/TLModifyLoginPasswordVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLModifyLoginPasswordVC)

void TLModifyLoginPasswordVC::trackPage()
{
    TLAccountAwait::track("TLMyTuloBCL", "sendMaiMaChangePassWordWithProp27:", Json(prop27));
}

void TLModifyLoginPasswordVC::buildSecondStepView(UIView& page)
{
    double width = DeviceProfile::shared().screenWidth;
    auto scroll = std::make_shared<UIScrollView>();
    scroll->initWithFrame(page.bounds());
    scroll->tag = secondPageTag;
    page.addSubview(scroll);
    if (!oldPswd)
        oldPswd = passwordRow(*scroll, 15, "旧密码: ", "请输入密码", UIReturnKeyType::Next, 1410141650);
    if (!aNewPswd)
        aNewPswd = passwordRow(*scroll, 75, "新密码: ", "请输入新密码", UIReturnKeyType::Next, 1410141651);
    auto hint = TLAccountViews::label(CGRect { 13, 130, width - 26, 16 }, "6-20个字符，支持字母、数字或下划线", 13,
        TLAccountViews::rgb(132, 137, 139));
    hint->numberOfLines = 0;
    scroll->addSubview(hint);
    if (!rePswd)
        rePswd = passwordRow(*scroll, 166, "确认密码: ", "请再次输入新密码", UIReturnKeyType::Done, 1410141652);
    _newPasswordField = aNewPswd;
    _confirmPasswordField = rePswd;
    scroll->addSubview(makeButton(CGRect { 10, 255, width - 20, 42 }, "提交", &TLAccountTwoStepVC::submitBtnClick));
}

bool TLModifyLoginPasswordVC::requestCode(const std::string& phone)
{
    if (!TLAccountTwoStepVC::requestCode(phone))
        return false;
    isHadSendCaptcha = true;
    return true;
}

bool TLModifyLoginPasswordVC::checkCode(const std::string& code)
{
    auto reply = awaitRequest(reqNextFirst, "/profile/common/validateMobileVerifyCode.jsp",
        { { "mobile", TLFUserInfo::shared()->mobile }, { "verifyCode", code }, { "operateType", "4" } }, false);
    return TLAccountAwait::isSuccess(reply);
}

void TLModifyLoginPasswordVC::submitBtnClick(UIControl&)
{
    auto oldPassword = TLAccountViews::trimmed(TLAccountViews::textOf(oldPswd));
    auto newPassword = TLAccountViews::trimmed(TLAccountViews::textOf(aNewPswd));
    auto confirmation = TLAccountViews::trimmed(TLAccountViews::textOf(rePswd));
    if (oldPassword.empty()) {
        showToastWithMessage(std::string("请输入旧密码"));
        return;
    }
    if (!newPasswordCheck(newPassword) || !confirmPasswordCheck(confirmation))
        return;
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLModifyLoginPasswordVC>();
    auto key = TLBCommonCrypto::keyOfLogin();
    auto encrypt
        = [&](const std::string& text) { return TLBCommonCrypto::desEncrypt(text, key).value_or(std::string()); };
    Json params = {
        { "oldPassword", encrypt(oldPassword) },
        { "newPassword", encrypt(newPassword) },
        { "confirmWord", encrypt(confirmation) },
        { "mobile", TLFUserInfo::shared()->mobile },
    };
    // Passwords go over HTTPS whatever the configuration says.
    auto reply = awaitRequest(reqNextFirst, "/profile/wap/changePassword.jsp", params, true);
    if (reply.is_object())
        TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild = false;
    if (!TLAccountAwait::isSuccess(reply))
        return;
    busy.done();
    NSNotificationCenter::defaultCenter().postNotificationName("TLLoginOut");
    showAlertWithMessage(
        "登陆密码修改成功", std::static_pointer_cast<UIAlertViewDelegate>(self<TLModifyLoginPasswordVC>()), successTag);
}

void TLModifyLoginPasswordVC::dismissView()
{
    forgetRememberedPassword();
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}
