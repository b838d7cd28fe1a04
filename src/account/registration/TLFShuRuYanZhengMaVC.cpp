/*
 * Checks the SMS code sent to strPhoneNumber and opens the password screen when it is accepted.
 * The whole page is one prebuilt cell in a table that does not scroll, and strPhoneNumber must be
 * set before the view loads, since its label is written once. Checking a code and asking for a new
 * one share a single request slot, and the submit guard lets one check run at a time. A resend
 * starts a 120-second countdown when it succeeds; if the store wants a picture captcha, an alert
 * collects it and sends the request again with it.
 */
#include "src/account/registration/TLFShuRuYanZhengMaVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/registration/TLFRegistSetLoginSecretVC.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFShuRuYanZhengMaVC)

TLFShuRuYanZhengMaVC::~TLFShuRuYanZhengMaVC()
{
    // Observing starts in viewDidAppear and ends here, not in viewWillDisappear, so notifications
    // still arrive while the password screen is on top.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The slot holds whichever was started last, a code check or a resend, so this one call covers
    // both.
    if (reqCheckNumner)
        reqCheckNumner->cancelRequest();
    // btnClickBack ends the countdown too, but the screen can also go away without its back
    // button, for example when the whole stack is dropped.
    if (btnCountDown)
        btnCountDown->endOfCountDown();
}

void TLFShuRuYanZhengMaVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
}

void TLFShuRuYanZhengMaVC::initViews()
{
    initMainViews();
    initNavView();
}

void TLFShuRuYanZhengMaVC::initNavView()
{
    createNavBarViewWithTitle(std::string("输入验证码"));
    createNavLeftBtnWithItem(std::string(), { self<TLFShuRuYanZhengMaVC>(), &TLFShuRuYanZhengMaVC::btnClickBack });
    TLRegisterSupport::styleFlowNavigationBar(*this);
}

void TLFShuRuYanZhengMaVC::initMainViews()
{
    auto& device = DeviceProfile::shared();
    double width = device.screenWidth;
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRect { 0, 64, width, device.screenHeight - 64 }, UITableViewStyle::Plain);
    tableView->setDataSource(self<TLFShuRuYanZhengMaVC>());
    tableView->setDelegate(self<TLFShuRuYanZhengMaVC>());
    tableView->scrollEnabled = false;
    tableView->setBackgroundColor(UIColor::whiteColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The screen owns the table and the table owns the recognizer, so the handler holds the screen
    // weakly to avoid a cycle.
    tap->addTarget(self(), [weakSelf = this->weakSelf<TLFShuRuYanZhengMaVC>()](UIGestureRecognizer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->disableKeyboard();
    });
    tableView->addGestureRecognizer(tap);
    view()->addSubview(tableView);

    // The cell is built once and handed out for each request, so the typed code and the running
    // countdown survive a reload. Controls are placed by fixed frames inside it.
    _cell = std::make_shared<UITableViewCell>();
    _cell->initWithStyle(UITableViewCellStyle::Default, "TLFShuRuYanZhengMaCell");
    _cell->selectionStyle = UITableViewCellSelectionStyle::None;
    _cell->setBackgroundColor(UIColor::clearColor());
    auto content = _cell->contentView();
    auto picture = [&](const std::string& name, const CGRect& frame) {
        auto image = std::make_shared<UIImageView>();
        image->initWithFrame(frame);
        image->setImage(UIImage::imageNamed(name));
        content->addSubview(image);
    };
    picture("dashouji", CGRect { (width - 29) / 2, 19, 29, 51 });
    // The number is copied into the label here; a later change of strPhoneNumber would alter the
    // requests but not this text.
    auto sentTo = TLAccountViews::label(
        CGRect { 0, 90, width, 14 }, "验证码短信已发送到：" + strPhoneNumber, 14, TLAccountViews::rgb(153, 153, 153));
    sentTo->setTextAlignment(NSTextAlignment::Center);
    content->addSubview(sentTo);
    picture("duanxing", CGRect { 22, 138, 14, 21 });
    textfCheckNumber = std::make_shared<UITextField>();
    // On a screen 375 wide the field runs from 48 to 241 and the countdown button from 253 to 355.
    // Both subtract from the same width, so widening one means moving the other.
    textfCheckNumber->initWithFrame(CGRect { 48, 135, width - 182, 30 });
    textfCheckNumber->setPlaceholder("请输入验证码");
    textfCheckNumber->setFont(UIFont::fontWithName("Arial", 14));
    textfCheckNumber->returnKeyType = UIReturnKeyType::Done;
    textfCheckNumber->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    textfCheckNumber->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFShuRuYanZhengMaVC>());
    content->addSubview(textfCheckNumber);
    picture("line", CGRect { 45, 164, width - 182, 1 });

    btnCountDown = std::make_shared<CountDownBtn>();
    btnCountDown->initWithFrame(CGRect { width - 122, 135, 102, 30 });
    // The countdown is started by hand: the previous screen has just had a code sent, so the wait
    // begins as soon as this page is built. The count is set before the start, in the same order
    // as after a resend.
    btnCountDown->isAutoCountdown = false;
    btnCountDown->setSecondsCount(120);
    btnCountDown->addTarget(
        self<TLFShuRuYanZhengMaVC>(), &TLFShuRuYanZhengMaVC::btnSendCaptchaForPhone, UIControlEvents::TouchUpInside);
    content->addSubview(btnCountDown);
    btnCountDown->starCountDown();

    btnTiJiao = TLBButton::getTypeB21WithFrame(CGRect { 20, 196, width - 40, 44 },
        TLBControlAction { self<TLFShuRuYanZhengMaVC>(), &TLFShuRuYanZhengMaVC::btnClickHuoQv }, "提交");
    btnTiJiao->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    content->addSubview(btnTiJiao);
    // The field is empty, so submitting starts switched off. This has to follow the creation of
    // btnTiJiao, because buttonStatue does nothing while the button is null.
    buttonStatue(false);
}

void TLFShuRuYanZhengMaVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, false);
    TLBUITools::showBottomView(false);
}

void TLFShuRuYanZhengMaVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    if (textfCheckNumber)
        textfCheckNumber->becomeFirstResponder();
    // This method runs again whenever the user comes back from the password screen. The flag keeps
    // the observers from being registered twice, which would handle each notification twice.
    if (!_isObserving) {
        _isObserving = true;
        TLAccountAwait::observeStays(self<TLFShuRuYanZhengMaVC>(), "applicationWillEnterForeground");
    }
}

void TLFShuRuYanZhengMaVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

long TLFShuRuYanZhengMaVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

// Reuse is not needed with a single row; the table gets the same cell object each time.
Ref<UITableViewCell> TLFShuRuYanZhengMaVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return _cell;
}

std::optional<CGFloat> TLFShuRuYanZhengMaVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Equal to the table's own height, so the one row fills it exactly: 603 on a screen 667 high.
    return DeviceProfile::shared().screenHeight - 64;
}

void TLFShuRuYanZhengMaVC::btnClickBack(UIControl&)
{
    if (btnCountDown)
        btnCountDown->endOfCountDown();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// This and handleNotify mark the two ends of a stay in the background. The stay member carries
// what is remembered between them, and both act on the same countdown button.
void TLFShuRuYanZhengMaVC::handleNotify2() { stay.enteredBackground(btnCountDown.get()); }

void TLFShuRuYanZhengMaVC::handleNotify() { stay.becameActive(btnCountDown.get()); }

void TLFShuRuYanZhengMaVC::disableKeyboard()
{
    // Taps anywhere on the table land here, so the focus is checked first and a tap with the
    // keyboard down does nothing.
    if (textfCheckNumber && textfCheckNumber->isFirstResponder())
        textfCheckNumber->resignFirstResponder();
}

void TLFShuRuYanZhengMaVC::buttonStatue(bool isEnabled)
{
    if (!btnTiJiao)
        return;
    // Off means that touches are ignored and the button fades to 0.2; its enabled state is not
    // touched. Change both through this method so that look and behaviour stay in step.
    btnTiJiao->userInteractionEnabled = isEnabled;
    btnTiJiao->setAlpha(isEnabled ? 1 : 0.2);
}

std::optional<bool> TLFShuRuYanZhengMaVC::textField(UITextField& field, NSRange, const std::string& string)
{
    // Called before the edit is applied, so field.text() is still the old text. Deleting the last
    // character (empty string, old length 1) switches the button off; deleting one of two leaves
    // it on, and typing switches it on.
    if (&field == textfCheckNumber.get())
        buttonStatue(!(string.empty() && Text::utf16Length(field.text()) == 1));
    return true;
}

std::optional<bool> TLFShuRuYanZhengMaVC::textFieldShouldClear(UITextField& field)
{
    // Clearing removes all the text in one go, a change the single-character test in textField
    // would not recognise, so the button is switched off here.
    if (&field == textfCheckNumber.get())
        buttonStatue(false);
    return true;
}

std::optional<bool> TLFShuRuYanZhengMaVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLFShuRuYanZhengMaVC::btnClickHuoQv(UIControl&)
{
    auto code = textfCheckNumber ? textfCheckNumber->text() : std::string();
    // The button's state follows individual edits, so the text itself is checked again before a
    // request is made.
    if (code.empty()) {
        showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    textfCheckNumber->resignFirstResponder();
    Json params = { { "mobile", Text::trimWhitespaceAndNewlines(strPhoneNumber) },
        { "operateType", TLRegisterSupport::registrationOperateType }, { "verifyCode", code } };
    // Taken only after the empty check, so that an early return never leaves it held. While a
    // check is running, a further press stops here and sends nothing.
    if (!submitGuard.take())
        return;
    auto request = std::make_shared<SBRequest>();
    // Ties the guard to the request's end, so success and failure both make the button usable
    // again without either callback doing it.
    request->releaseWhenEnded(submitGuard);
    reqCheckNumner = request;
    auto weakSelf = this->weakSelf<TLFShuRuYanZhengMaVC>();
    request->reqWithViewParamsUrl(
        view(), params, TLAccountAwait::mobileBase() + validatePath,
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // This screen stays on the stack beneath the password screen, so its countdown is
            // ended before moving on.
            if (strongSelf->btnCountDown)
                strongSelf->btnCountDown->endOfCountDown();
            auto next = std::make_shared<TLFRegistSetLoginSecretVC>();
            // The password screen needs the number to register the account, and it is handed over
            // before the push loads its view.
            next->strNumber = strongSelf->strPhoneNumber;
            if (auto navigation = strongSelf->navigationController())
                navigation->pushViewController(next, true);
        },
        [](TLBaseDataRequest&) {});
}

void TLFShuRuYanZhengMaVC::btnSendCaptchaForPhone(UIControl&) { req_HuoQuClick_URL(); }

// Reached in two ways: from the countdown button, without a captcha, and from the captcha alert's
// "确定", with one. isShowImgYanZhengMa is what tells them apart.
void TLFShuRuYanZhengMaVC::req_HuoQuClick_URL()
{
    if (textfCheckNumber)
        textfCheckNumber->resignFirstResponder();
    if (strPhoneNumber.empty()) {
        showToastWithMessage(std::string("请输入正确的手机号"));
        return;
    }
    Json params = { { "operateType", TLRegisterSupport::registrationOperateType }, { "mobile", strPhoneNumber } };
    // The flag is set when the store asks for a captcha and cleared when the alert is answered. A
    // first resend thus goes without the key, and the repeat from the alert carries it.
    if (isShowImgYanZhengMa) {
        auto captcha = textImgYanZhengMa ? textImgYanZhengMa->text() : std::string();
        if (captcha.empty()) {
            showToastWithMessage(std::string("请输入验证码"));
            return;
        }
        params["captcha"] = Text::trimWhitespaceAndNewlines(captcha);
    }
    params["c"] = TLRegisterSupport::deviceCode();
    // A new code calls off a check still on its way, which then never ends on its own.
    if (reqCheckNumner)
        reqCheckNumner->cancelRequest();
    submitGuard.release();
    auto request = std::make_shared<SBRequest>();
    reqCheckNumner = request;
    // sendCodeFailed decides what the user is shown, which may be the captcha alert and no message
    // at all.
    request->setIsNotShowToastView(true);
    auto weakSelf = this->weakSelf<TLFShuRuYanZhengMaVC>();
    request->reqWithViewParamsUrl(
        view(), params, TLAccountAwait::mobileBase() + TLRegisterSupport::sendCodePath,
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->showToastWithMessage(std::string("验证码获取成功"));
            if (strongSelf->btnCountDown) {
                // Only a code that was really sent starts a new wait of 120 seconds. After a
                // refusal the countdown is left as it is.
                strongSelf->btnCountDown->setSecondsCount(120);
                strongSelf->btnCountDown->starCountDown();
            }
        },
        [weakSelf](TLBaseDataRequest& failed) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->sendCodeFailed(failed.idHandleredResult);
        });
}

