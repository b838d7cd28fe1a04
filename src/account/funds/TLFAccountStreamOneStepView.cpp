/*
 * Builds the page that confirms a phone number by SMS and runs its two requests.
 * sendCaptchaForPhone validates the number and req_Code_URL asks for the code; success sets
 * isReceive and starts the countdown. nextStep lets the user on only after that, and
 * req_CodectivateMember_URL has the server check the code before blockNext runs. Both requests
 * live in reqYanZhengMa and reach the view through weak references. handleNotify2 and handleNotify
 * work as a pair around time spent in the background.
 */
#include "src/account/funds/TLFAccountStreamOneStepView.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/funds/FundsSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAccountStreamOneStepView, TULO_PROPERTY(isReceive))

namespace {

constexpr const char* stepOneSendCodePath = "/profile/generateMobileVerifictioncode.jsp";
constexpr const char* stepOneCheckCodePath = "/profile/common/validateMobileVerifyCode.jsp";

Ref<UITextField> stepOneField(
    const CGRect& frame, const std::string& placeholder, const WeakRef<UITextFieldDelegate>& weakDelegate)
{
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(frame);
    field->setPlaceholder(placeholder);
    field->returnKeyType = UIReturnKeyType::Done;
    field->setFont(UIFont::fontWithName("Arial", 14));
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->delegate = weakDelegate;
    return field;
}

}

TLFAccountStreamOneStepView::~TLFAccountStreamOneStepView()
{
    // The button is missing if initWithFrame never ran. By now weak references to this view no
    // longer lock, so endCountDownBlock would do nothing if it ran here.
    if (btnCountDown)
        btnCountDown->endOfCountDown();
}

void TLFAccountStreamOneStepView::initWithFrame(const CGRect& frame, const Ref<SBViewController>& host)
{
    UIView::initWithFrame(frame);
    superVC = host;
    initViews();
}

void TLFAccountStreamOneStepView::initViews()
{
    setBackgroundColor(UIColor::clearColor());
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto grey = UIColor::colorWithRed(0.4, 0.4, 0.4, 1);
    WeakRef<UITextFieldDelegate> weakDelegate
        = std::static_pointer_cast<UITextFieldDelegate>(self<TLFAccountStreamOneStepView>());
    addSubview(TLAccountViews::label(CGRectMake(15, 28, 70, 14), "手机号码:", 14, grey));
    auto phoneBox = TLAccountViews::fieldBox(CGRectMake(96, 15, width - 111, 44));
    addSubview(phoneBox);
    textfPhoneNumber = stepOneField(CGRectMake(10, 0, width - 131, 44), "请输入手机号码", weakDelegate);
    textfPhoneNumber->keyboardType = UIKeyboardType::NumberPad;
    phoneBox->addSubview(textfPhoneNumber);
    auto mobile = TLFUserInfo::shared()->mobile;
    // With a known number the input box is hidden but still filled, because phoneNumCheck and both
    // requests read the number from textfPhoneNumber. The masked label is for display only and
    // must not be used as the source.
    if (!mobile.empty()) {
        phoneBox->setHidden(true);
        textfPhoneNumber->setText(mobile);
        labMaskedPhone = TLAccountViews::label(
            CGRectMake(102, 13, width - 111, 44), PersonalNumberMask::phone(mobile), 14, UIColor::blackColor());
        addSubview(labMaskedPhone);
    }
    addSubview(TLAccountViews::label(CGRectMake(15, 89, 80, 14), "短信验证码:", 14, grey));
    auto codeBox = TLAccountViews::fieldBox(CGRectMake(96, 75, width - 226, 44));
    addSubview(codeBox);
    textfPhoneNumberCheck = stepOneField(CGRectMake(10, 0, width - 246, 44), "", weakDelegate);
    textfPhoneNumberCheck->tag = codeFieldTag;
    codeBox->addSubview(textfPhoneNumberCheck);

    btnCountDown = std::make_shared<CountDownBtn>();
    btnCountDown->initWithFrame(CGRectMake(width - 115, 76, 105, 43));
    // The countdown is started from the success callback of req_Code_URL, so it runs only after
    // the server has accepted the request for a code.
    btnCountDown->isAutoCountdown = false;
    btnCountDown->setSecondsCount(countDownSeconds);
    btnCountDown->addTarget(self<TLFAccountStreamOneStepView>(), &TLFAccountStreamOneStepView::sendCaptchaForPhone,
        UIControlEvents::TouchUpInside);
    // The view owns the button and the button owns this block, so a strong capture would keep both
    // alive for good.
    WeakRef<TLFAccountStreamOneStepView> weakSelf = self<TLFAccountStreamOneStepView>();
    btnCountDown->endCountDownBlock = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->textfPhoneNumberCheck->userInteractionEnabled = true;
    };
    addSubview(btnCountDown);

    // The top edge is the countdown button's top and height plus a gap of 20, which makes 139;
    // move both together.
    auto next = TLBButton::getTypeB21WithFrame(CGRectMake(10, 76 + 43 + 20, width - 20, 42),
        { self<TLFAccountStreamOneStepView>(), &TLFAccountStreamOneStepView::nextStep }, "下一步");
    next->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    addSubview(next);

    // On a 480-point screen the gap above the help text shrinks from 30 to 10, so it starts at 139
    // + 42 + 10 = 191 instead of 211.
    bool isShort = UIScreen::mainScreen()->bounds().size.height == 480;
    auto help = std::make_shared<UITextView>();
    help->initWithFrame(CGRectMake(15, next->frame().origin.y + 42 + (isShort ? 10 : 30), width - 30, 250));
    help->setEditable(false);
    // The help text is purely for reading: it takes no touches, so it can be neither scrolled nor
    // selected.
    help->userInteractionEnabled = false;
    help->setBackgroundColor(UIColor::clearColor());
    help->setTextColor(UIColor::colorWithRed(0.6, 0.6, 0.6, 1));
    help->setText("提示:\n如果您的手机已经无法正常使用,请联系" + FundsSupport::hotline()
        + ",按以下流程操作：\n\n1、联系客服\n2、发送相关证件到指定邮件\n3、通过审核后,通知客户修改手机");
    addSubview(help);
}

