#include "src/account/TLForgetPasswordViewController.h"

#include "src/account/StepView.h"
#include "src/account/TLAccountViews.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLForgetPasswordViewController)

namespace {

constexpr const char* forgetCheckUserPath = "/profile/pwdreset/checkUserName.jsp";
constexpr const char* forgetVerifyCodePath = "/profile/pwdreset/validateVerifyCode.jsp";
constexpr const char* forgetKeyPath = "/supplement/encryptKey.jsp";
constexpr const char* forgetSubmitPath = "/profile/pwdreset/findBackPassword.jsp";
constexpr const char* forgetPicturePath = "/profile/pictureCheckCode.jsp";

Ref<UIView> forgetRow(const CGRect& frame, const std::string& title, long tag)
{
    auto row = TLAccountViews::fieldBox(frame);
    row->tag = tag;
    auto label = TLAccountViews::label(CGRect { 5, 0, 60, 45 }, title, 14, TLAccountViews::rgb(51, 51, 51));
    label->setTextAlignment(NSTextAlignment::Center);
    row->addSubview(label);
    return row;
}

}

TLForgetPasswordViewController::~TLForgetPasswordViewController()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    for (auto* request : { &reqForget, &reqImgCode }) {
        if (*request)
            (*request)->cancelRequest();
    }
    if (captchaLoader)
        captchaLoader->cancel();
}

void TLForgetPasswordViewController::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    initAllViews();
    initData();
    TLAccountAwait::track("TLFLoginRegisterBCL", "sendMaiMaZhaoHuiMiMaWithProp27:", Json());
    auto weakSelf = this->weakSelf<TLForgetPasswordViewController>();
    Value::Callback whenKnown = [weakSelf](const Values& arguments) -> Value {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return {};
        bool isNeeded = false;
        if (!arguments.empty()) {
            if (auto* flag = arguments[0].json())
                isNeeded = flag->is_boolean() ? flag->get<bool>() : (flag->is_number() && flag->get<double>() != 0);
        }
        if (isNeeded == strongSelf->isShowImgCode)
            return {};
        strongSelf->isShowImgCode = isNeeded;
        strongSelf->layoutFirstView();
        if (isNeeded)
            strongSelf->req_URL_ImgCode();
        return {};
    };
    TLBCommonTool::sendMessageToPodManager("TLFLoginRegisterManager", "sendYZMReq:", { Value(whenKnown) });
}

void TLForgetPasswordViewController::initData()
{
    step = 0;
    isHadSendCaptcha = false;
    isShowImgCode = false;
    backLoginName.clear();
    backPhoneNum.clear();
}

void TLForgetPasswordViewController::initNecessaryViews()
{
    TLAccountAwait::observeStays(self<TLForgetPasswordViewController>(), "applicationDidBecomeActive");
    createNavBarViewWithTitle(std::string("忘记密码"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLForgetPasswordViewController>(), &TLForgetPasswordViewController::btnClickBack });
    createNavRightBtnWithItem(std::string("关闭"),
        { self<TLForgetPasswordViewController>(), &TLForgetPasswordViewController::closeBtnClick });
}

void TLForgetPasswordViewController::initAllViews()
{
    initNecessaryViews();
    auto& device = DeviceProfile::shared();
    double width = device.screenWidth;
    double height = device.screenHeight;
    view()->setBackgroundColor(UIColor::whiteColor());
    stepView = std::make_shared<StepView>();
    stepView->initWithFrame(CGRect { 0, 64, width, 44 });
    stepView->setAllSteps(2);
    stepView->setCurrentStep(0);
    stepView->userInteractionEnabled = false;
    view()->addSubview(stepView);

    contentScrollView = std::make_shared<UIScrollView>();
    contentScrollView->initWithFrame(CGRect { 0, 108, width, height - 108 });
    contentScrollView->setContentSize(CGSize { width * 2, height - 108 });
    contentScrollView->scrollEnabled = false;
    view()->addSubview(contentScrollView);
    auto target = self();
    auto firstPage = TLBScrollView::getWithFrame(CGRect { 0, 0, width, height - 108 }, target);
    firstPage->setIsKeyBoardResponse(true);
    contentScrollView->addSubview(firstPage);
    buildFirstPage(*firstPage);
    auto secondPage = TLBScrollView::getWithFrame(CGRect { width, 0, width, height - 108 }, target);
    secondPage->setIsKeyBoardResponse(true);
    contentScrollView->addSubview(secondPage);
    buildSecondPage(*secondPage);
    layoutFirstView();
}

