#include "src/account/login/TLHuiYuanKaLogin.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFMengDianKaSetPasswordVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/registration/TLRegistProtocolViewController.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLHuiYuanKaLogin,
    TULO_METHOD("setDelegate:",
        [](TLHuiYuanKaLogin& self, const Values& arguments) {
            self.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("gotoBack:", [](TLHuiYuanKaLogin& self, const Values& arguments) {
        auto* text = arguments.empty() ? nullptr : arguments[0].json();
        self.gotoBack(text && text->is_string() ? text->get<std::string>() : std::string());
        return Value();
    }))

namespace {

constexpr const char* cardLoginHint = "使用门店会员卡成功绑定手机号，您可以使用手机号登录途洛在线，享受更多便捷";
constexpr const char* cardLoginForgot = "忘记会员卡号或密码";

// Spaces and tabs off both ends.
std::string cardLoginTrimmed(const std::string& text) { return Text::trimCharacters(text, " \t"); }

Ref<UIColor> cardLoginBlue() { return TLAccountViews::rgb(25, 127, 231); }

}

TLHuiYuanKaLogin::~TLHuiYuanKaLogin()
{
    for (auto* request : { &huiYuanKaRequest, &reqGetKey }) {
        if (*request)
            (*request)->cancelRequest();
    }
    TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild = false;
}

std::string TLHuiYuanKaLogin::serviceLine()
{
    auto value = NSBundle::mainBundle()->setting("TLHuiYuanKaLogin.serviceLine");
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string TLHuiYuanKaLogin::loginSign(const std::string& name, const std::string& password, const std::string& key)
{
    auto prefix = Text::utf16Length(key) < 3 ? key : key.substr(0, Text::utf16OffsetToByteOffset(key, 3));
    return TLBCommonCrypto::md5Encrypt(name + password + TLBCommonCrypto::keyOfLoginSign() + prefix)
        .value_or(std::string());
}

bool TLHuiYuanKaLogin::isCaptchaRequired()
{
    return TLBAppInfo::shared()->isAlwaysCaptcha || TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild;
}

void TLHuiYuanKaLogin::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isRememberPassword = false;
    createNavBarViewWithTitle(std::string("门店会员卡登录"));
    createNavLeftBtnWithItem(std::string(), { self<TLHuiYuanKaLogin>(), &TLHuiYuanKaLogin::btnClickBack });
    TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild = false;
    TLBUITools::showBottomView(false, false);
    auto& device = DeviceProfile::shared();
    tView = TLBTableView::getWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, self(), UITableViewStyle::Plain);
    tView->setFuncIsKeyBoardResponse(true);
    tView->setRowHeight(45);
    view()->addSubview(tView);
    buildTableFooter();
    TLAccountAwait::track("TLFLoginRegisterBCL", "sendMaiMaMenDianShouYeWithProp27:", Json(prop27));
}

void TLHuiYuanKaLogin::buildTableFooter()
{
    double width = DeviceProfile::shared().screenWidth;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, 158 });
    auto next = TLBButton::getTypeB21WithFrame(CGRect { 15, 13, width - 30, 41 },
        TLBControlAction { WeakRef<NSObject>(self()),
            [weakSelf = this->weakSelf<TLHuiYuanKaLogin>()](UIControl& sender) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->btnClickedLogin(&sender);
            } },
        "下一步");
    next->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    next->exclusiveTouch = true;
    footer->addSubview(next);
    auto row = std::make_shared<UIView>();
    row->initWithFrame(CGRect { 0, 13 + 41 + 12, width, 14 });
    row->setBackgroundColor(UIColor::clearColor());
    btnAllow = TLBButton::getWithFrame(CGRect { 15, 0, 14, 14 },
        TLBControlAction {
            WeakRef<NSObject>(self()), [](UIControl& sender) { sender.setSelected(!sender.isSelected()); } });
    btnAllow->setImage(UIImage::imageNamed("MT_MengDianKa_UnSelect"), UIControlState::Normal);
    btnAllow->setImage(UIImage::imageNamed("MT_MengDianKa_Select"), UIControlState::Selected);
    btnAllow->setSelected(true);
    row->addSubview(btnAllow);
    auto weakSelf = this->weakSelf<TLHuiYuanKaLogin>();
    row->addSubview(TLRegisterSupport::agreementLabel(CGRect { 34, 0, width - 54, 14 }, 11,
        TLAccountViews::rgb(51, 51, 51), cardLoginBlue(), cardLoginBlue(), weakSelf, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            auto navigation = strongSelf ? strongSelf->navigationController() : nullptr;
            if (!navigation)
                return;
            auto agreement = std::make_shared<TLRegistProtocolViewController>();
            agreement->strTitle = "服务协议";
            navigation->pushViewController(agreement, true);
        }));
    footer->addSubview(row);
    tView->setTableFooterView(footer);
}