void TLFShuRuYanZhengMaVC::sendCodeFailed(const Json& reply)
{
    auto code = JsonField::text(reply, "failCode");
    auto reason = JsonField::text(reply, "failReason");
    // Both codes ask for a picture captcha. E000 also shows the store's reason when it has one;
    // E003 brings up the alert without a toast.
    if (code == "E003" || code == "E000") {
        // Set before the alert appears, because "确定" leads straight to req_HuoQuClick_URL, which
        // reads it to decide whether to add the captcha.
        isShowImgYanZhengMa = true;
        auto weakSelf = this->weakSelf<TLFShuRuYanZhengMaVC>();
        // The alert is built on a later turn of the main queue, after this failure callback has
        // returned. The weak reference covers a screen that is closed in between.
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->buildAlertView();
        });
        if (code == "E000" && !reason.empty())
            showToastWithMessage(reason);
        return;
    }
    // A refusal without words, or no answer at all, is told too: 获取验证码 is live again and pressed knowingly.
    showToastWithMessage(reason.empty() ? RequestFailure::ofAnswer(reply).message() : reason);
}

// Each request for a captcha builds a new field, picture button and alert, which replace the
// previous ones in the members. The field therefore starts empty and "确定" starts disabled.
void TLFShuRuYanZhengMaVC::buildAlertView()
{
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRect { 0, 0, 270, 100 });
    content->setBackgroundColor(UIColor::whiteColor());
    // The field has no delegate, so the methods above that steer "提交" are not called for it; its
    // edits arrive through EditingChanged instead. Field and picture share the centre line y =
    // 49.5 in a content view 100 high.
    textImgYanZhengMa
        = TLBTextField::getWithFrame(CGRect { 20, 25, 145, 49 }, WeakRef<UITextFieldDelegate>(), "请输入验证码");
    textImgYanZhengMa->returnKeyType = UIReturnKeyType::Done;
    textImgYanZhengMa->addTarget(self<TLFShuRuYanZhengMaVC>(), &TLFShuRuYanZhengMaVC::textFieldOfImagYZMEditChanged,
        UIControlEvents::EditingChanged);
    content->addSubview(textImgYanZhengMa);
    btnImgYanZhengMa = TLBButton::getWithFrame(CGRect { 175, 37, 75, 25 },
        TLBControlAction { self<TLFShuRuYanZhengMaVC>(), &TLFShuRuYanZhengMaVC::btnYanZhengMaImgClick });
    btnImgYanZhengMa->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
    btnImgYanZhengMa->layer()->borderWidth = 1;
    btnImgYanZhengMa->layer()->borderColor = TLAccountViews::rgb(242, 242, 242);
    content->addSubview(btnImgYanZhengMa);

    alertImgYanZhengMa = std::make_shared<TLCusomAlertView>();
    alertImgYanZhengMa->initWithContentView(content, std::nullopt, std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFShuRuYanZhengMaVC>()), std::string("取消"),
        { "确定" });
    alertImgYanZhengMa->tag = captchaAlertTag;
    alertImgYanZhengMa->setButtonTitleColor(TLAccountViews::rgb(239, 48, 48), 1);
    // Index 1 is "确定", after "取消" at 0. The size is checked first so that a shorter button list is
    // not read past its end.
    if (alertImgYanZhengMa->btnArray.size() > 1) {
        alertImgYanZhengMa->btnArray[1]->setEnabled(false);
        alertImgYanZhengMa->btnArray[1]->setAlpha(0.2);
    }
    // The alert is shown before the field asks for the keyboard, as a view can become first
    // responder only once it is in a window.
    alertImgYanZhengMa->showFromView(view());
    textImgYanZhengMa->becomeFirstResponder();
    // The picture button already exists at this point, so the loaded picture has somewhere to go.
    req_URL_ImgYanZhengMa();
}