void TLForgetPasswordViewController::buildFirstPage(UIView& page)
{
    double width = DeviceProfile::shared().screenWidth;
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLForgetPasswordViewController>());
    _phoneRow = forgetRow(CGRect { 10, 10, width - 20, 45 }, "手机号:", phoneRowTag);
    phoneNumberTextField = TLBTextField::getWithFrame<TLTextFieldNumberPad>(CGRect { 65, 1, width - 90, 44 }, delegate);
    phoneNumberTextField->setPlaceholder("请输入11位手机号");
    phoneNumberTextField->keyboardType = UIKeyboardType::NumberPad;
    phoneNumberTextField->setFont(UIFont::systemFontOfSize(14));
    phoneNumberTextField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    phoneNumberTextField->returnKeyType = UIReturnKeyType::Next;
    phoneNumberTextField->tag = phoneFieldTag;
    _phoneRow->addSubview(phoneNumberTextField);
    page.addSubview(_phoneRow);

    _pictureRow = forgetRow(CGRect { 10, 0, width - 160, 45 }, "验证码:", pictureRowTag);
    textfImgCode = TLBTextField::getWithFrame(CGRect { 65, 1, width - 230, 44 }, delegate);
    textfImgCode->setPlaceholder("请输入验证码");
    textfImgCode->setFont(UIFont::systemFontOfSize(14));
    textfImgCode->returnKeyType = UIReturnKeyType::Done;
    _pictureRow->addSubview(textfImgCode);
    page.addSubview(_pictureRow);
    btnImgCode = TLBButton::getWithFrame(CGRect { width - 140, 0, 75, 25 },
        TLBControlAction {
            self<TLForgetPasswordViewController>(), &TLForgetPasswordViewController::btnImgCodeClicked });
    btnImgCode->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
    page.addSubview(btnImgCode);

    _smsRow = forgetRow(CGRect { 10, 0, width - 160, 45 }, "验证码:", smsRowTag);
    captchaTextField = TLBTextField::getWithFrame<TLTextFieldNumberPad>(CGRect { 65, 1, width - 230, 44 }, delegate);
    captchaTextField->setPlaceholder("请输入验证码");
    captchaTextField->keyboardType = UIKeyboardType::NumberPad;
    captchaTextField->setFont(UIFont::systemFontOfSize(14));
    captchaTextField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    captchaTextField->returnKeyType = UIReturnKeyType::Done;
    captchaTextField->tag = smsFieldTag;
    _smsRow->addSubview(captchaTextField);
    page.addSubview(_smsRow);

    countDownBtn = std::make_shared<CountDownBtn>();
    countDownBtn->initWithFrame(CGRect { width - 140, 0, 130, 45 });
    countDownBtn->isAutoCountdown = false;
    countDownBtn->setSecondsCount(120);
    countDownBtn->tag = countDownBtnTag;
    countDownBtn->addTarget(self<TLForgetPasswordViewController>(),
        &TLForgetPasswordViewController::sendCaptchaForPhone, UIControlEvents::TouchUpInside);
    auto weakSelf = this->weakSelf<TLForgetPasswordViewController>();
    countDownBtn->endCountDownBlock = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->countdownEnded();
    };
    page.addSubview(countDownBtn);

    labCountDownInfo = TLBLabel::getWithFrame(CGRect { 15, 0, width - 30, 40 },
        "短信已发送到您的手机，如在 120 秒之内还没有收到短信验证码，请重新获取验证码",
        TLAccountViews::rgb(153, 153, 153), UIFont::systemFontOfSize(13));
    labCountDownInfo->numberOfLines = 0;
    labCountDownInfo->setHidden(true);
    page.addSubview(labCountDownInfo);

    _nextButton = TLBButton::getTypeB20WithFrame(CGRect { 60, 0, width - 125, 42 },
        TLBControlAction {
            self<TLForgetPasswordViewController>(), &TLForgetPasswordViewController::btnClickedNextStep },
        "下一步");
    _nextButton->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    _nextButton->tag = nextButtonTag;
    page.addSubview(_nextButton);

    labTip = TLBLabel::getWithFrame(CGRect { 10, 0, 300, 18 }, "【提示】仅限手机号已验证或手机号注册用户找回密码",
        TLAccountViews::rgb(153, 153, 153), UIFont::systemFontOfSize(12));
    page.addSubview(labTip);
}

