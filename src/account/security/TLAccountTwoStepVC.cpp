#include "src/account/security/TLAccountTwoStepVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLAnQuanStepView.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLAccountTwoStepVC)

namespace {

Ref<UIColor> twoStepGrey() { return TLAccountViews::rgb(132, 137, 139); }

}

TLAccountTwoStepVC::~TLAccountTwoStepVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqTotal)
        reqTotal->cancelRequest();
}

void TLAccountTwoStepVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    indexSetp = 1;
    isHadSendCaptcha = false;
    initMainView();
    initNecessaryViews();
    trackPage();
}

void TLAccountTwoStepVC::viewWillAppear(bool animated)
{
    if (isPasswordScreen())
        refreshVerifiedPhoneLabel();
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

std::string TLAccountTwoStepVC::verifiedPhoneText(const std::string& phone)
{
    return "已验证手机号码: " + (phone.empty() ? std::string(" ") : PersonalNumberMask::phone(phone));
}

void TLAccountTwoStepVC::refreshVerifiedPhoneLabel()
{
    if (!labYiYanZheng)
        return;
    labYiYanZheng->setText(verifiedPhoneText(TLFUserInfo::shared()->mobile));
    labYiYanZheng->setTextColor(twoStepGrey(), UIFont::fontWithName("Arial", 16), NSRange { 0, 9 });
}

void TLAccountTwoStepVC::initMainView()
{
    auto& device = DeviceProfile::shared();
    double width = device.screenWidth;
    double height = device.screenHeight;
    view()->setBackgroundColor(TLAccountViews::rgb(242, 242, 242));
    tView = TLBTableView::getWithFrame(CGRect { 0, 0, width, height }, self(), UITableViewStyle::Plain);
    tView->setFuncIsKeyBoardResponse(true);
    view()->addSubview(tView);
    mainScrollView = std::make_shared<UIScrollView>();
    mainScrollView->initWithFrame(CGRect { 0, 132, width, height - 132 });
    mainScrollView->setContentSize(CGSize { width * 2, height - 132 });
    mainScrollView->scrollEnabled = false;
    tView->addSubview(mainScrollView);
    auto firstPage = std::make_shared<UIView>();
    firstPage->initWithFrame(CGRect { 0, 0, width, height - 132 });
    firstPage->setBackgroundColor(UIColor::clearColor());
    mainScrollView->addSubview(firstPage);
    buildFirstStepView(*firstPage);
    auto secondPage = std::make_shared<UIView>();
    secondPage->initWithFrame(CGRect { width, 0, width, height - 132 });
    secondPage->setBackgroundColor(UIColor::clearColor());
    mainScrollView->addSubview(secondPage);
    buildSecondStepView(*secondPage);
    stepView = std::make_shared<TLAnQuanStepView>();
    stepView->initWithFrame(CGRect { 0, 64, width, 68 }, firstStepTitle(), secondStepTitle());
    stepView->setIndexStep(indexSetp);
    tView->addSubview(stepView);
}

void TLAccountTwoStepVC::buildFirstStepView(UIView& page)
{
    double width = DeviceProfile::shared().screenWidth;
    labYiYanZheng = TLBLabel::getWithFrame(
        CGRect { 13, 20, width - 26, 18 }, std::string(), UIColor::blackColor(), UIFont::fontWithName("Arial", 16));
    page.addSubview(labYiYanZheng);
    refreshVerifiedPhoneLabel();
    page.addSubview(TLAccountViews::label(CGRect { 13, 50, width - 26, 18 }, "验证码:", 14, twoStepGrey()));
    auto box = TLAccountViews::fieldBox(CGRect { 10, 75, width - 150, 45 });
    page.addSubview(box);
    captchaTextFeild1 = std::make_shared<UITextField>();
    captchaTextFeild1->initWithFrame(CGRect { 10, 0, width - 170, 45 });
    captchaTextFeild1->setPlaceholder("点击获取验证码");
    captchaTextFeild1->keyboardType = UIKeyboardType::NumberPad;
    captchaTextFeild1->returnKeyType = UIReturnKeyType::Done;
    captchaTextFeild1->setFont(UIFont::systemFontOfSize(15));
    captchaTextFeild1->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    captchaTextFeild1->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLAccountTwoStepVC>());
    box->addSubview(captchaTextFeild1);
    countDownBtn_1 = std::make_shared<CountDownBtn>();
    countDownBtn_1->initWithFrame(CGRect { width - 130, 76, 120, 43 });
    countDownBtn_1->isAutoCountdown = false;
    countDownBtn_1->setSecondsCount(120);
    countDownBtn_1->tag = countDownBtn1Tag;
    countDownBtn_1->addTarget(
        self<TLAccountTwoStepVC>(), &TLAccountTwoStepVC::sendCaptchaForPhone, UIControlEvents::TouchUpInside);
    auto weakSelf = this->weakSelf<TLAccountTwoStepVC>();
    countDownBtn_1->endCountDownBlock = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->captchaTextFeild1->userInteractionEnabled = true;
    };
    page.addSubview(countDownBtn_1);
    page.addSubview(makeButton(CGRect { 10, 137, width - 20, 42 }, "下一步", &TLAccountTwoStepVC::nextBtnClick));
}

