/*
 * Lays out the SMS code panel and runs its resend wait. setContentWithModel resets the panel for a
 * new code and starts the timer; the timer reports the elapsed seconds to tldOpDelayTime, which
 * either redraws the remaining wait or ends it through showVerificationBtn. The wait label lies
 * exactly over the get-code button, and the two are switched together. The panel sends nothing
 * itself: a tap on the button goes to the delegate. initWithFrame has to run first, since the
 * other methods use the controls and the timer without checking them.
 */
#include "src/finance/cashier/TLFYBPCHInfoAlertView.h"

#include "src/finance/cashier/TLRYBPFSendCodeRequest.h"
#include "src/finance/wallet/WalletCountdown.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFYBPCHInfoAlertView)

namespace {

// The layout of the reply's rtnTime, from the year down to the second without separators.
constexpr const char* firstCodeTimeFormat = "yyyyMMddHHmmss";

Ref<UIColor> panelTextColor() { return ControlStyle::rgbColor(38, 38, 38); }
Ref<UIColor> panelRed() { return ControlStyle::rgbColor(233, 22, 37); }

// A wait as the service writes it, in whole seconds; an unreadable one is no wait.
double waitSeconds(const std::string& text)
{
    auto value = Decimal::fromString(text);
    // "59.9" becomes 59 and "-5" becomes 0, so callers never get a negative wait.
    return value.isNaN() ? 0 : std::max(0.0, std::floor(value.doubleValue()));
}

}

// The timer exists only after initWithFrame, so a panel that was never set up has none to stop.
TLFYBPCHInfoAlertView::~TLFYBPCHInfoAlertView()
{
    if (timer)
        timer->stopTimer();
}

void TLFYBPCHInfoAlertView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto self = this->self<TLFYBPCHInfoAlertView>();
    auto width = frame.size.width;
    labTitle = TLBLabel::getWithFrame(CGRect { 20, 20, width - 40, 16 }, "同意开通并支付", panelTextColor(),
        UIFont::systemFontOfSize(16), NSTextAlignment::Center);
    addSubview(labTitle);
    labAmountPay = TLBLabel::getWithFrame(CGRect { 20, CGRectGetMaxY(labTitle->frame()) + 20, width - 40, 15 }, "",
        panelTextColor(), UIFont::systemFontOfSize(14));
    addSubview(labAmountPay);

    // Each row is placed from the bottom of the one above. At a width of 270 the title ends at 36,
    // the amount at 71, the code field runs from 81 to 114 and the phone line from 127 to 140.
    auto top = CGRectGetMaxY(labAmountPay->frame()) + 10;
    // The panel owns the field, so the field gets only a weak reference back; a strong one would
    // keep both alive.
    textfGetVerCode
        = TLBTextField::getWithFrame(CGRect { 20, top, 120, 33 }, WeakRef<UITextFieldDelegate>(self), "请输入验证码");
    textfGetVerCode->setFont(UIFont::systemFontOfSize(14));
    if (auto frameImage = UIImage::imageNamed("movie_inputKuang.png"))
        textfGetVerCode->background = frameImage->stretchableImageWithLeftCapWidth(41, 14);
    // An empty view 5 points wide keeps the text off the frame image. Its mode must be set as
    // well, because a text field hides its left view by default.
    auto inset = std::make_shared<UIView>();
    inset->initWithFrame(CGRect { 0, 0, 5, 33 });
    textfGetVerCode->setLeftView(inset);
    textfGetVerCode->setLeftViewMode(UITextFieldViewMode::Always);
    textfGetVerCode->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    addSubview(textfGetVerCode);

    auto x = CGRectGetMaxX(textfGetVerCode->frame()) + 8;
    btnGetVerCode = TLBButton::getTypeB20WithFrame(CGRect { x, top, width - 20 - x, 33 },
        TLBControlAction { self, &TLFYBPCHInfoAlertView::btnGetVerCodeClick }, "获取验证码");
    btnGetVerCode->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    addSubview(btnGetVerCode);
    // Added after the button and with the same frame, so it covers the button while it is visible.
    labResend = TLBLabel::getWithFrame(
        btnGetVerCode->frame(), "", UIColor::whiteColor(), UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    labResend->setBackgroundColor(ControlStyle::rgbColor(193, 193, 193));
    labResend->setHidden(true);
    addSubview(labResend);

    labTelInfo = TLBLabel::getWithFrame(CGRect { 20, CGRectGetMaxY(textfGetVerCode->frame()) + 13, width - 40, 13 }, "",
        panelTextColor(), UIFont::systemFontOfSize(12));
    addSubview(labTelInfo);

    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self, &TLFYBPCHInfoAlertView::tapPanel);
    addGestureRecognizer(tap);

    timer = std::make_shared<TLCTimer>();
    timer->delegate = self;
}

