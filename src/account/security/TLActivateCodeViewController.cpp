/*
 * Runs one form that proves a mobile number by an SMS code and then opens a success page. The code
 * request locks the phone field and starts the resend countdown; the submit step checks both
 * fields, sends them and passes the server's reply on to the next page. Both requests go through
 * one awaiting helper and share one busy flag, so they never overlap. The subclass reuses this
 * whole flow and changes only texts, the tracking table and the page shown at the end.
 */
#include "src/account/security/TLActivateCodeViewController.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateSuccessViewController.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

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
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLActivateCodeViewController)
TULO_REGISTER_CLASS(TLActivateCodeVC)

TLActivateCodeViewController::~TLActivateCodeViewController()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // Either slot may still be empty or hold a request in flight; the empty ones are skipped and
    // the others cancelled, so no request outlives the screen that waits for it.
    for (auto* request : { &reqTotal, &reqNextFirst }) {
        if (*request)
            (*request)->cancelRequest();
    }
}

void TLActivateCodeViewController::viewDidLoad()
{
    // Set ahead of the base call, so whatever the base does on load already finds it false.
    // Leaving then goes through btnClickBack, which asks first.
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    buildForm();
    TLAccountAwait::observeStays(self<TLActivateCodeViewController>(), "applicationDidBecomeActive");
    createNavBarViewWithTitle(std::string("验证手机"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLActivateCodeViewController>(), &TLActivateCodeViewController::btnClickBack });
    createNavRightBtnWithItem(
        std::string("提交"), { self<TLActivateCodeViewController>(), &TLActivateCodeViewController::submitBtnClick });
    TLAccountAwait::track(trackingTable(), "sendMaiMaMenDianDengLuYanZhengWithProp27:", Json(prop27));
}

void TLActivateCodeViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Done on each appearance and not once at load, so the bottom view is hidden again after a
    // return from a pushed page.
    TLBUITools::showBottomView(false);
}

void TLActivateCodeViewController::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // The hint is shown only to callers that set clickBack, and it comes again each time the
    // screen reappears.
    if (clickBack)
        TLAccountViews::toast(view(), "为保障您账户交易安全，请填写手机验证信息", 3.0f);
}

void TLActivateCodeViewController::buildForm()
{
    auto& device = DeviceProfile::shared();
    double width = device.screenWidth;
    double height = device.screenHeight;
    view()->setBackgroundColor(TLAccountViews::rgb(242, 242, 242));
    // The table starts 64 points down and gives up the same amount of height, so it ends at the
    // screen's bottom edge: a height of 568 leaves 504.
    tView = TLBTableView::getWithFrame(CGRect { 0, 64, width, height - 64 }, self(), UITableViewStyle::Plain);
    tView->setFuncIsKeyBoardResponse(true);
    view()->addSubview(tView);
    auto grey = TLAccountViews::rgb(132, 137, 139);
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLActivateCodeViewController>());
    tView->addSubview(TLAccountViews::label(CGRect { 13, 10, width - 26, 18 }, "手机号码:", 14, grey));
    auto phoneBox = TLAccountViews::fieldBox(CGRect { 10, 43, width - 150, 45 });
    tView->addSubview(phoneBox);
    // Builds both number fields alike, with this controller as their delegate, so textField must
    // tell them apart by address. The width comes from the phone box: on a 320 point screen the
    // box is 170 wide and the field 150.
    auto makeField = [&](const std::string& placeholder, double fontSize) {
        auto field = TLBTextField::getWithFrame<TLTextFieldNumberPad>(
            CGRect { 10, 0, phoneBox->frame().size.width - 20, 45 }, delegate);
        field->setPlaceholder(placeholder);
        field->keyboardType = UIKeyboardType::NumberPad;
        field->returnKeyType = UIReturnKeyType::Done;
        field->setFont(UIFont::systemFontOfSize(fontSize));
        field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
        return field;
    };
    phoneText = makeField("请输入手机号码", 15);
    // A number handed in as a card writes it is held as the field's own rule keeps it.
    phoneText->setText(TLBCheckRule::mobileNumberText(phoneNum));
    phoneBox->addSubview(phoneText);
    countDownBtn = std::make_shared<CountDownBtn>();
    countDownBtn->initWithFrame(CGRect { width - 130, 44, 120, 43 });
    // The button must not start counting on a tap; requestCode starts it once the server has
    // accepted the request, so a failed request leaves the user free to try again at once.
    countDownBtn->isAutoCountdown = false;
    countDownBtn->setSecondsCount(120);
    countDownBtn->addTarget(self<TLActivateCodeViewController>(), &TLActivateCodeViewController::sendCaptchaForPhone,
        UIControlEvents::TouchUpInside);
    // The controller owns the button and the button keeps this block, so a strong capture would
    // form a cycle and neither would be freed. When the countdown ends, the phone field that
    // requestCode locked opens again.
    auto weakSelf = this->weakSelf<TLActivateCodeViewController>();
    countDownBtn->endCountDownBlock = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->phoneText->userInteractionEnabled = true;
    };
    tView->addSubview(countDownBtn);
    tView->addSubview(TLAccountViews::label(CGRect { 13, 103, width - 26, 18 }, "验证码:", 14, grey));
    auto codeBox = TLAccountViews::fieldBox(CGRect { 10, 126, width - 20, 45 });
    tView->addSubview(codeBox);
    codeText = makeField("点击“获取短信验证码”按钮获取验证码", 14);
    // makeField sized this field for the narrower phone box, so it is widened here to its own box
    // less 10 points on each side: 280 on a 320 point screen.
    codeText->setFrame(CGRect { 10, 0, width - 40, 45 });
    codeBox->addSubview(codeText);
    auto submit = TLBButton::getTypeB20WithFrame(CGRect { 10, 186, width - 20, 42 },
        TLBControlAction { self<TLActivateCodeViewController>(), &TLActivateCodeViewController::submitBtnClick },
        "提交");
    submit->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    tView->addSubview(submit);
}