void TLForgetPasswordViewController::buildSecondPage(UIView& page)
{
    double width = DeviceProfile::shared().screenWidth;
    auto red = TLAccountViews::rgb(239, 48, 48);
    page.addSubview(TLAccountViews::label(CGRect { 20, 15, 130, 20 }, "您可使用手机号登录：", 13, red));
    phoneLbl = TLAccountViews::label(CGRect { 150, 15, 150, 20 }, "", 13, red);
    page.addSubview(phoneLbl);
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLForgetPasswordViewController>());
    auto makeRow = [&](double y, const std::string& title, double titleWidth, const CGRect& fieldFrame,
                       const std::string& placeholder, long tag, UIReturnKeyType returnKey) {
        auto row = TLAccountViews::fieldBox(CGRect { 10, y, width - 20, 45 });
        row->addSubview(
            TLAccountViews::label(CGRect { 10, 0, titleWidth, 45 }, title, 14, TLAccountViews::rgb(51, 51, 51)));
        auto field = TLBTextField::getWithFrame(fieldFrame, delegate);
        field->setPlaceholder(placeholder);
        field->keyboardType = UIKeyboardType::EmailAddress;
        field->secureTextEntry = true;
        field->setFont(UIFont::systemFontOfSize(14));
        field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
        field->returnKeyType = returnKey;
        field->tag = tag;
        row->addSubview(field);
        page.addSubview(row);
        return field;
    };
    aNewPasswordTextField = makeRow(45, "设置新密码：", 90, CGRect { 100, 1, width - 120, 44 }, "请输入密码",
        newPasswordFieldTag, UIReturnKeyType::Next);
    page.addSubview(TLAccountViews::label(CGRect { 20, 95, 280, 20 }, "请使用数字和字母或符号的组合，6-20个字符", 13,
        TLAccountViews::rgb(102, 102, 102)));
    confirmPasswordTextField = makeRow(130, "确认密码：", 80, CGRect { 90, 1, width - 30, 44 }, "请再次输入密码",
        confirmFieldTag, UIReturnKeyType::Done);
    auto submit = TLBButton::getTypeB20WithFrame(CGRect { 40, 210, width - 80, 42 },
        TLBControlAction { self<TLForgetPasswordViewController>(), &TLForgetPasswordViewController::submitNewPassword },
        "提交");
    submit->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    page.addSubview(submit);
}

void TLForgetPasswordViewController::layoutFirstView()
{
    auto place = [](const Ref<UIView>& view, double y) {
        auto frame = view->frame();
        frame.origin.y = y;
        view->setFrame(frame);
    };
    auto bottom = [](const Ref<UIView>& view) { return view->frame().origin.y + view->frame().size.height; };
    place(_phoneRow, 10);
    _pictureRow->setHidden(!isShowImgCode);
    btnImgCode->setHidden(!isShowImgCode);
    if (isShowImgCode) {
        place(_pictureRow, bottom(_phoneRow) + 10);
        place(btnImgCode, _pictureRow->frame().origin.y + 10);
        place(_smsRow, bottom(_pictureRow) + 10);
    } else {
        place(_smsRow, bottom(_phoneRow) + 10);
    }
    place(countDownBtn, _smsRow->frame().origin.y);
    if (!labCountDownInfo->isHidden()) {
        place(labCountDownInfo, bottom(_smsRow) + 10);
        place(_nextButton, bottom(labCountDownInfo) + 10);
    } else {
        place(_nextButton, bottom(_smsRow) + 20);
    }
    place(labTip, bottom(_nextButton) + 10);
}

void TLForgetPasswordViewController::setStep(long newStep)
{
    if (newStep == step)
        return;
    step = newStep;
    auto weakSelf = this->weakSelf<TLForgetPasswordViewController>();
    UIView::animateWithDuration(newStep == 1 ? 0.3 : 0.38, [weakSelf, newStep] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->stepView->setCurrentStep(newStep);
        double x = newStep == 1 ? strongSelf->contentScrollView->frame().size.width : 0;
        strongSelf->contentScrollView->setContentOffset(CGPoint { x, 0 });
    });
}

std::string TLForgetPasswordViewController::secureURL(const char* path, bool& isHTTPS) const
{
    return TLAccountAwait::secureURL(TLAccountAwait::mobileBase() + path, isHTTPS);
}