long TLHuiYuanKaLogin::tableViewNumberOfRowsInSection(UITableView&, long) { return isCaptchaRequired() ? 3 : 2; }

Ref<UITextField> TLHuiYuanKaLogin::makeField(
    UITableViewCell& cell, const std::string& title, const std::string& placeholder)
{
    double width = DeviceProfile::shared().screenWidth;
    cell.contentView()->addSubview(
        TLAccountViews::label(CGRect { 15, 0, 53, 44 }, title, 13, TLAccountViews::rgb(51, 51, 51)));
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRect { 68, 0, width - 83, 44 });
    field->setPlaceholder(placeholder);
    field->setBackgroundColor(UIColor::clearColor());
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setFont(UIFont::systemFontOfSize(13));
    field->setTextColor(TLAccountViews::rgb(51, 51, 51));
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLHuiYuanKaLogin>());
    return field;
}

Ref<UITableViewCell> TLHuiYuanKaLogin::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    static const char* identifiers[] = { "MDKName", "MDKPassword", "MDKVeirfyCode" };
    auto row = indexPath.row();
    std::string identifier = row >= 0 && row < 3 ? identifiers[row] : "empty";
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (cell)
        return cell;
    auto made = std::make_shared<TLBTableViewCell>();
    made->initWithStyle(UITableViewCellStyle::Default, identifier);
    made->selectionStyle = UITableViewCellSelectionStyle::None;
    made->setFltDividerX(15);
    double width = DeviceProfile::shared().screenWidth;
    switch (row) {
    case 0:
        if (!textFieldName) {
            textFieldName = makeField(*made, "用户名", "输入门店会员卡号/手机号");
            textFieldName->returnKeyType = UIReturnKeyType::Next;
            textFieldName->tag = nameFieldTag;
        }
        made->contentView()->addSubview(textFieldName);
        break;
    case 1:
        if (!textFieldPassword) {
            textFieldPassword = makeField(*made, "密码", "输入会员卡密码");
            textFieldPassword->secureTextEntry = true;
            textFieldPassword->tag = passwordFieldTag;
            textFieldPassword->returnKeyType = isCaptchaRequired() ? UIReturnKeyType::Next : UIReturnKeyType::Done;
        }
        made->contentView()->addSubview(textFieldPassword);
        break;
    case 2: {
        if (!textFieldVerificationCode) {
            textFieldVerificationCode = makeField(*made, "验证码", "请输入验证码");
            textFieldVerificationCode->setFont(UIFont::systemFontOfSize(15));
            textFieldVerificationCode->returnKeyType = UIReturnKeyType::Done;
            textFieldVerificationCode->tag = captchaFieldTag;
        }
        made->contentView()->addSubview(textFieldVerificationCode);
        double pixel = 1 / UIScreen::mainScreen()->scale();
        btnCodeImage = TLBButton::getWithFrame(CGRect { width - 100 + pixel + 10, 7, 75, 30 },
            TLBControlAction { WeakRef<NSObject>(self()), [weakSelf = this->weakSelf<TLHuiYuanKaLogin>()](UIControl&) {
                                  if (auto strongSelf = weakSelf.lock())
                                      strongSelf->codeImageBtnClicked();
                              } });
        btnCodeImage->exclusiveTouch = true;
        btnCodeImage->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
        made->contentView()->addSubview(btnCodeImage);
        codeImageBtnClicked();
        break;
    }
    default:
        break;
    }
    return made;
}