// Puts the request in the caller's slot, which is what lets the destructor cancel it. The
// navigation controller's view is preferred as the host view, with this screen's own view when
// there is none.
Json TLActivateCodeViewController::awaitRequest(Ref<SBRequest>& slot, const std::string& path, const Json& params)
{
    auto navigation = navigationController();
    return TLAccountAwait::send(
        slot, navigation ? navigation->view() : view(), TLAccountAwait::mobileBase() + path, params, false);
}

// Shows a toast for the first fault found and returns false, so callers only need to stop. The
// empty case is tested first to give a prompt to type rather than a complaint about the format.
bool TLActivateCodeViewController::phoneNumCheck(const std::string& phone)
{
    if (phone.empty()) {
        TLAccountViews::toast(view(), "请输入手机号", 1.5f);
        return false;
    }
    if (!TLBCheckRule::isMobileNumberForCode(phone)) {
        TLAccountViews::toast(view(), phoneFormatMessage(), 1.5f);
        return false;
    }
    return true;
}

void TLActivateCodeViewController::sendCaptchaForPhone(UIControl&)
{
    phoneText->resignFirstResponder();
    codeText->resignFirstResponder();
    auto phone = phoneText->text();
    if (!phoneNumCheck(phone))
        return;
    requestCode(phone);
}

void TLActivateCodeViewController::requestCode(const std::string& phone)
{
    // The flag is shared with requestActivateMember, so a tap on either action while one request
    // is waiting returns here without sending another.
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    // The screen can be left while the reply is awaited; this strong reference keeps the members
    // used below alive until the function returns.
    auto protectedSelf = self<TLActivateCodeViewController>();
    // The number stays locked from here until the countdown ends, so it cannot drift from the one
    // the code was sent to. A failed request starts no countdown and therefore has to unlock it
    // itself.
    phoneText->userInteractionEnabled = false;
    auto reply = awaitRequest(reqTotal, "/profile/generateMobileVerifictioncode.jsp", { { "mobile", phone } });
    if (!TLAccountAwait::isSuccess(reply)) {
        phoneText->userInteractionEnabled = true;
        return;
    }
    auto message = JsonField::text(reply, "successMessage");
    auto window = view()->window();
    TLAccountViews::toast(window ? Ref<UIView>(window) : view(), message.empty() ? "短信验证码已发出" : message, 1.5f);
    countDownBtn->starCountDown(countDownBtn.get());
}

void TLActivateCodeViewController::submitBtnClick(UIControl&)
{
    // Validates the same trimmed values that requestActivateMember later reads again and sends, so
    // the two must keep trimming alike. An empty fault text means both fields passed.
    auto phone = TLAccountViews::trimmed(phoneText->text());
    auto code = TLAccountViews::trimmed(codeText->text());
    auto fault = TLAccountAwait::phoneAndCodeFault(phone, code, emptyCodeMessage(), codeLengthMessage());
    if (!fault.empty()) {
        TLAccountViews::toast(view(), fault, 2.0f);
        return;
    }
    requestActivateMember();
}

// An override has to return TLActivateSuccessViewController or a class derived from it, because
// requestActivateMember casts the result to that type and fills its fields directly.
Ref<UIViewController> TLActivateCodeViewController::makeSuccessPage() const
{
    return std::make_shared<TLActivateSuccessViewController>();
}

Ref<UIViewController> TLActivateCodeVC::makeSuccessPage() const { return std::make_shared<TLActivateSuccessVC>(); }