void TLForgetPasswordViewController::cancleAllTextFieldResponder()
{
    for (auto& field : std::initializer_list<Ref<UITextField>> {
             phoneNumberTextField, captchaTextField, textfImgCode, aNewPasswordTextField, confirmPasswordTextField }) {
        if (field)
            field->resignFirstResponder();
    }
}

// MARK: - Phone and code

bool TLForgetPasswordViewController::phoneNumCheck(const std::string& phone)
{
    if (phone.empty()) {
        TLAccountViews::toast(view(), "请输入手机号", 1.5f);
        return false;
    }
    if (!TLBCheckRule::isMobileNumberForCode(phone)) {
        TLAccountViews::toast(view(), "请输入正确的手机号", 1.5f);
        return false;
    }
    return true;
}

void TLForgetPasswordViewController::sendCaptchaForPhone(UIControl&)
{
    isHadSendCaptcha = true;
    cancleAllTextFieldResponder();
    if (!phoneNumCheck(TLAccountViews::textOf(phoneNumberTextField)))
        return;
    if (isShowImgCode && TLBExtension::tlSpaceTrimAll(TLAccountViews::textOf(textfImgCode)).empty()) {
        TLAccountViews::toast(view(), "请输入验证码", 1.5f);
        return;
    }
    requestCaptcha();
}

void TLForgetPasswordViewController::requestCaptcha()
{
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLForgetPasswordViewController>();
    phoneNumberTextField->userInteractionEnabled = false;
    auto info = TLBAppInfo::shared()->baseInfo;
    auto udid = info ? info->strUDID : std::string();
    Json params = {
        { "userType", 2 },
        { "loginName", TLAccountViews::textOf(phoneNumberTextField) },
        { "c", TLBCommonCrypto::desEncrypt(udid, TLBCommonCrypto::keyOfMDYZM()).value_or(std::string()) },
    };
    if (isShowImgCode)
        params["captcha"] = TLBExtension::tlSpaceTrimAll(TLAccountViews::textOf(textfImgCode));
    bool isHTTPS = false;
    auto url = secureURL(forgetCheckUserPath, isHTTPS);
    auto reply = TLAccountAwait::send(reqForget, view(), url, params, isHTTPS);
    if (!reply.is_object()) {
        phoneNumberTextField->userInteractionEnabled = true;
        return;
    }
    if (TLAccountAwait::isSuccess(reply)) {
        backLoginName = JsonField::text(reply, "loginName");
        backPhoneNum = TLAccountViews::trimmed(Text::trimCharacters(JsonField::text(reply, "mobile"), " \t\r\n"));
        if (Text::utf16Length(backPhoneNum) == 11)
            showPhoneNum = PersonalNumberMask::phone(backPhoneNum);
        TLAccountViews::toast(
            view()->window() ? Ref<UIView>(view()->window()) : view(), JsonField::text(reply, "successMessage"), 2.0f);
        countDownBtn->starCountDown(countDownBtn.get());
        labCountDownInfo->setHidden(false);
        layoutFirstView();
        return;
    }
    TLAccountViews::toast(view(), RequestFailure::ofAnswer(reply).message(), 1.5f);
    if (JsonField::text(reply, "failCode") == "E003") {
        isShowImgCode = true;
        req_URL_ImgCode();
    }
    labCountDownInfo->setHidden(true);
    layoutFirstView();
    phoneNumberTextField->userInteractionEnabled = true;
}

void TLForgetPasswordViewController::countdownEnded()
{
    phoneNumberTextField->userInteractionEnabled = true;
    labCountDownInfo->setHidden(true);
    layoutFirstView();
}

