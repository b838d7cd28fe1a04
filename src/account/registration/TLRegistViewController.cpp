#include "src/account/registration/TLRegistViewController.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/registration/TLRegistProtocolViewController.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLRegistViewController)

namespace {

Ref<UIColor> twoModeDark() { return TLAccountViews::rgb(51, 51, 51); }
Ref<UIColor> twoModeLight() { return TLAccountViews::rgb(153, 153, 153); }

bool twoModeAllSame(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) { return c == text.front(); });
}

bool twoModeDigitsOnly(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string twoModeText(const Ref<UITextField>& field)
{
    return Text::trimWhitespaceAndNewlines(field ? field->text() : std::string());
}

Ref<UIImageView> twoModeImage(const std::string& name, const CGRect& frame)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(name));
    return view;
}

// The input box of the quick steps, its picture stretched from the cap.
Ref<UIImageView> twoModeBox(const CGRect& frame, long leftCap)
{
    auto box = std::make_shared<UIImageView>();
    box->initWithFrame(frame);
    if (auto image = UIImage::imageNamed("box_duan"))
        box->setImage(image->stretchableImageWithLeftCapWidth(leftCap, 0));
    box->userInteractionEnabled = true;
    return box;
}

}

TLRegistViewController::~TLRegistViewController()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    stopCountdown();
    endBackgroundTask();
    for (auto* request : { &reqRegister, &reqCart }) {
        if (*request)
            (*request)->cancelRequest();
    }
}

std::string TLRegistViewController::commonFault(
    const std::string& name, const std::string& password, const std::string& confirmation, bool isAgreed)
{
    if (name.empty() && password.empty() && confirmation.empty())
        return "请输入您的注册信息";
    if (name.empty())
        return "请输入用户名";
    auto nameLength = Text::utf16Length(name);
    if (nameLength < 6 || nameLength > 20)
        return "用户名为6-20位字符";
    if (!Regex::matches(name, "^[a-zA-Z0-9_]{0,100}$"))
        return "用户名由字母数字下划线组成";
    if (twoModeDigitsOnly(name))
        return "用户名不能为纯数字";
    if (password.empty())
        return "请输入密码";
    if (twoModeAllSame(password))
        return "密码不能为同一字符";
    auto passwordLength = Text::utf16Length(password);
    if (!Regex::matches(password, "^[a-zA-Z0-9_]{0,100}$") || passwordLength < 6 || passwordLength > 20)
        return "密码为6-20个字符，支持字母、数字或下划线";
    if (password == name)
        return "密码不能与用户名相同";
    if (twoModeDigitsOnly(password))
        return "密码不能为纯数字";
    if (confirmation.empty())
        return "请输入确认密码";
    if (confirmation != password)
        return "两次输入密码不一致";
    if (!isAgreed)
        return "请阅读并同意注册协议";
    return {};
}

std::string TLRegistViewController::quickFault(const std::string& mobile, bool isAgreed)
{
    if (mobile.empty())
        return "请输入手机号";
    if (!TLBCheckRule::isMobileNumberForCode(mobile))
        return "请输入正确的手机号";
    if (!isAgreed)
        return "请阅读并同意注册协议";
    return {};
}

void TLRegistViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isAgreeProtocol = true;
    isKuaiShuAgreeProtocol = true;
    isSecondStep = false;
    TLBUITools::showBottomView(false, false);
    buildPager();
    createNavBarViewWithTitle(std::string("快速注册"));
    createNavLeftBtnWithItem(std::string(), { self<TLRegistViewController>(), &TLRegistViewController::btnClickBack });
    buildCommonForm();
    buildModeSwitch();
    buildStepOne();
    buildStepTwo();
    auto weakSelf = this->weakSelf<TLRegistViewController>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->applicationDidEnterBackground();
        });
}