void TLFShuRuYanZhengMaVC::textFieldOfImagYZMEditChanged(UIControl&)
{
    if (!alertImgYanZhengMa || alertImgYanZhengMa->btnArray.size() < 2)
        return;
    // EditingChanged fires after the edit, so the field's current text can be read directly,
    // unlike in textField, which sees the text from before it.
    bool hasText = textImgYanZhengMa && !textImgYanZhengMa->text().empty();
    alertImgYanZhengMa->btnArray[1]->setEnabled(hasText);
    alertImgYanZhengMa->btnArray[1]->setAlpha(hasText ? 1 : 0.2);
}

void TLFShuRuYanZhengMaVC::btnYanZhengMaImgClick(UIControl&) { req_URL_ImgYanZhengMa(); }

void TLFShuRuYanZhengMaVC::req_URL_ImgYanZhengMa()
{
    if (!captchaLoader)
        captchaLoader = std::make_shared<TLRegisterCaptchaLoader>();
    auto weakSelf = this->weakSelf<TLFShuRuYanZhengMaVC>();
    captchaLoader->load(view(), view(), [weakSelf](const Ref<UIImage>& picture) {
        auto strongSelf = weakSelf.lock();
        // The picture goes to whichever button is current when it arrives, so one that was asked
        // for by an earlier alert lands on the newest. A failed load keeps the picture already
        // shown.
        if (strongSelf && picture && strongSelf->btnImgYanZhengMa)
            strongSelf->btnImgYanZhengMa->setImage(picture, UIControlState::Normal);
    });
}

void TLFShuRuYanZhengMaVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (alert.tag != captchaAlertTag)
        return;
    // Keeps the screen alive until the end of the method, even if handling the answer releases the
    // last outside reference.
    auto protectedSelf = self<TLFShuRuYanZhengMaVC>();
    if (buttonIndex == 1)
        req_HuoQuClick_URL();
    // Must come after the request, which reads the flag while it builds its parameters; cleared
    // earlier, the captcha would be left out. "取消" clears it too, so the next resend is tried
    // without a captcha first.
    isShowImgYanZhengMa = false;
    if (textImgYanZhengMa)
        textImgYanZhengMa->resignFirstResponder();
}