void TLForgetPasswordViewController::btnClickedNextStep(UIControl&)
{
    cancleAllTextFieldResponder();
    if (!phoneNumCheck(TLAccountViews::textOf(phoneNumberTextField)))
        return;
    if (!isHadSendCaptcha) {
        TLAccountViews::toast(view(), "请输入验证码", 1.5f);
        return;
    }
    if (TLAccountViews::textOf(captchaTextField).empty()) {
        showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    if (!req_URL_VerifyCode())
        return;
    setStep(1);
    captchaTextField->setText(std::string());
    countDownBtn->endOfCountDown();
}

bool TLForgetPasswordViewController::req_URL_VerifyCode()
{
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return false;
    auto protectedSelf = self<TLForgetPasswordViewController>();
    Json params = {
        { "loginName", backLoginName },
        { "mobile", backPhoneNum },
        { "verifyCode", TLAccountViews::textOf(captchaTextField) },
    };
    bool isHTTPS = false;
    auto url = secureURL(forgetVerifyCodePath, isHTTPS);
    auto reply = TLAccountAwait::send(reqForget, view(), url, params, isHTTPS);
    if (!TLAccountAwait::isSuccess(reply))
        return false;
    VerificationCaptchaDict = reply;
    phoneLbl->setText(showPhoneNum);
    return true;
}

// MARK: - New password

bool TLForgetPasswordViewController::newPasswordCheck(const std::string& password)
{
    auto fault = TLAccountAwait::newPasswordFault(password, backLoginName, TLAccountAwait::PasswordRules::Recovery);
    if (fault.empty())
        return true;
    TLAccountViews::toast(view(), fault, 1.5f);
    return false;
}

bool TLForgetPasswordViewController::confirmPasswordCheck(const std::string& confirmation)
{
    if (confirmation.empty()) {
        TLAccountViews::toast(view(), "请输入确认密码", 1.5f);
        return false;
    }
    if (confirmation != TLAccountViews::textOf(aNewPasswordTextField)) {
        TLAccountViews::toast(view(), "两次输入的新密码不一致", 1.5f);
        return false;
    }
    return true;
}

void TLForgetPasswordViewController::submitNewPassword(UIControl&)
{
    cancleAllTextFieldResponder();
    auto password = TLAccountViews::textOf(aNewPasswordTextField);
    auto confirmation = TLAccountViews::textOf(confirmPasswordTextField);
    if (!newPasswordCheck(password) || !confirmPasswordCheck(confirmation))
        return;
    requestConfirmPassword({ { "newPassword", password }, { "confirmPassword", confirmation } });
}

std::string TLForgetPasswordViewController::submitSign(
    const std::string& loginName, const std::string& password, const std::string& key)
{
    if (key.empty())
        return {};
    // A key shorter than three characters is used whole.
    auto prefixEnd = Text::utf16OffsetToByteOffset(key, std::min<std::size_t>(3, Text::utf16Length(key)));
    auto signedText = loginName + password + TLBCommonCrypto::keyOfRecoverySign() + key.substr(0, prefixEnd);
    return TLBCommonCrypto::md5Encrypt(signedText).value_or(std::string());
}

std::optional<std::string> TLForgetPasswordViewController::getMd5Key()
{
    auto reply
        = TLAccountAwait::send(reqForget, nullptr, TLAccountAwait::mobileBase() + forgetKeyPath, Json::object(), false);
    if (!TLAccountAwait::isSuccess(reply) || !reply.contains("key") || !reply["key"].is_string())
        return std::nullopt;
    return reply["key"].get<std::string>();
}

void TLForgetPasswordViewController::requestConfirmPassword(const Json& passwords)
{
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLForgetPasswordViewController>();
    auto password = JsonField::text(passwords, "newPassword");
    auto confirmation = JsonField::text(passwords, "confirmPassword");
    auto key = getMd5Key().value_or(std::string());
    auto loginKey = TLBCommonCrypto::keyOfLogin();
    Json params = {
        { "passWord", TLBCommonCrypto::desEncrypt(password, loginKey).value_or(std::string()) },
        { "confirmWord", TLBCommonCrypto::desEncrypt(confirmation, loginKey).value_or(std::string()) },
        { "userType", 0 },
        { "loginName", backLoginName },
        { "sign", submitSign(backLoginName, password, key) },
        { "token", JsonField::text(VerificationCaptchaDict, "token") },
    };
    // Passwords go over HTTPS whatever the configuration says.
    auto url = TLAccountAwait::withHTTPSScheme(TLAccountAwait::mobileBase() + forgetSubmitPath);
    // Its failure is told in an alert alone.
    auto reply = TLAccountAwait::send(reqForget, view(), url, params, true, TLAccountAwait::FailureToast::Left);
    if (TLAccountAwait::isSuccess(reply)) {
        busy.done();
        // The toast stays over the login screen the recovery pops back to.
        auto navigation = navigationController();
        TLAccountViews::toast(navigation ? navigation->view() : view(), "您的账户密码重置成功", 2.0f);
        TLFNetCookie::cleanCookie();
        if (navigation)
            navigation->popViewControllerAnimated(true);
        return;
    }
    showAlertWithTitle(std::string(), TLAccountAwait::failureOf(reqForget, reply).message());
}

// MARK: - Picture captcha

void TLForgetPasswordViewController::req_URL_ImgCode()
{
    if (reqImgCode)
        reqImgCode->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqImgCode = request;
    auto weakSelf = this->weakSelf<TLForgetPasswordViewController>();
    request->reqWithViewParamsUrl(
        view(), Json::object(), TLAccountAwait::mobileBase() + forgetPicturePath,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto address = JsonField::text(finished.idHandleredResult, "photoUrl");
            if (address.empty())
                return;
            if (!strongSelf->captchaLoader)
                strongSelf->captchaLoader = std::make_shared<TLRegisterCaptchaLoader>();
            WeakRef<TLForgetPasswordViewController> weakScreen = strongSelf;
            strongSelf->captchaLoader->loadPicture(
                address, strongSelf->view(), [weakScreen](const Ref<UIImage>& image) {
                    if (auto screen = weakScreen.lock(); screen && image)
                        screen->btnImgCode->setImage(image, UIControlState::Normal);
                });
        },
        [](TLBaseDataRequest&) {});
}