void TLRegistViewController::buildPager()
{
    double width = DeviceProfile::shared().screenWidth;
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRect { 0, 109, width, 308 });
    scrollView->setBackgroundColor(UIColor::clearColor());
    scrollView->scrollEnabled = false;
    scrollView->setClipsToBounds(true);
    scrollView->setContentSize(CGSize { 2 * width, 480 });
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(self(), [weakSelf = this->weakSelf<TLRegistViewController>()](UIGestureRecognizer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->disableKeyboard();
    });
    scrollView->addGestureRecognizer(tap);
    view()->addSubview(scrollView);
}

void TLRegistViewController::buildCommonForm()
{
    auto& device = DeviceProfile::shared();
    tView = TLBTableView::getWithFrame(
        CGRect { 0, 109, device.screenWidth, device.screenHeight - 109 }, self(), UITableViewStyle::Plain);
    tView->setFuncIsKeyBoardResponse(true);
    tView->setHidden(true);
    view()->addSubview(tView);
}

void TLRegistViewController::buildModeSwitch()
{
    double width = DeviceProfile::shared().screenWidth;
    auto strip = twoModeImage("buttonsBg", CGRect { 0, 64, width, 45 });
    strip->userInteractionEnabled = true;
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRect { std::floor((width - 300) / 2), 8, 300, 30 });
    auto makeMode = [&](double x, const std::string& title, const std::string& side,
                        void (TLRegistViewController::*action)(UIControl&)) {
        auto button = TLBButton::getWithFrame(
            CGRect { x, 0, 150, 30 }, TLBControlAction { self<TLRegistViewController>(), action });
        button->setTitle(title, UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(twoModeDark(), UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Selected);
        auto white = UIImage::imageNamed("btn_" + side + "_white_150_30");
        button->setBackgroundImage(white, UIControlState::Normal);
        button->setBackgroundImage(white, UIControlState::Highlighted);
        button->setBackgroundImage(UIImage::imageNamed("btn_" + side + "_gray_150_30"), UIControlState::Selected);
        button->exclusiveTouch = true;
        box->addSubview(button);
        return button;
    };
    kuaishuBtn = makeMode(0, "快速注册", "left", &TLRegistViewController::kuaishuBtnClicked);
    puTongBtn = makeMode(150, "普通注册", "right", &TLRegistViewController::puTongBtnClicked);
    strip->addSubview(box);
    view()->addSubview(strip);
    kuaishuBtnClicked(*kuaishuBtn);
}

Ref<UIView> TLRegistViewController::agreementRow(const CGRect& frame, bool isQuick)
{
    auto row = std::make_shared<UIView>();
    row->initWithFrame(frame);
    auto box = TLBButton::getWithFrame(CGRect { 0, 12, 22, 22 },
        TLBControlAction { self<TLRegistViewController>(),
            isQuick ? &TLRegistViewController::kuaishuallowBtnClick : &TLRegistViewController::allowBtnClick });
    box->setImage(UIImage::imageNamed("autolog_def"), UIControlState::Normal);
    box->setImage(UIImage::imageNamed("autolog_click"), UIControlState::Selected);
    box->setSelected(isQuick ? isKuaiShuAgreeProtocol : isAgreeProtocol);
    box->exclusiveTouch = true;
    row->addSubview(box);
    row->addSubview(TLAccountViews::label(CGRect { 30, 15, 40, 18 }, "同意", 15, twoModeDark()));
    auto link = TLBButton::getWithFrame(CGRect { 55, 14.5, 160, 18 },
        TLBControlAction { self<TLRegistViewController>(), &TLRegistViewController::xieyiBtnClick });
    link->setTitle("《途洛在线服务协议》", UIControlState::Normal);
    link->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    link->setTitleColor(TLAccountViews::rgb(0, 102, 204), UIControlState::Normal);
    link->setTitleColor(UIColor::colorWithRed(0, 102 / 255.0, 204 / 255.0, 0.8), UIControlState::Highlighted);
    link->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    link->exclusiveTouch = true;
    row->addSubview(link);
    return row;
}