std::optional<CGFloat> TLHuiYuanKaLogin::tableViewHeightForHeaderInSection(UITableView& table, long section)
{
    auto header = tableViewViewForHeaderInSection(table, section);
    return header ? header->frame().size.height : 0;
}

Ref<UIView> TLHuiYuanKaLogin::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != 0)
        return nullptr;
    if (!_sectionHeader) {
        double width = DeviceProfile::shared().screenWidth;
        auto font = UIFont::systemFontOfSize(12);
        auto size = TextMetrics::sizeWithFont(
            cardLoginHint, font, CGSize { width - 30, 100 }, NSLineBreakMode::ByWordWrapping);
        _sectionHeader = std::make_shared<UIView>();
        _sectionHeader->initWithFrame(CGRect { 0, 0, width, size.height + 20 });
        _sectionHeader->setBackgroundColor(TLAccountViews::rgb(255, 248, 214));
        auto hint = TLAccountViews::label(
            CGRect { 15, 10, width - 30, size.height }, cardLoginHint, 12, TLAccountViews::rgb(255, 128, 0));
        hint->numberOfLines = 2;
        _sectionHeader->addSubview(hint);
    }
    return _sectionHeader;
}

std::optional<CGFloat> TLHuiYuanKaLogin::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 0 ? 36 : 0;
}

Ref<UIView> TLHuiYuanKaLogin::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 0)
        return nullptr;
    if (!_sectionFooter) {
        double width = DeviceProfile::shared().screenWidth;
        auto font = UIFont::systemFontOfSize(11);
        auto size = TextMetrics::sizeWithFont(
            cardLoginForgot, font, CGSize { width - 30, 100 }, NSLineBreakMode::ByWordWrapping);
        _sectionFooter = std::make_shared<UIView>();
        _sectionFooter->initWithFrame(CGRect { 0, 0, width, 36 });
        _sectionFooter->setBackgroundColor(TLAccountViews::rgb(242, 242, 242));
        auto link = TLBButton::getWithFrame(CGRect { width - 15 - size.width, 6, size.width, size.height + 13 },
            TLBControlAction {
                WeakRef<NSObject>(self()), [weakSelf = this->weakSelf<TLHuiYuanKaLogin>()](UIControl& sender) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->phonecall(&sender);
                } });
        link->setTitle(cardLoginForgot, UIControlState::Normal);
        link->setTitleColor(cardLoginBlue(), UIControlState::Normal);
        link->titleLabel()->setFont(font);
        link->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
        _sectionFooter->addSubview(link);
    }
    return _sectionFooter;
}

void TLHuiYuanKaLogin::gotoBack(const std::string& cardNumber)
{
    auto protectedSelf = self<TLHuiYuanKaLogin>();
    auto login = delegate.lock();
    if (login && login->respondsToSelector("HuiYuannoLoginAndCancel:"))
        login->performSelector("HuiYuannoLoginAndCancel:", { Value(cardNumber) });
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(false);
}