Ref<TLBButton> TLAccountTwoStepVC::makeButton(
    const CGRect& frame, const std::string& title, void (TLAccountTwoStepVC::*action)(UIControl&))
{
    TLBControlAction target { self<TLAccountTwoStepVC>(), action };
    auto button = usesStyleB21() ? TLBButton::getTypeB21WithFrame(frame, target, title)
                                 : TLBButton::getTypeB20WithFrame(frame, target, title);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    return button;
}

Ref<UILabel> TLAccountTwoStepVC::generateItemLabel(const CGRect& frame, const std::string& text)
{
    return TLAccountViews::label(frame, text, 15, TLAccountViews::rgb(51, 51, 51));
}

Ref<UITextField> TLAccountTwoStepVC::passwordRow(UIView& page, double y, const std::string& title,
    const std::string& placeholder, UIReturnKeyType returnKey, long tag)
{
    double width = DeviceProfile::shared().screenWidth;
    auto box = TLAccountViews::fieldBox(CGRect { 10, y, width - 20, 45 });
    box->addSubview(generateItemLabel(CGRect { 10, 4, 75, 35 }, title));
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRect { 80, 12, width - 105, 21 });
    field->setPlaceholder(placeholder);
    field->secureTextEntry = true;
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->returnKeyType = returnKey;
    field->tag = tag;
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLAccountTwoStepVC>());
    box->addSubview(field);
    page.addSubview(box);
    return field;
}

void TLAccountTwoStepVC::initNecessaryViews()
{
    TLAccountAwait::observeStays(self<TLAccountTwoStepVC>(), "applicationWillEnterForeground");
    createNavBarViewWithTitle(navigationTitle());
    createNavLeftBtnWithItem(std::string(), { self<TLAccountTwoStepVC>(), &TLAccountTwoStepVC::btnClickBack });
    if (isPasswordScreen())
        runMissingPhoneGuard();
}

void TLAccountTwoStepVC::runMissingPhoneGuard()
{
    if (!TLFUserInfo::shared()->mobile.empty())
        return;
    auto verification = std::make_shared<TLActivateCodeViewController>();
    verification->prop27 = "账户安全";
    auto weakSelf = this->weakSelf<TLAccountTwoStepVC>();
    verification->clickBack = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !TLFUserInfo::shared()->mobile.empty())
            return;
        strongSelf->tView->setDelegate(WeakRef<UITableViewDelegate>());
        strongSelf->tView->setDataSource(WeakRef<UITableViewDataSource>());
        strongSelf->beforeGuardPop();
        if (auto navigation = strongSelf->navigationController())
            navigation->popViewControllerAnimated(false);
    };
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(verification);
    // The screen is not in a window until it is pushed: present once it shows.
    DispatchQueue::main()->async([weakSelf, navigation] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->presentViewController(navigation, false);
    });
}

// MARK: - Code request and check

void TLAccountTwoStepVC::sendCaptchaForPhone(UIControl&)
{
    captchaTextFeild1->resignFirstResponder();
    if (indexSetp != 1)
        return;
    captchaTextFeild1->setPlaceholder("请输入验证码");
    requestCode(TLFUserInfo::shared()->mobile);
}

Json TLAccountTwoStepVC::awaitRequest(Ref<SBRequest>& slot, const std::string& path, const Json& params, bool isHTTPS)
{
    auto navigation = navigationController();
    auto indicatorView = navigation ? navigation->view() : view();
    auto url = TLAccountAwait::mobileBase() + path;
    return TLAccountAwait::send(
        slot, indicatorView, isHTTPS ? TLAccountAwait::withHTTPSScheme(url) : url, params, isHTTPS);
}

bool TLAccountTwoStepVC::requestCode(const std::string& phone)
{
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return false;
    auto protectedSelf = self<TLAccountTwoStepVC>();
    auto reply = awaitRequest(reqTotal, "/profile/generateMobileVerifictioncode.jsp",
        { { "mobile", phone }, { "operateType", codeOperateType() } }, false);
    _lastCodeReply = reply;
    if (!TLAccountAwait::isSuccess(reply))
        return false;
    auto message = JsonField::text(reply, "successMessage");
    auto window = view()->window();
    TLAccountViews::toast(window ? Ref<UIView>(window) : view(), message.empty() ? "短信验证码已发出" : message, 1.5f);
    if (auto* button = currentCountDownButton())
        button->starCountDown(button);
    return true;
}

bool TLAccountTwoStepVC::captchaCheck(const std::string& code)
{
    if (!code.empty())
        return true;
    if (isPasswordScreen())
        showToastWithMessage(std::string("请输入短信验证码"));
    else
        TLAccountViews::toast(view(), "请输入短信验证码", 1.5f);
    return false;
}

