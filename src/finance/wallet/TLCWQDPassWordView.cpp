/*
 * Builds a modal panel in one pass from top to bottom, each control placed under the one before,
 * and then runs it from button taps, text field callbacks and timer ticks. initWithPay has to come
 * first, since the countdown methods and the keyboard handling use the send button, the code field
 * and the panel without a null check. Cancel and 完成 are handled here, while get-code, confirm and
 * forgot-password go out to the paying screen through a weak reference. startTimeDown sets the
 * total and starts the timer, whose ticks come back to tldOpDelayTime, which relabels the send
 * button or ends the wait.
 */
#include "src/finance/wallet/TLCWQDPassWordView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/WalletCountdown.h"
#include "src/foundation/FieldEdit.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTargetAction.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <cstdio>

TULO_REGISTER_CLASS(TLCWQDPassWordView)

namespace {

constexpr const char* beginTimeFormat = "yyyyMMddHHmmss";
constexpr CGFloat panelWidth = 270;
constexpr CGFloat passWordKeyboardBarHeight = 45; // Points: the bar with 完成 over the keyboard.

// Prints one number into a text with a single floating-point placeholder. snprintf cuts whatever
// passes 63 bytes, so patterns have to stay short.
std::string format(const char* pattern, double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, seconds);
    return text;
}

// A target action that reaches the pay target while it lives.
TLBControlAction payAction(const Ref<UIViewController>& pay, void (TLDWQDPayTarget::*method)(UIControl&))
{
    // The lambda holds the screen weakly too, so a button inside the panel does not keep alive the
    // screen that keeps the panel.
    WeakRef<UIViewController> weakPay = pay;
    return TLBControlAction { WeakRef<NSObject>(pay), [weakPay, method](UIControl& sender) {
                                 auto target = std::dynamic_pointer_cast<TLDWQDPayTarget>(weakPay.lock());
                                 // The cast gives null both when the screen is gone and when it
                                 // does not implement TLDWQDPayTarget; in either case the tap does
                                 // nothing.
                                 if (target)
                                     ((*target).*method)(sender);
                             } };
}

}

TLCWQDPassWordView::~TLCWQDPassWordView()
{
    // The timer is created by the first startTimeDown, so a panel that never counted has none to
    // stop.
    if (timerCode)
        timerCode->stopTimer();
}