void TLHuiYuanKaLogin::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLHuiYuanKaLogin::btnClickedLogin(UIControl* sender)
{
    // The key wait turns the run loop: a second confirmation meanwhile is ignored.
    TLAccountBusyScope busy(_isConfirming);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLHuiYuanKaLogin>();
    view()->endEditing(true);
    if (sender)
        sender->setHighlighted(false);
    if (!btnAllow || !btnAllow->isSelected()) {
        showToastWithMessage(std::string("请阅读并同意《途洛在线服务协议》"));
        return;
    }
    auto name = cardLoginTrimmed(textFieldName ? textFieldName->text() : std::string());
    if (name.empty()) {
        showToastWithMessage(std::string("请输入会员卡号"));
        return;
    }
    if (!Regex::matches(name, "^[0-9_]{0,20}$")) {
        showToastWithMessage(std::string("请输入正确的会员卡号"));
        return;
    }
    auto password = textFieldPassword ? textFieldPassword->text() : std::string();
    if (password.empty()) {
        showToastWithMessage(std::string("请输入密码"));
        return;
    }
    bool withCaptcha = isCaptchaRequired();
    std::string code;
    if (withCaptcha) {
        code = cardLoginTrimmed(textFieldVerificationCode ? textFieldVerificationCode->text() : std::string());
        if (code.empty()) {
            showToastWithMessage(std::string("请输入验证码"));
            return;
        }
        if (Text::utf16Length(code) != 4) {
            showToastWithMessage(std::string("请输入正确的4位校验码"));
            return;
        }
    }
    auto user = TLFUserInfo::shared();
    auto remembered = TLSqlite::queryUserLoginData();
    if (TLFBaseUserInfo::shared()->isLogined && remembered && JsonField::text(*remembered, "username") == name) {
        // The typed account is the one logged in: nothing to ask the store.
        TLSqlite::updateUserLoginData(name, std::string(), "NO");
        user->isNeedCaptchaAfter3rdLoginFaild = false;
        auto login = delegate.lock();
        if (login && login->respondsToSelector("HuiYuanloginSuccessAndWillDismiss"))
            login->performSelector("HuiYuanloginSuccessAndWillDismiss", {});
        dismissViewControllerAnimated(true);
        return;
    }
    auto key = req_URL_GetMD5Key();
    auto sign = key ? loginSign(name, password, *key) : std::string();
    auto cipherKey = TLBCommonCrypto::keyOf3DES();
    auto encryptedName = TLBCommonCrypto::desEncrypt(name, cipherKey).value_or(std::string());
    auto encryptedPassword = TLBCommonCrypto::desEncrypt(password, cipherKey).value_or(std::string());
    auto lastName = NSUserDefaults::standardUserDefaults()->stringForKey(TLFLoginVC::lastLoginNameDefault);
    if (lastName && *lastName != encryptedName)
        user->isChangeAccountWhenLoginTimeOut = true;
    Json params = { { "sign", sign }, { "loginName", encryptedName }, { "passWord", encryptedPassword },
        { "autoLoginMode", "" } };
    if (withCaptcha)
        params["captcha"] = code;
    if (huiYuanKaRequest)
        huiYuanKaRequest->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    huiYuanKaRequest = request;
    request->setNetHUDShowView(view());
    request->setReqUrl(TLAccountAwait::mobileBase() + loginPath);
    request->setReqParams(params);
    // The password travels over HTTPS only, whatever the configuration's HTTPS switch says.
    request->setIsHttpsReq(true);
    // The screen keeps the request: its blocks hold the screen weakly, so that the two do not keep each other.
    auto weakSelf = this->weakSelf<TLHuiYuanKaLogin>();
    request->reqSuccess(
        [weakSelf, name, encryptedPassword](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_Login(finished.idHandleredResult, name, encryptedPassword);
        },
        [weakSelf, name, encryptedPassword](TLBaseDataRequest& failed, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_Login(failed.idHandleredResult, name, encryptedPassword);
        },
        [](TLBaseDataRequest&) {});
}

std::optional<std::string> TLHuiYuanKaLogin::req_URL_GetMD5Key()
{
    auto reply
        = TLAccountAwait::send(reqGetKey, nullptr, TLAccountAwait::mobileBase() + keyPath, Json::object(), false);
    auto key = JsonField::text(reply, "key");
    if (!TLAccountAwait::isSuccess(reply) || !reply.contains("key") || !reply["key"].is_string())
        return std::nullopt;
    return key;
}