void TLRegistViewController::buildStepOne()
{
    double width = DeviceProfile::shared().screenWidth;
    stepOneView = std::make_shared<UIView>();
    stepOneView->initWithFrame(CGRect { 0, 0, width, 372 });
    stepOneView->setBackgroundColor(UIColor::clearColor());
    auto box = twoModeBox(CGRect { 10, 15, width - 20, 45 }, 120);
    box->addSubview(TLAccountViews::label(CGRect { 10, 4, 75, 35 }, "手机号码: ", 15, twoModeDark()));
    phoneText = std::make_shared<UITextField>();
    phoneText->initWithFrame(CGRect { 80, 0, width - 105, 45 });
    phoneText->setPlaceholder("请输入手机号");
    phoneText->keyboardType = UIKeyboardType::NumberPad;
    phoneText->returnKeyType = UIReturnKeyType::Done;
    phoneText->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    phoneText->setBackgroundColor(UIColor::clearColor());
    phoneText->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLRegistViewController>());
    box->addSubview(phoneText);
    stepOneView->addSubview(box);
    getPasswordButton = TLBButton::getTypeB20WithFrame(CGRect { (width - 250) / 2, 105, 252, 44 },
        TLBControlAction { WeakRef<NSObject>(self()),
            [weakSelf = this->weakSelf<TLRegistViewController>()](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->huoqumimaBtnClick();
            } },
        "获取密码");
    getPasswordButton->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    stepOneView->addSubview(getPasswordButton);
    auto hint = TLAccountViews::label(CGRect { 10, 175, width - 20, 40 },
        "其手机号用于登录途洛在线，点击\"获取密码\"，系统会自动下发一条登录密码短信.", 13, twoModeLight());
    hint->numberOfLines = 0;
    stepOneView->addSubview(hint);
    stepOneView->addSubview(agreementRow(CGRect { 10, 215, width, 53 }, true));
    scrollView->addSubview(stepOneView);
}

void TLRegistViewController::buildStepTwo()
{
    double width = DeviceProfile::shared().screenWidth;
    stepTwoView = std::make_shared<UIView>();
    stepTwoView->initWithFrame(CGRect { width, 0, width, 372 });
    stepTwoView->setBackgroundColor(UIColor::clearColor());
    double boxWidth = width - 104;
    auto box = twoModeBox(CGRect { 10, 15, boxWidth, 45 }, 36);
    box->addSubview(TLAccountViews::label(CGRect { 10, 4, 40, 35 }, "密码: ", 15, twoModeDark()));
    k_PswdText = std::make_shared<UITextField>();
    k_PswdText->initWithFrame(CGRect { 47, 13, boxWidth - 50, 21 });
    k_PswdText->setPlaceholder("请输入您收到的短信密码");
    k_PswdText->returnKeyType = UIReturnKeyType::Done;
    k_PswdText->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    k_PswdText->setFont(UIFont::systemFontOfSize(16));
    k_PswdText->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLRegistViewController>());
    box->addSubview(k_PswdText);
    stepTwoView->addSubview(box);
    double side = 10 + boxWidth + 10;
    countdownView = twoModeImage("btn_duan_hui", CGRect { side, 15, 74, 46 });
    countdownView->userInteractionEnabled = false;
    countLabel = TLAccountViews::label(
        CGRect { 13, 9, 24, 14 }, std::to_string(pastTime), 12, TLAccountViews::rgb(239, 48, 48));
    countLabel->setTextAlignment(NSTextAlignment::Center);
    countdownView->addSubview(countLabel);
    for (auto [frame, text] :
        { std::pair { CGRect { 37, 9, 24, 14 }, "秒后" }, std::pair { CGRect { 13, 23, 48, 14 }, "重新获取" } }) {
        auto label = TLAccountViews::label(frame, text, 12, twoModeLight());
        label->setTextAlignment(NSTextAlignment::Center);
        countdownView->addSubview(label);
    }
    stepTwoView->addSubview(countdownView);
    resendButton = TLBButton::getTypeB21WithFrame(CGRect { side, 16, 75, 42 },
        TLBControlAction { WeakRef<NSObject>(self()),
            [weakSelf = this->weakSelf<TLRegistViewController>()](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->resetHuoQuBtnClick();
            } },
        "重新获取");
    resendButton->exclusiveTouch = true;
    resendButton->setHidden(true);
    stepTwoView->addSubview(resendButton);
    disabledResendView = twoModeImage("btn_duan_hui", CGRect { side, 15, 74, 46 });
    disabledResendView->userInteractionEnabled = false;
    auto disabledLabel = TLAccountViews::label(CGRect { 7, 15, 60, 15 }, "重新获取", 15, UIColor::whiteColor());
    disabledLabel->setTextAlignment(NSTextAlignment::Center);
    disabledResendView->addSubview(disabledLabel);
    disabledResendView->setHidden(true);
    stepTwoView->addSubview(disabledResendView);
    auto registerButton = TLBButton::getTypeB20WithFrame(CGRect { (width - 250) / 2, 100, 252, 44 },
        TLBControlAction { WeakRef<NSObject>(self()),
            [weakSelf = this->weakSelf<TLRegistViewController>()](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->k_registBtnClick();
            } },
        "注册");
    registerButton->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    stepTwoView->addSubview(registerButton);
    auto hint = TLAccountViews::label(CGRect { 10, 160, width - 20, 80 },
        "1、填入收到的短信密码，点击 “注册” ，即可用手机\n号和密码登录.\n2、如在120秒内未收到短信，可点击 “重新获取” "
        "按\n钮来重新获取密码",
        13, twoModeLight());
    hint->numberOfLines = 0;
    stepTwoView->addSubview(hint);
    scrollView->addSubview(stepTwoView);
}