// The panel height follows from what is shown. With a title and a password field the amount starts
// at 61, the password field at 85, the code field at 145 and the bottom buttons at 213, which
// makes the panel 258 high. With neither, the amount starts at 20, the code field at 44 and the
// buttons at 112, for a height of 157.
void TLCWQDPassWordView::initWithPay(
    const Ref<UIViewController>& pay, const std::string& title, const std::string& amount, bool hasPassWord)
{
    auto bounds = pay && pay->view() ? pay->view()->bounds() : CGRect {};
    UIView::initWithFrame(bounds);
    setBackgroundColor(UIColor::clearColor());
    auto me = self<TLCWQDPassWordView>();
    WeakRef<UITextFieldDelegate> fieldDelegate = std::static_pointer_cast<UITextFieldDelegate>(me);

    viewBg = std::make_shared<UIView>();
    viewBg->initWithFrame(CGRect { 0, 0, bounds.size.width, bounds.size.height });
    viewBg->setBackgroundColor(UIColor::blackColor());
    viewBg->setAlpha(0.5);
    addSubview(viewBg);

    viewMain = std::make_shared<UIView>();
    // The height stays 0 until the bottom buttons are placed and their lower edge is known.
    viewMain->initWithFrame(CGRect { 0, 0, panelWidth, 0 });
    viewMain->setBackgroundColor(UIColor::whiteColor());
    viewMain->layer()->cornerRadius = 2;
    // Clipping also hides the outer borders of the two bottom buttons, which reach half a point
    // past the panel.
    viewMain->setClipsToBounds(true);
    addSubview(viewMain);

    CGFloat amountTop = 20;
    if (!title.empty()) {
        labTitle = TLBLabel::getWithFrame(
            CGRect { 0, 25, panelWidth, 16 }, title, ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
        labTitle->setTextAlignment(NSTextAlignment::Center);
        viewMain->addSubview(labTitle);
        amountTop = CGRectGetMaxY(labTitle->frame()) + 20;
    }
    labYFJE = TLBLabel::getWithFrame(CGRect { 20, amountTop, panelWidth - 40, 14 }, "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
    viewMain->addSubview(labYFJE);
    setStrMoney(amount);

    btnFinish = TLBButton::getWithFrame(
        CGRect { financeScreenWidth() - 55, 15, 40, 14 }, TLBControlAction { me, &TLCWQDPassWordView::btnInputFinish });
    btnFinish->setTitle("完成", UIControlState::Normal);
    btnFinish->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
    btnFinish->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    // Both fields share this one bar, so it must exist before the field helper below runs.
    auto keyboardBar = std::make_shared<UIView>();
    keyboardBar->initWithFrame(CGRect { 0, 0, financeScreenWidth(), passWordKeyboardBarHeight });
    keyboardBar->setBackgroundColor(UIColor::whiteColor());
    keyboardBar->addSubview(btnFinish);

    auto field = [&](const CGRect& frame, const char* placeholder) {
        auto made = TLBTextField::getTypeTF10WithFrame(frame, fieldDelegate, placeholder);
        made->setFont(UIFont::systemFontOfSize(13));
        made->returnKeyType = UIReturnKeyType::Next;
        made->inputAccessoryView = keyboardBar;
        viewMain->addSubview(made);
        return made;
    };
    auto codeTop = CGRectGetMaxY(labYFJE->frame()) + 10;
    if (hasPassWord) {
        texfPassWord = field(CGRect { 20, codeTop, panelWidth - 40, 35 }, "请输入支付密码");
        texfPassWord->secureTextEntry = true;
        auto fieldFrame = texfPassWord->frame();
        btnForgetPassWord
            = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(fieldFrame) - 73, CGRectGetMaxY(fieldFrame) + 10, 73, 12 },
                payAction(pay, &TLDWQDPayTarget::btnForgetPassWordClick));
        btnForgetPassWord->setTitle("忘记支付密码", UIControlState::Normal);
        btnForgetPassWord->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
        btnForgetPassWord->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        viewMain->addSubview(btnForgetPassWord);
        // The 25 points leave room for the forgot link, which takes up the space from 10 to 22
        // points under the password field.
        codeTop = CGRectGetMaxY(fieldFrame) + 25;
    }
    texfCheckCode = field(CGRect { 20, codeTop, 120, 35 }, "请输入验证码");
    // Right-aligned with the amount label: its right edge is 250, so the button starts at 145, 5
    // points after the code field ends at 140.
    btnSendCode = TLBButton::getTypeB20WithFrame(CGRect { CGRectGetMaxX(labYFJE->frame()) - 105, codeTop, 105, 35 },
        payAction(pay, &TLDWQDPayTarget::btnSendWQDPayCodeClick), "获取验证码");
    btnSendCode->titleLabel()->adjustsFontSizeToFitWidth = true;
    btnSendCode->titleLabel()->minimumScaleFactor = 0.5;
    viewMain->addSubview(btnSendCode);

    auto hintTop = CGRectGetMaxY(btnSendCode->frame()) + 10;
    labPhone = TLBLabel::getWithFrame(CGRect { 20, hintTop, panelWidth - 20, 13 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    viewMain->addSubview(labPhone);

    auto buttonTop = CGRectGetMaxY(labPhone->frame()) + 10;
    auto bordered
        = [&](const CGRect& frame, const TLBControlAction& action, const char* title, const Ref<UIColor>& colour) {
              auto button = TLBButton::getWithFrame(frame, action);
              button->layer()->borderWidth = 0.5;
              button->layer()->borderColor = ControlStyle::rgbColor(230, 230, 230);
              button->setTitle(title, UIControlState::Normal);
              button->setTitleColor(colour, UIControlState::Normal);
              button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
              viewMain->addSubview(button);
              return button;
          };
    // Cancel runs from -0.5 to 135.5 and confirm from 135 to 270.5. Their side borders overlap
    // into a single divider in the middle, and the outer ones fall outside the 270-point panel and
    // are clipped.
    btnCancel = bordered(CGRect { -0.5, buttonTop, panelWidth / 2 + 1, 45.5 },
        TLBControlAction { me, &TLCWQDPassWordView::btnCancelClick }, "取消", ControlStyle::rgbColor(51, 51, 51));
    btnSure = bordered(CGRect { panelWidth / 2, buttonTop, panelWidth / 2 + 0.5, 45.5 },
        payAction(pay, &TLDWQDPayTarget::btnWQDPaySureClick), "确定", ControlStyle::rgbColor(239, 48, 48));

    // Half a point less than the buttons' lower edge, so that their bottom border is clipped as
    // well. Centring comes after this because it needs the final height.
    viewMain->setFrame(CGRect { 0, 0, panelWidth, CGRectGetMaxY(btnCancel->frame()) - 0.5 });
    viewMain->setCenter(CGPoint { bounds.size.width / 2, bounds.size.height / 2 });
}

void TLCWQDPassWordView::setStrMoney(const std::string& money)
{
    strMoney = money;
    // The value is kept even when the label does not exist yet; initWithPay then overwrites it
    // with its own amount.
    if (labYFJE)
        labYFJE->setText(money);
}

void TLCWQDPassWordView::setStrTSMessage(const std::string& message)
{
    strTSMessage = message;
    if (labPhone)
        labPhone->setText(message);
}

std::optional<std::string> TLCWQDPassWordView::strPayPassWord() const
{
    // No value means that no password was asked for, which a caller can tell apart from an empty
    // string, a field left blank.
    if (!texfPassWord)
        return std::nullopt;
    return texfPassWord->text();
}

std::string TLCWQDPassWordView::strCheckCode() const { return texfCheckCode ? texfCheckCode->text() : std::string(); }

void TLCWQDPassWordView::clearAllContentInf()
{
    if (texfPassWord)
        texfPassWord->setText("");
    if (texfCheckCode)
        texfCheckCode->setText("");
}

void TLCWQDPassWordView::setCountingTitle(double seconds)
{
    // The seconds are rounded to a whole number, so 47.7 shows as 48. isChongFa is read at each
    // call, so a change during a countdown shows at the next tick.
    btnSendCode->setTitle(format(isChongFa ? "%.f秒后重发" : "%.f秒后重新获取", seconds), UIControlState::Normal);
}

void TLCWQDPassWordView::startTimeDown(double seconds, const std::string& beginTime)
{
    // The button is disabled and labelled at once, without waiting for the first tick, so a second
    // tap cannot ask for another code in between.
    btnSendCode->setEnabled(false);
    setCountingTitle(seconds);
    // One timer serves every countdown of this panel, and its delegate is set only when it is
    // made.
    if (!timerCode) {
        timerCode = std::make_shared<TLCTimer>();
        timerCode->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLCWQDPassWordView>());
    }
    // Set before the timer starts, because each tick works out the rest from this total.
    timeTotal = seconds;
    walletStartCountdown(*timerCode, beginTime, beginTimeFormat);
}

void TLCWQDPassWordView::stopTimeDown()
{
    if (timerCode)
        timerCode->stopTimer();
    btnSendCode->setEnabled(true);
    btnSendCode->setTitle("获取验证码", UIControlState::Normal);
}

void TLCWQDPassWordView::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    // The tick brings the time passed, not the time left: with a total of 60 and 12.3 passed, 47.7
    // remain. An empty list counts as nothing passed.
    auto rest = timeTotal - (elapsedSeconds.empty() ? 0 : elapsedSeconds.front());
    if (rest <= 0) {
        if (!btnSendCode->isEnabled())
            btnSendCode->setEnabled(true);
        // Without this the timer would go on ticking after the wait is over.
        if (timerCode)
            timerCode->stopTimer();
        btnSendCode->setTitle("获取验证码", UIControlState::Normal);
        isEnd = true;
        return;
    }
    // startTimeDown does not touch isEnd, so after an earlier countdown it stays true until the
    // first tick that has time left.
    isEnd = false;
    if (btnSendCode->isEnabled())
        btnSendCode->setEnabled(false);
    setCountingTitle(rest);
}