void TLHuiYuanKaLogin::reqSucc_URL_Login(const Json& reply, const std::string& name, const std::string&)
{
    auto user = TLFUserInfo::shared();
    user->isNeedCaptchaAfter3rdLoginFaild = false;
    if (!TLAccountAwait::isSuccess(reply))
        return;
    TLAccountAwait::track("TLFLoginRegisterBCL", "sendMaiMaMenDianDengLuChengGongWithProp27:", Json(prop27));
    auto encryptedName = TLBCommonCrypto::desEncrypt(name, TLBCommonCrypto::keyOf3DES()).value_or(std::string());
    NSUserDefaults::standardUserDefaults()->setObject(encryptedName, TLFLoginVC::lastLoginNameDefault);
    TLSqlite::updateUserLoginData(name, std::string(), "NO");
    user->setUserStatusWhenLoginSuccess();
    Json userData = reply;
    if (!userData.contains("loginName") || userData["loginName"].is_null())
        userData["loginName"] = name;
    userData.erase("mobile");
    // The password, even enciphered, is no part of the user's data.
    userData.erase("LoginPassword");
    user->SetUserValue(userData);
    TLBCommonTool::sendMessageToPodManager("TLFLoginRegisterManager", "loginSuccessOperation", {});
    if (JsonField::text(reply, "isActivated") == "N") {
        auto activation
            = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLActivateCodeVC"));
        auto navigation = navigationController();
        if (activation && navigation)
            navigation->pushViewController(activation, true);
    } else {
        dismissViewControllerAnimated(true);
    }
    user->isYanZhengShouJi = -1;
    user->isNeedCaptchaAfter3rdLoginFaild = false;
    NeedCaptchaUserName.clear();
}

void TLHuiYuanKaLogin::reqFail_URL_Login(const Json& reply, const std::string& name, const std::string&)
{
    if (JsonField::text(reply, "isSuccess") == "F") {
        showAlertWithTitle(std::string("您的帐户已被冻结"), std::string());
    } else if (reply.is_object() && reply.contains("failReason") && JsonField::text(reply, "failCode") != "E001") {
        auto reason = JsonField::text(reply, "failReason");
        auto alertDelegate = std::static_pointer_cast<UIAlertViewDelegate>(self<TLHuiYuanKaLogin>());
        if (reason == "您的会员卡已绑定手机号，是否登录？" || reason == "手机号已被注册，是否登录？"
            || reason == "该手机号与会员卡已绑定，是否登录？")
            showAlertWithMessage(reason, alertDelegate, boundCardAlertTag, std::string("是"), std::string("否"));
        else if (reason == "您的卡号已冻结不可绑定，是否咨询客服？"
            || reason == "您的卡号已注销不可绑定，是否咨询客服？")
            showAlertWithMessage(reason, alertDelegate, blockedCardAlertTag, std::string("是"), std::string("否"));
    }
    req_URL_CodeImage();
    if (JsonField::text(reply, "isNeedCaptcha") == "Y") {
        TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild = true;
        NeedCaptchaUserName = name;
        if (tView)
            tView->reloadData();
    }
}

void TLHuiYuanKaLogin::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (buttonIndex != 0)
        return;
    auto protectedSelf = self<TLHuiYuanKaLogin>();
    if (alert.tag == boundCardAlertTag) {
        auto login = delegate.lock();
        if (login && login->respondsToSelector("HuiYuannoLoginAndCancel:"))
            login->performSelector(
                "HuiYuannoLoginAndCancel:", { Value(textFieldName ? textFieldName->text() : std::string()) });
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
    } else if (alert.tag == blockedCardAlertTag) {
        dialServiceLine();
    }
}

void TLHuiYuanKaLogin::codeImageBtnClicked()
{
    if (!requestCodeImage)
        req_URL_CodeImage();
}