Ref<UITextField> TLRegistViewController::makeFormField(
    const std::string& placeholder, bool isSecure, UIReturnKeyType returnKey)
{
    double width = DeviceProfile::shared().screenWidth;
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRect { 90, 0, width - 110, 45 });
    field->setPlaceholder(placeholder);
    field->secureTextEntry = isSecure;
    field->returnKeyType = returnKey;
    field->setFont(UIFont::systemFontOfSize(15));
    field->setBackgroundColor(UIColor::clearColor());
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLRegistViewController>());
    return field;
}

Ref<UITableViewCell> TLRegistViewController::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    static const char* labels[] = { "用户名 :", "密   码 :", "确认密码 : " };
    auto row = std::clamp<long>(indexPath.row(), 0, 2);
    auto identifier = "TLRegistFormRow" + std::to_string(row);
    if (auto cell = table.dequeueReusableCellWithIdentifier(identifier))
        return cell;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->contentView()->addSubview(TLAccountViews::label(CGRect { 10, 4, 110, 35 }, labels[row], 15, twoModeDark()));
    Ref<UITextField>* field = row == 0 ? &nameText : row == 1 ? &pswdText : &rePswdText;
    if (!*field) {
        if (row == 0)
            *field = makeFormField("请输入6-20个字符", false, UIReturnKeyType::Next);
        else if (row == 1)
            *field = makeFormField("请输入6-20位密码", true, UIReturnKeyType::Next);
        else
            *field = makeFormField("请再次输入密码", true, UIReturnKeyType::Done);
    }
    cell->contentView()->addSubview(*field);
    return cell;
}

Ref<UIView> TLRegistViewController::tableViewViewForFooterInSection(UITableView&, long)
{
    if (_footer)
        return _footer;
    double width = DeviceProfile::shared().screenWidth;
    _footer = std::make_shared<UIView>();
    _footer->initWithFrame(CGRect { 0, 0, width, 150 });
    _footer->setBackgroundColor(UIColor::clearColor());
    commonRegisterButton = TLBButton::getTypeB20WithFrame(CGRect { (width - 250) / 2, 40, 252, 44 },
        TLBControlAction { WeakRef<NSObject>(self()),
            [weakSelf = this->weakSelf<TLRegistViewController>()](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->registBtnClick();
            } },
        "注册");
    commonRegisterButton->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    commonRegisterButton->setHidden(!isAgreeProtocol);
    _footer->addSubview(commonRegisterButton);
    _footer->addSubview(agreementRow(CGRect { 15, 88, width - 15, 53 }, false));
    return _footer;
}