void TLAccountTwoStepVC::nextBtnClick(UIControl&)
{
    if (!isHadSendCaptcha) {
        TLAccountViews::toast(view(), "您还未获取短信验证码", 1.5f);
        return;
    }
    auto code = TLAccountViews::textOf(captchaTextFeild1);
    if (!captchaCheck(code))
        return;
    bool isPassed = false;
    {
        TLAccountBusyScope busy(_isAwaiting);
        if (!busy.isOwner())
            return;
        auto protectedSelf = self<TLAccountTwoStepVC>();
        isPassed = checkCode(code);
    }
    if (!isPassed)
        return;
    isHadSendCaptcha = false;
    countDownBtn_1->endOfCountDown();
    indexSetp = 2;
    captchaTextFeild1->resignFirstResponder();
    auto weakSelf = this->weakSelf<TLAccountTwoStepVC>();
    UIView::animateWithDuration(
        0.3,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->mainScrollView->setContentOffset(
                    CGPoint { strongSelf->mainScrollView->frame().size.width, 0 });
        },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stepView->setIndexStep(2);
        });
}

// MARK: - Password rules

bool TLAccountTwoStepVC::newPasswordCheck(const std::string& password)
{
    auto remembered = TLSqlite::queryUserLoginData();
    auto name = remembered ? JsonField::text(*remembered, "username") : std::string();
    auto fault = TLAccountAwait::newPasswordFault(
        TLAccountViews::trimmed(password), name, TLAccountAwait::PasswordRules::TwoStep);
    if (fault.empty())
        return true;
    showToastWithMessage(fault);
    return false;
}

bool TLAccountTwoStepVC::confirmPasswordCheck(const std::string& confirmation)
{
    auto trimmed = TLAccountViews::trimmed(confirmation);
    if (trimmed.empty()) {
        showToastWithMessage(std::string("请输入确认密码"));
        return false;
    }
    if (trimmed != TLAccountViews::textOf(_newPasswordField)) {
        showToastWithMessage(std::string("两次输入的新密码不一致"));
        if (_newPasswordField)
            _newPasswordField->setText(std::string());
        if (_confirmPasswordField)
            _confirmPasswordField->setText(std::string());
        return false;
    }
    return true;
}

void TLAccountTwoStepVC::forgetRememberedPassword()
{
    auto remembered = TLSqlite::queryUserLoginData();
    auto name = remembered ? JsonField::text(*remembered, "username") : std::string();
    TLSqlite::updateUserLoginData(name, std::string(), "NO");
}

// MARK: - Leaving, alerts and the background

void TLAccountTwoStepVC::btnClickBack(UIControl&)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(std::string(), leaveMessage(),
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLAccountTwoStepVC>()), std::string("取消"), { "确定" });
    alert->tag = leaveAlertTag;
    alert->show();
}

void TLAccountTwoStepVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag == leaveAlertTag) {
        if (buttonIndex != 1)
            return;
        view()->userInteractionEnabled = false;
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (successAlertTag() != 0 && alert.tag == successAlertTag()) {
        auto weakSelf = this->weakSelf<TLAccountTwoStepVC>();
        DispatchQueue::main()->after(1.0, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->dismissView();
        });
    }
}

void TLAccountTwoStepVC::handleNotify2() { countdownKeeper.enteredBackground(currentCountDownButton()); }

void TLAccountTwoStepVC::handleNotify()
{
    // The password screens keep only step 1's countdown.
    if (isPasswordScreen() && indexSetp != 1)
        return;
    countdownKeeper.becameActive(currentCountDownButton());
}

// MARK: - Typing

std::optional<bool> TLAccountTwoStepVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (string.empty() || !isPasswordScreen())
        return true;
    // A paste past the limit goes in cut to it.
    if (&field == _newPasswordField.get() || &field == _confirmPasswordField.get())
        return FieldEdit::fitsWithin(field, range, string, 20);
    return true;
}

std::optional<bool> TLAccountTwoStepVC::textFieldShouldReturn(UITextField& field)
{
    if (&field == _confirmPasswordField.get()) {
        field.resignFirstResponder();
        if (auto page
            = std::dynamic_pointer_cast<UIScrollView>(field.superview() ? field.superview()->superview() : nullptr))
            page->setContentOffset(CGPoint { 0, 0 });
        return true;
    }
    // Each password field hands the keyboard to the next one on its page.
    if (auto* page = field.superview() ? field.superview()->superview().get() : nullptr) {
        bool isNext = false;
        for (auto& box : page->subviews()) {
            for (auto& subview : box->subviews()) {
                auto next = std::dynamic_pointer_cast<UITextField>(subview);
                if (!next)
                    continue;
                if (isNext) {
                    next->becomeFirstResponder();
                    return true;
                }
                isNext = next.get() == &field;
            }
        }
    }
    field.resignFirstResponder();
    return true;
}