void TLFYBPCHInfoAlertView::setContentWithModel(const Ref<TLMYBPFSendCodeModel>& model, const std::string& phoneNum)
{
    isFinished = false;
    textfGetVerCode->setText("");
    auto amount = model ? model->payMoney : std::string();
    auto text = NSMutableAttributedString::create("应付金额" + amount + "元",
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) },
            { NSForegroundColorAttributeName, Value(panelTextColor()) } });
    // The four characters of "应付金额" come first, so the amount starts at 4. For "12.50" the range
    // is 4 with length 5, and "元" keeps the dark colour. A null model gives an empty amount and an
    // empty range.
    text->addAttribute(NSForegroundColorAttributeName, Value(panelRed()), NSRange { 4, Text::utf16Length(amount) });
    labAmountPay->setAttributedText(text);
    labTelInfo->setText("验证码已发送到银行预留手机:" + TLBExtension::tlEncryptPhoneNum(phoneNum));

    btnGetVerCode->setEnabled(false);
    // Kept because every tick works out the rest from this full wait, so it must be set before the
    // countdown starts.
    strLeftTime = model ? model->countDown : std::string();
    // Shows the full wait at once rather than at the first tick. With no wait it shows 0 until a
    // tick calls showVerificationBtn.
    showResend(saturatingCast<long long>(waitSeconds(strLeftTime)));
    walletStartCountdown(*timer, model ? model->rtnTime : std::string(), firstCodeTimeFormat);
}

void TLFYBPCHInfoAlertView::showVerificationBtn()
{
    // Stopped first, since a later tick with time left would cover and disable the button again.
    timer->stopTimer();
    labResend->setHidden(true);
    btnGetVerCode->setEnabled(true);
    isFinished = true;
}

std::string TLFYBPCHInfoAlertView::strValidateCode() const
{
    return TLBExtension::tlSpaceTrimAll(textfGetVerCode->text());
}

void TLFYBPCHInfoAlertView::setStrValidateCode(const std::string& code) { textfGetVerCode->setText(code); }

// Neither restarts the wait nor disables the button; that happens when the owner calls
// setContentWithModel for the new code.
void TLFYBPCHInfoAlertView::btnGetVerCodeClick(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->tldReClickGetVerCodeBtn();
}

void TLFYBPCHInfoAlertView::tapPanel(UIGestureRecognizer&) { endEditing(true); }

void TLFYBPCHInfoAlertView::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    if (elapsedSeconds.empty())
        return;
    // A wait of 60 with 12.7 seconds elapsed leaves 60 - 12 = 48. A negative elapsed time counts
    // as 0, so the rest never exceeds the full wait, and a missed tick causes no drift.
    auto rest = waitSeconds(strLeftTime) - std::floor(std::max(0.0, elapsedSeconds.front()));
    if (rest <= 0) {
        showVerificationBtn();
        return;
    }
    // Converting a double that is out of range to an integer is undefined in C++, so a huge wait
    // from the service is clamped instead.
    showResend(saturatingCast<long long>(rest));
}

void TLFYBPCHInfoAlertView::showResend(long long seconds)
{
    auto rest = std::to_string(seconds);
    auto text = NSMutableAttributedString::create(rest + "秒后重发",
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) },
            { NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(237, 237, 237)) } });
    text->addAttribute(NSForegroundColorAttributeName, Value(panelRed()), NSRange { 0, 2 });
    labResend->setAttributedText(text);
    // Label and button are set on each call, so they agree whichever state came before.
    labResend->setHidden(false);
    btnGetVerCode->setEnabled(false);
}

// Both checks must pass for the field to apply the edit; when the first refuses, the second is not
// run.
std::optional<bool> TLFYBPCHInfoAlertView::textField(UITextField& field, NSRange range, const std::string& string)
{
    // A code pasted in groups goes in without the separators.
    return FieldEdit::isWithoutGroupSeparators(field, range, string) && TLBCheckRule::tlCheckOnlyNumAndLetter(string);
}

std::optional<bool> TLFYBPCHInfoAlertView::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}