// Gatekeeper for both sending and checking a code. The result does not depend on the host: when
// the host is gone, a bad number is still refused, just without a toast.
bool TLFAccountStreamOneStepView::phoneNumCheck(const std::string& phone)
{
    auto host = superVC.lock();
    if (phone.empty()) {
        if (host)
            host->showToastWithMessage(std::string("请输入手机号"));
        return false;
    }
    if (!TLBCheckRule::isMobileNumberForCode(phone)) {
        if (host)
            host->showToastWithMessage(std::string("请输入正确的手机格式"));
        return false;
    }
    return true;
}

void TLFAccountStreamOneStepView::sendCaptchaForPhone(UIControl&)
{
    auto phone = TLAccountViews::textOf(textfPhoneNumber);
    if (!phoneNumCheck(phone))
        return;
    if (textfPhoneNumber->isFirstResponder())
        textfPhoneNumber->resignFirstResponder();
    req_Code_URL(phone);
}

void TLFAccountStreamOneStepView::req_Code_URL(const std::string& phone)
{
    // The host is held weakly and may be gone, in which case the request is given no view for its
    // indicator.
    auto host = superVC.lock();
    reqYanZhengMa = std::make_shared<SBRequest>();
    WeakRef<TLFAccountStreamOneStepView> weakSelf = self<TLFAccountStreamOneStepView>();
    reqYanZhengMa->reqWithViewParamsUrlIsHTTPS(
        host ? host->view() : nullptr, { { "mobile", phone }, { "operateType", "10" } },
        FundsSupport::mobileAPIBase() + stepOneSendCodePath, FundsSupport::isSecureTransport(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // nextStep refuses to go on until this is set, so a code typed without a successful
            // request never reaches the server.
            strongSelf->isReceive = true;
            // The server's own wording wins; the fixed text fills in when it sends none.
            auto message = JsonField::textOrNumber(request.idHandleredResult, "successMessage");
            if (auto host = strongSelf->superVC.lock())
                host->showToastWithMessage(message.empty() ? std::string("短信验证码已发出") : message);
            strongSelf->btnCountDown->starCountDown();
        },
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            // A failure that carries a failReason ends here without a toast; the generic message
            // is only for failures without one.
            if (!strongSelf || !JsonField::textOrNumber(request.idHandleredResult, "failReason").empty())
                return;
            if (auto host = strongSelf->superVC.lock())
                host->showToastWithMessage(std::string("获取手机验证码失败！"));
        });
}