void TLHuiYuanKaLogin::req_URL_CodeImage()
{
    requestCodeImage = true;
    if (!captchaLoader)
        captchaLoader = std::make_shared<TLRegisterCaptchaLoader>();
    auto weakSelf = this->weakSelf<TLHuiYuanKaLogin>();
    captchaLoader->load(nullptr, view(), [weakSelf](const Ref<UIImage>& picture) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->requestCodeImage = false;
        if (picture)
            strongSelf->updateImageView(picture);
    });
}

void TLHuiYuanKaLogin::updateImageView(const Ref<UIImage>& image)
{
    if (btnCodeImage)
        btnCodeImage->setBackgroundImage(image, UIControlState::Normal);
    if (textFieldVerificationCode)
        textFieldVerificationCode->setText(std::string());
}

std::optional<bool> TLHuiYuanKaLogin::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field != textFieldName.get() || NeedCaptchaUserName.empty() || TLBAppInfo::shared()->isAlwaysCaptcha)
        return true;
    // The text the edit leaves: the replacement takes the place of the range.
    auto prospective = TLAccountViews::editedText(field, range.location, range.length, string);
    auto user = TLFUserInfo::shared();
    if (!tView)
        return true;
    if (prospective == NeedCaptchaUserName) {
        user->isNeedCaptchaAfter3rdLoginFaild = true;
        if (tView->numberOfRowsInSection(0) < 3) {
            tView->beginUpdates();
            tView->insertRowsAtIndexPaths({ NSIndexPath::indexPathForRow(2, 0) }, UITableViewRowAnimation::Bottom);
            tView->endUpdates();
        }
    } else {
        user->isNeedCaptchaAfter3rdLoginFaild = false;
        if (tView->numberOfRowsInSection(0) == 3) {
            tView->beginUpdates();
            tView->deleteRowsAtIndexPaths({ NSIndexPath::indexPathForRow(2, 0) }, UITableViewRowAnimation::Top);
            tView->endUpdates();
        }
    }
    return true;
}

std::optional<bool> TLHuiYuanKaLogin::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    auto weakSelf = this->weakSelf<TLHuiYuanKaLogin>();
    auto confirmLater = [weakSelf] {
        DispatchQueue::main()->after(0.1, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnClickedLogin(nullptr);
        });
    };
    if (&field == textFieldName.get()) {
        if (textFieldPassword)
            textFieldPassword->becomeFirstResponder();
    } else if (&field == textFieldPassword.get()) {
        if (isCaptchaRequired() && textFieldVerificationCode)
            textFieldVerificationCode->becomeFirstResponder();
        else
            confirmLater();
    } else if (&field == textFieldVerificationCode.get()) {
        confirmLater();
    }
    return true;
}

void TLHuiYuanKaLogin::phonecall(UIControl* sender)
{
    if (!sender) {
        dialServiceLine();
        return;
    }
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRect { 0, 0, 270, 95 });
    content->setBackgroundColor(UIColor::whiteColor());
    auto text = TLAccountViews::label(
        CGRect { 15, 40, 240, 15 }, "确认重置会员卡密码吗？", 14, TLAccountViews::rgb(51, 51, 51));
    text->setTextAlignment(NSTextAlignment::Center);
    content->addSubview(text);
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(content, std::nullopt, std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLHuiYuanKaLogin>()), std::string("重置"), { "取消" });
    alert->setButtonTitleColor(TLAccountViews::rgb(239, 48, 48), 0);
    alert->show();
}

void TLHuiYuanKaLogin::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    if (buttonIndex != 0)
        return;
    auto reset
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFMengDianKaSetPasswordVC"));
    auto navigation = navigationController();
    if (!reset || !navigation)
        return;
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(reset))
        screen->prop27 = "我的途洛:首页:门店卡绑定";
    reset->performSelector("setSuperVC:", { Value(self()) });
    navigation->pushViewController(reset, true);
}

void TLHuiYuanKaLogin::dialServiceLine() { dialWithPrompt(*this, serviceLine()); }