void TLRegistViewController::kuaishuBtnClicked(UIControl& sender)
{
    if (&sender == currentBtn.get())
        return;
    if (currentBtn)
        currentBtn->setSelected(false);
    sender.setSelected(true);
    currentBtn = kuaishuBtn;
    title = "快速注册";
    scrollView->setHidden(false);
    tView->setHidden(true);
    if (isSecondStep)
        scrollView->setContentOffset(CGPoint { DeviceProfile::shared().screenWidth, 0 }, true);
    TLAccountAwait::track("TLFLoginRegisterBCL", "sendMaiMaKuaiSuZhuCeWithProp27:", Json());
}

void TLRegistViewController::puTongBtnClicked(UIControl& sender)
{
    if (&sender == currentBtn.get())
        return;
    if (currentBtn)
        currentBtn->setSelected(false);
    sender.setSelected(true);
    currentBtn = puTongBtn;
    title = "普通注册";
    disableKeyboard();
    scrollView->setHidden(true);
    tView->setHidden(false);
    TLAccountAwait::track("TLFLoginRegisterBCL", "sendMaiMaPuTongZhuCeWithProp27:", Json(""));
}

void TLRegistViewController::kuaishuallowBtnClick(UIControl& sender)
{
    sender.setSelected(!sender.isSelected());
    isKuaiShuAgreeProtocol = sender.isSelected();
    getPasswordButton->setHidden(!isKuaiShuAgreeProtocol);
}

void TLRegistViewController::allowBtnClick(UIControl& sender)
{
    sender.setSelected(!sender.isSelected());
    isAgreeProtocol = sender.isSelected();
    if (commonRegisterButton)
        commonRegisterButton->setHidden(!isAgreeProtocol);
}

void TLRegistViewController::xieyiBtnClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLRegistProtocolViewController>(), true);
}

void TLRegistViewController::disableKeyboard()
{
    if (phoneText)
        phoneText->resignFirstResponder();
    if (k_PswdText)
        k_PswdText->resignFirstResponder();
}

void TLRegistViewController::btnClickBack(UIControl&)
{
    stopCountdown();
    endBackgroundTask();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLRegistViewController::endBackgroundTask()
{
    if (backgroundTask == UIBackgroundTasks::UIBackgroundTaskInvalid)
        return;
    UIBackgroundTasks::endBackgroundTask(backgroundTask);
    backgroundTask = UIBackgroundTasks::UIBackgroundTaskInvalid;
}

void TLRegistViewController::applicationDidEnterBackground()
{
    if (!timer || !timer->isValid())
        return;
    endBackgroundTask();
    auto weakSelf = this->weakSelf<TLRegistViewController>();
    backgroundTask = UIBackgroundTasks::beginBackgroundTaskWithExpirationHandler([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->endBackgroundTask();
    });
}

// MARK: - Waiting in place

Json TLRegistViewController::await(
    Ref<SBRequest>& slot, const std::string& path, const Json& params, bool isHTTPS, bool hidesIndicator)
{
    auto navigation = navigationController();
    // Over the navigation's view: it goes with the screen, should the screen be left while it waits.
    if (navigation)
        ScreenCover::removesWith(self(), TLBUITools::showHud(navigation->view(), std::string()));
    auto reply = TLAccountAwait::send(slot, nullptr, TLAccountAwait::mobileBase() + path, params, isHTTPS);
    _awaitFailure = TLAccountAwait::isSuccess(reply) ? RequestFailure() : TLAccountAwait::failureOf(slot, reply);
    if (hidesIndicator)
        hideIndicator();
    return reply;
}

void TLRegistViewController::hideIndicator()
{
    if (auto navigation = navigationController())
        TLBUITools::hideHUDForView(navigation->view());
}

void TLRegistViewController::showFailure(const Json& reply)
{
    if (JsonField::text(reply, "isSuccess") == "F")
        showAlertWithTitle(std::string("您的帐户已被冻结"), std::string());
    else if (reply.is_object())
        showAlertWithTitle(std::string(), RequestFailure::ofAnswer(reply).message());
    else
        showAlertWithTitle(std::string(), _awaitFailure.message());
}

// Resending is over for this screen: the store refused the number for good.
void TLRegistViewController::endResending(const Json& reply)
{
    showAlertWithTitle(std::string(), RequestFailure::ofAnswer(reply).message());
    stopCountdown();
    countdownView->setHidden(true);
    resendButton->setHidden(true);
    disabledResendView->setHidden(false);
}

// MARK: - Quick mode

void TLRegistViewController::startCountdown()
{
    stepOneView->setHidden(true);
    isSecondStep = true;
    countLabel->setText(std::to_string(pastTime));
    stopCountdown();
    auto weakSelf = this->weakSelf<TLRegistViewController>();
    timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->changeTime();
    });
    scrollView->setContentOffset(CGPoint { DeviceProfile::shared().screenWidth, 0 }, true);
}