void TLFAccountStreamOneStepView::nextStep(UIControl&)
{
    // The checks run in the order number, empty code, code requested. Someone who has done nothing
    // but enter a number is therefore asked for the code first, and hears that none was requested
    // only after typing something.
    if (!phoneNumCheck(TLAccountViews::textOf(textfPhoneNumber)))
        return;
    auto host = superVC.lock();
    if (TLAccountViews::textOf(textfPhoneNumberCheck).empty()) {
        if (host)
            host->showToastWithMessage(std::string("请输入短信验证码"));
        return;
    }
    if (!isReceive) {
        if (host)
            host->showToastWithMessage(std::string("您还未获取短信验证码"));
        return;
    }
    req_CodectivateMember_URL();
}

void TLFAccountStreamOneStepView::req_CodectivateMember_URL()
{
    auto host = superVC.lock();
    // Both values are trimmed, so blanks around a pasted code do not make it fail. The phone is
    // then captured by value for the success callback.
    auto phone = TLAccountViews::trimmed(TLAccountViews::textOf(textfPhoneNumber));
    auto code = TLAccountViews::trimmed(TLAccountViews::textOf(textfPhoneNumberCheck));
    reqYanZhengMa = std::make_shared<SBRequest>();
    WeakRef<TLFAccountStreamOneStepView> weakSelf = self<TLFAccountStreamOneStepView>();
    reqYanZhengMa->reqWithViewParamsUrlIsHTTPS(
        host ? host->view() : nullptr, { { "mobile", phone }, { "verifyCode", code }, { "operateType", "10" } },
        FundsSupport::mobileAPIBase() + stepOneCheckCodePath, FundsSupport::isSecureTransport(),
        [weakSelf, phone](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto protectedSelf = strongSelf;
            // blockNext may take this view off the screen; the strong references in this scope
            // keep it alive until the callback ends.
            if (strongSelf->blockNext)
                strongSelf->blockNext();
            // Stores the number the server has just checked, not what the field holds by now. A
            // page built later finds it in initViews and shows it masked.
            TLFUserInfo::shared()->mobile = phone;
        },
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto reason = JsonField::textOrNumber(request.idHandleredResult, "failReason");
            // A usable reason returns without an alert. A reason that is empty or contains the
            // text "null" says nothing to the user, so the general alert is shown instead.
            if (!reason.empty() && reason.find("null") == std::string::npos)
                return;
            if (auto host = strongSelf->superVC.lock())
                host->showAlertWithTitle("", "获取验证码失败，请重试");
        });
}

void TLFAccountStreamOneStepView::handleNotify2()
{
    // Notes the moment and the seconds left, which handleNotify needs on return; it has to run
    // first.
    DateOriginDate = Clock::now();
    intPastTime = btnCountDown ? btnCountDown->getRemainingTime() : 0;
}

void TLFAccountStreamOneStepView::handleNotify()
{
    // The cast drops the fraction, so 30.9 seconds away count as 30.
    intBackGroundTime = static_cast<std::int64_t>(Clock::now() - DateOriginDate);
    intPastTime -= intBackGroundTime;
    if (!btnCountDown)
        return;
    // With 100 seconds left and 30 away, the countdown resumes at 70. With 20 left and 30 away the
    // rest is -10 and it ends, as it does after more than 120 seconds away. A rest of exactly 0 is
    // still passed to remainingTime.
    if (intBackGroundTime > countDownSeconds || intPastTime < 0)
        btnCountDown->endOfCountDown();
    else
        btnCountDown->remainingTime(intPastTime);
}

std::optional<bool> TLFAccountStreamOneStepView::textField(
    UITextField& field, NSRange range, const std::string& string)
{
    // Only the phone field has its typing filtered; the code field accepts whatever is entered.
    if (&field == textfPhoneNumber.get())
        return MobileNumberInput::shouldChangeCharacters(field, range, string);
    return true;
}

std::optional<bool> TLFAccountStreamOneStepView::textFieldShouldReturn(UITextField& field)
{
    // Done closes the keyboard for the code field only; the phone field uses a number pad.
    if (&field == textfPhoneNumberCheck.get() && field.isFirstResponder())
        field.resignFirstResponder();
    return true;
}

void TLFAccountStreamOneStepView::textFieldDidEndEditing(UITextField& field)
{
    if (&field == textfPhoneNumberCheck.get() && field.isFirstResponder())
        field.resignFirstResponder();
}