void TLActivateCodeViewController::requestActivateMember()
{
    TLAccountBusyScope busy(_isAwaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLActivateCodeViewController>();
    Json params = { { "mobile", TLAccountViews::trimmed(phoneText->text()) },
        { "verifyCode", TLAccountViews::trimmed(codeText->text()) } };
    auto reply = awaitRequest(reqNextFirst, "/profile/validateMobileVerifictioncode.jsp", params);
    if (!TLAccountAwait::isSuccess(reply))
        return;
    // The wait is over, so the busy flag is given up here, before the page work below, and not at
    // the end of the function.
    busy.done();
    if (superNavBarView)
        createNavBarViewWithTitle(std::string());
    TLAccountAwait::recordVerifiedPhone(reply, JsonField::text(reply, "mobile"));
    TLAccountAwait::track(
        trackingTable(), "sendMaiMaMenDianDengLuYanZhengChengGongWithProp27:", Json("登录流程:验证账号信息"));
    auto page = std::dynamic_pointer_cast<TLActivateSuccessViewController>(makeSuccessPage());
    // The page shows the login name and number from the server's reply, not the text typed in the
    // form.
    page->userNameText = JsonField::text(reply, "loginName");
    page->phoneText = JsonField::text(reply, "mobile");
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
    // Reached only after a successful reply, since a failure returns earlier and leaves the shared
    // user info as it was.
    TLFUserInfo::shared()->isYanZhengShouJi = 1;
}

void TLActivateCodeViewController::btnClickBack(UIControl&)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(std::string(), "取消验证将无法完成购物，确认要退出吗？",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLActivateCodeViewController>()), std::string("取消"),
        { "确定" });
    alert->show();
}

void TLActivateCodeViewController::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // The cancel title takes index 0 and the single other title index 1, so only the confirming
    // button leaves the screen.
    if (buttonIndex != 1)
        return;
    // Popping or dismissing may drop the last outside reference to this controller, yet clickBack
    // is still read and called afterwards.
    auto protectedSelf = self<TLActivateCodeViewController>();
    // Blocks further taps while the leaving animation runs, so the screen cannot be left twice.
    view()->userInteractionEnabled = false;
    auto navigation = navigationController();
    if (isFromePush) {
        if (navigation)
            navigation->popViewControllerAnimated(true);
    } else if (navigation) {
        navigation->dismissViewControllerAnimated(true);
    } else {
        dismissViewControllerAnimated(true);
    }
    if (clickBack)
        clickBack();
}

// Hands the countdown button to the keeper when the app goes to the background; handleNotify gives
// it the same button on return, and both must use the one keeper for the count to stay true.
void TLActivateCodeViewController::handleNotify2() { countdownKeeper.enteredBackground(countDownBtn.get()); }

void TLActivateCodeViewController::handleNotify() { countdownKeeper.becameActive(countDownBtn.get()); }

std::optional<bool> TLActivateCodeViewController::textField(
    UITextField& field, NSRange range, const std::string& string)
{
    auto weakSelf = this->weakSelf<TLActivateCodeViewController>();
    if (&field == phoneText.get()) {
        // Read before the edit is applied, so it tells whether the number was already complete.
        // Going from 10 digits to 11 gives false and triggers the step below; changing a digit
        // within a full number gives true and neither moves the focus nor shows a toast.
        bool wasWhole = Text::utf16Length(field.text()) >= 11;
        auto whole = MobileNumberInput::completedNumber(field, range, string);
        bool fieldMakesIt = MobileNumberInput::shouldChangeCharacters(field, range, string);
        // The number just completed hands the keyboard on to the code.
        if (whole && !wasWhole) {
            if (TLBCheckRule::tlCheckMobileNumber(*whole)) {
                // Deferred so that this delegate call returns and the last digit lands before the
                // focus moves. The weak reference covers a screen closed in between.
                DispatchQueue::main()->async([weakSelf] {
                    if (auto strongSelf = weakSelf.lock()) {
                        strongSelf->phoneText->resignFirstResponder();
                        strongSelf->codeText->becomeFirstResponder();
                    }
                });
            } else {
                TLAccountViews::toast(view(), eleventhDigitMessage(), 1.5f);
            }
        }
        return fieldMakesIt;
    }
    // An empty replacement is a deletion, which the code field must accept at any length.
    if (string.empty())
        return true;
    auto length = Text::utf16Length(field.text());
    if (&field == codeText.get()) {
        // Refuses the whole insertion rather than cutting it: 4 characters plus a paste of 3 makes
        // 7 and nothing is added, while 5 plus 1 makes 6 and passes.
        if (length + Text::utf16Length(string) > 6)
            return false;
        // With 5 characters held and the limit above passed, this edit is exactly the sixth
        // character, so the code is complete and the keyboard can go, once the character has been
        // inserted.
        if (length == 5) {
            DispatchQueue::main()->async([weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->codeText->resignFirstResponder();
            });
        }
    }
    return true;
}

std::optional<bool> TLActivateCodeViewController::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}