void TLRegistViewController::stopCountdown()
{
    if (timer)
        timer->invalidate();
    timer = nullptr;
}

void TLRegistViewController::changeTime()
{
    --pastTime;
    countLabel->setText(std::to_string(pastTime));
    if (pastTime == -1) {
        countdownView->setHidden(true);
        resendButton->setHidden(false);
        pastTime = countdownSeconds;
        stopCountdown();
    }
}

void TLRegistViewController::huoqumimaBtnClick()
{
    TLAccountBusyScope busy(_isWaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLRegistViewController>();
    phoneText->resignFirstResponder();
    auto mobile = twoModeText(phoneText);
    auto fault = quickFault(mobile, isKuaiShuAgreeProtocol);
    if (!fault.empty()) {
        showToastWithMessage(fault);
        return;
    }
    auto reply = sendSmsPassword(mobile);
    if (TLAccountAwait::isSuccess(reply)) {
        startCountdown();
        return;
    }
    showFailure(reply);
}

Json TLRegistViewController::sendSmsPassword(const std::string& mobile)
{
    auto info = TLBAppInfo::shared()->baseInfo;
    return await(reqRegister, smsPasswordPath, { { "mobile", mobile } }, info && info->isSupportedHTTPS(), true);
}

void TLRegistViewController::resetHuoQuBtnClick()
{
    TLAccountBusyScope busy(_isWaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLRegistViewController>();
    endBackgroundTask();
    stopCountdown();
    pastTime = countdownSeconds;
    countLabel->setText(std::to_string(pastTime));
    countdownView->setHidden(false);
    resendButton->setHidden(true);
    phoneText->resignFirstResponder();
    auto mobile = twoModeText(phoneText);
    if (mobile.empty())
        return;
    auto reply = sendSmsPassword(mobile);
    if (TLAccountAwait::isSuccess(reply)) {
        startCountdown();
        return;
    }
    auto code = JsonField::text(reply, "failCode");
    if (code == "E001" || code == "E002") {
        endResending(reply);
        return;
    }
    showFailure(reply);
    // No countdown runs now: the user may try again at once.
    countdownView->setHidden(true);
    resendButton->setHidden(false);
}

void TLRegistViewController::k_registBtnClick()
{
    TLAccountBusyScope busy(_isWaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLRegistViewController>();
    k_PswdText->resignFirstResponder();
    auto password = twoModeText(k_PswdText);
    if (password.empty()) {
        showToastWithMessage(std::string("请输入短信密码"));
        return;
    }
    auto mobile = twoModeText(phoneText);
    Json params = { { "mobile", mobile },
        { "passWord",
            TLBCommonCrypto::desEncrypt(password, TLBCommonCrypto::keyOfLogin(), TLBCommonCrypto::KeySize::DES,
                TLBCommonCrypto::CipherEncoding::Base64)
                .value_or(std::string()) },
        { "extendParams", TLRegisterSupport::extendParams() } };
    // The password travels over HTTPS only, whatever the configuration's HTTPS switch says.
    auto reply = await(reqRegister, quickRegisterPath, params, true, true);
    if (TLAccountAwait::isSuccess(reply)) {
        busy.done();
        auto user = TLFUserInfo::shared();
        user->setUserStatusWhenLoginSuccess();
        TLAccountAwait::track("TLFLoginRegisterBCL",
            "sendMaiMaZhuCeChengGongWithProp27:shiFouPuTongZhuCe:", Json("注册流程:快速注册:获取密码"), Json(false));
        user->SetUserValue(reply);
        TLSqlite::updateUserLoginData(JsonField::text(reply, "mobile"), password, "NO");
        showToastWithMessage(std::string("注册成功,您可以在 我的途洛-账户安全 中修改登录密码。"));
        stopCountdown();
        endBackgroundTask();
        if (auto navigation = navigationController())
            navigation->popToRootViewControllerAnimated(true);
        return;
    }
    if (JsonField::text(reply, "failCode") == "E001") {
        endResending(reply);
        return;
    }
    showFailure(reply);
}

// MARK: - Common mode

void TLRegistViewController::registBtnClick()
{
    TLAccountBusyScope busy(_isWaiting);
    if (!busy.isOwner())
        return;
    auto protectedSelf = self<TLRegistViewController>();
    view()->endEditing(true);
    auto name = twoModeText(nameText);
    auto password = twoModeText(pswdText);
    auto fault = commonFault(name, password, twoModeText(rePswdText), isAgreeProtocol);
    if (!fault.empty()) {
        showToastWithMessage(fault);
        return;
    }
    auto key = TLBCommonCrypto::keyOfLogin();
    auto encryptedName = TLBCommonCrypto::desEncrypt(name, key).value_or(std::string());
    auto encryptedPassword = TLBCommonCrypto::desEncrypt(password, key).value_or(std::string());
    Json params = { { "loginName", encryptedName }, { "passWord", encryptedPassword },
        { "confirmWord", encryptedPassword }, { "extendParams", TLRegisterSupport::extendParams() } };
    // The password travels over HTTPS only, whatever the configuration's HTTPS switch says.
    auto reply = await(reqRegister, commonRegisterPath, params, true, false);
    if (TLAccountAwait::isSuccess(reply)) {
        busy.done();
        NSRunLoop::mainRunLoop().runUntil([] { return false; }, 0.5);
        TLFNetCookie::saveCookiesForUserDefaults();
        TLAccountAwait::track("TLFLoginRegisterBCL",
            "sendMaiMaZhuCeChengGongWithProp27:shiFouPuTongZhuCe:", Json("注册流程:普通注册:注册信息"), Json(true));
        TLBTool::setNSUserDefaultsValue(encryptedName, TLFLoginVC::lastLoginNameDefault);
        TLSqlite::updateUserLoginData(name, password, "NO");
        TLAccountAwait::send(reqCart, nullptr, TLAccountAwait::mobileBase() + cartCountPath, Json::object(), false);
        showToastWithMessage(std::string("您已成功注册"));
        auto weakSelf = this->weakSelf<TLRegistViewController>();
        TLFLoginTool::toLoginVCWithCurrentVC(self(), nullptr, Json(), [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (auto navigation = strongSelf ? strongSelf->navigationController() : nullptr)
                navigation->popToRootViewControllerAnimated(true);
        });
    } else {
        // No reply, a 500 or a refusal without words is told as well as a refusal in the store's words.
        showToastWithMessage(_awaitFailure.message());
    }
    hideIndicator();
}

std::optional<bool> TLRegistViewController::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field == phoneText.get())
        return MobileNumberInput::shouldChangeCharacters(field, range, string);
    return true;
}

std::optional<bool> TLRegistViewController::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    if (&field == nameText.get() && pswdText) {
        pswdText->becomeFirstResponder();
    } else if (&field == pswdText.get() && rePswdText) {
        rePswdText->becomeFirstResponder();
    } else if (&field == rePswdText.get()) {
        auto weakSelf = this->weakSelf<TLRegistViewController>();
        DispatchQueue::main()->after(0.1, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->registBtnClick();
        });
    }
    return true;
}