void TLForgetPasswordViewController::btnImgCodeClicked(UIControl&) { req_URL_ImgCode(); }

// MARK: - Leaving and the background

void TLForgetPasswordViewController::btnClickBack(UIControl&)
{
    if (step == 0) {
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    step = 0;
    aNewPasswordTextField->setText(std::string());
    confirmPasswordTextField->setText(std::string());
    auto weakSelf = this->weakSelf<TLForgetPasswordViewController>();
    UIView::animateWithDuration(0.38, [weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->stepView->setCurrentStep(0);
            strongSelf->contentScrollView->setContentOffset(CGPoint { 0, 0 });
        }
    });
}

void TLForgetPasswordViewController::closeBtnClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLForgetPasswordViewController::handleNotify2() { countdownKeeper.enteredBackground(countDownBtn.get()); }

void TLForgetPasswordViewController::handleNotify()
{
    if (!countdownKeeper.becameActive(countDownBtn.get()))
        return;
    labCountDownInfo->setHidden(true);
    layoutFirstView();
}

// MARK: - Typing

std::optional<bool> TLForgetPasswordViewController::textField(
    UITextField& field, NSRange range, const std::string& string)
{
    auto weakSelf = this->weakSelf<TLForgetPasswordViewController>();
    if (&field == phoneNumberTextField.get()) {
        bool wasWhole = Text::utf16Length(field.text()) >= 11;
        auto whole = MobileNumberInput::completedNumber(field, range, string);
        bool fieldMakesIt = MobileNumberInput::shouldChangeCharacters(field, range, string);
        // The number just completed hands the keyboard on.
        if (whole && !wasWhole) {
            if (TLBCheckRule::tlCheckMobileNumber(*whole)) {
                DispatchQueue::main()->async([weakSelf] {
                    auto strongSelf = weakSelf.lock();
                    if (!strongSelf)
                        return;
                    strongSelf->phoneNumberTextField->resignFirstResponder();
                    if (strongSelf->isShowImgCode)
                        strongSelf->textfImgCode->becomeFirstResponder();
                    else
                        strongSelf->captchaTextField->becomeFirstResponder();
                });
            } else {
                TLAccountViews::toast(view(), "请输入正确的手机号码", 1.5f);
            }
        }
        return fieldMakesIt;
    }
    if (string.empty())
        return true;
    auto length = Text::utf16Length(field.text());
    if (&field == captchaTextField.get()) {
        if (length + Text::utf16Length(string) > 6)
            return false;
        if (length == 5 && range.location <= 5) {
            DispatchQueue::main()->async([weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->captchaTextField->resignFirstResponder();
            });
        }
    }
    return true;
}

std::optional<bool> TLForgetPasswordViewController::textFieldShouldReturn(UITextField& field)
{
    if (&field == phoneNumberTextField.get()) {
        if (isShowImgCode)
            textfImgCode->becomeFirstResponder();
        else
            captchaTextField->becomeFirstResponder();
    } else if (&field == textfImgCode.get()) {
        captchaTextField->becomeFirstResponder();
    } else if (&field == aNewPasswordTextField.get()) {
        confirmPasswordTextField->becomeFirstResponder();
    } else {
        field.resignFirstResponder();
    }
    return true;
}