// Only takes the panel off its parent view. A running countdown goes on, so a panel added again
// still shows the wait.
void TLCWQDPassWordView::btnCancelClick(UIControl&) { removeFromSuperview(); }

void TLCWQDPassWordView::btnInputFinish(UIControl&)
{
    // The password field exists only when a password is asked for; the code field is there in both
    // cases.
    if (texfPassWord)
        texfPassWord->resignFirstResponder();
    texfCheckCode->resignFirstResponder();
}

std::optional<bool> TLCWQDPassWordView::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

// While either field is typed in, the panel rises so that its fields and buttons stand clear of the keyboard and its
// bar; once neither is, it goes back to the middle.
std::optional<bool> TLCWQDPassWordView::textFieldShouldBeginEditing(UITextField&)
{
    // The queued block holds the panel weakly, so a panel released before the block runs is not
    // kept alive for an animation.
    WeakRef<TLCWQDPassWordView> weakSelf = self<TLCWQDPassWordView>();
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        UIView::animateWithDuration(0.15, [strongSelf] {
            auto frame = strongSelf->viewMain->frame();
            double keyboardTop
                = strongSelf->bounds().size.height - Keyboard::standardHeight - passWordKeyboardBarHeight;
            // The panel's lower edge goes 8 points above the bar, but its top no higher than 20.
            // For a 258-point panel, a bar top at 350 gives 84, while one at 250 would give -16
            // and so becomes 20.
            frame.origin.y = std::max(20.0, keyboardTop - frame.size.height - 8);
            strongSelf->viewMain->setFrame(frame);
        });
    });
    return true;
}

void TLCWQDPassWordView::textFieldDidEndEditing(UITextField&)
{
    WeakRef<TLCWQDPassWordView> weakSelf = self<TLCWQDPassWordView>();
    // The check waits for the next pass of the main queue, because at this moment the field being
    // moved to may not be first responder yet, and the panel would drop and rise again.
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        // Moving from one field to the other keeps the panel up.
        if (!strongSelf || (strongSelf->texfPassWord && strongSelf->texfPassWord->isFirstResponder())
            || strongSelf->texfCheckCode->isFirstResponder())
            return;
        UIView::animateWithDuration(0.15, [strongSelf] {
            auto bounds = strongSelf->bounds();
            // Centring undoes the rise whatever the panel's height, so no earlier position has to
            // be remembered.
            strongSelf->viewMain->setCenter(CGPoint { bounds.size.width / 2, bounds.size.height / 2 });
        });
    });
}

// A paste past a limit goes in cut to it; a code pasted from its message in groups goes in without the separators.
std::optional<bool> TLCWQDPassWordView::textField(UITextField& field, NSRange range, const std::string& string)
{
    // The fields are told apart by identity. When there is no password field the pointer is null
    // and matches nothing.
    if (&field == texfPassWord.get())
        return FieldEdit::fitsWithin(field, range, string, 20);
    // The separator check comes first, and if it says no, the length check is not run for that
    // edit. isNotLimit lifts only the six-character limit; separators are still dealt with.
    if (&field == texfCheckCode.get())
        return FieldEdit::isWithoutGroupSeparators(field, range, string)
            && (isNotLimit || FieldEdit::fitsWithin(field, range, string, 6));
    return true;
}
