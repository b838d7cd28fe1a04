/*
 * Supplies the input rows of the money forms and the rules for what may be typed in them. Each
 * field view is its own text delegate: it judges every proposed edit, and passes its whole text to
 * a block only when editing ends. Presses and refused amounts go to owners held weakly, so a row
 * neither keeps its screen alive nor calls one that is gone. Rows are built first and wired
 * afterwards, since their initialisers create the child views that the wiring touches. The static
 * formCell and formFooter helpers do both in that order.
 */
#include "src/finance/wallet/TLCWQDMoneyRows.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTargetAction.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLCWQDFillMoneyView)
TULO_REGISTER_CLASS(TLCWQDFillPasswordView)
TULO_REGISTER_CLASS(TLCWQDFillVerificationCodeView)
TULO_REGISTER_CLASS(TLCWQDCodeFooterView)
TULO_REGISTER_CLASS(TLCWQDCardChargeCell)
TULO_REGISTER_CLASS(TLCWQDChargeMoneyCell)
TULO_REGISTER_CLASS(TLCWQDTiXianMoneyCell)
TULO_REGISTER_CLASS(TLCWQDSubmitBtnCell)

namespace {

// One value for red, green and blue: 242 for row backgrounds, 102 for ordinary text, 51 for the
// darker phone number.
Ref<UIColor> moneyRowGrey(int value) { return ControlStyle::rgbColor(value, value, value); }

// Gives the fields one common Done key; each view's textFieldShouldReturn answers it by closing
// the keyboard.
Ref<TLBTextField> doneField(const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& hint)
{
    auto field = TLBTextField::getTypeTF10WithFrame(frame, delegate, hint);
    field->returnKeyType = UIReturnKeyType::Done;
    return field;
}

}

// Judges an edit before it is applied: `text` is the field's content without it, and `range`
// counts UTF-16 units. A message comes back only for a third decimal; the other refusals are
// silent.
WalletAmountKey walletAmountKey(const std::string& text, NSRange range, const std::string& replacement, long long type)
{
    // An empty replacement is a deletion, let through before the other tests so that a full field
    // can still be shortened.
    if (replacement.empty())
        return { true, {} };
    bool hasPoint = text.find('.') != std::string::npos;
    // Input that isn't all digits passes only as a single point in a text without one, so a pasted
    // "12.5" is refused whole. The length test below is for digits.
    if (!TLBCheckRule::tlCheckOnlyNum(replacement))
        return { replacement == "." && !hasPoint, {} };
    // Only a text that already has a point can gain too many decimals. The edit is tried on a
    // copy, because the place of the digit matters: "12.34" with 5 typed at the end becomes
    // "12.345", 6 - 2 - 1 = 3 decimals, and is refused, while 9 typed at the front gives "912.34",
    // still two.
    if (hasPoint) {
        // UTF-16 offsets are turned into byte offsets for substr and capped at the text's size,
        // since substr throws when it starts past the end.
        auto start = std::min(Text::utf16OffsetToByteOffset(text, range.location), text.size());
        auto end = std::min(Text::utf16OffsetToByteOffset(text, range.location + range.length), text.size());
        auto changed = text.substr(0, start) + replacement + text.substr(std::max(start, end));
        auto point = changed.find('.');
        // The point may lie in the replaced range and be gone from the result: "12.34" with ".3"
        // replaced by 5 becomes "1254", which has no decimals to count.
        if (point != std::string::npos && changed.size() - point - 1 > 2)
            return { false,
                type == 1 ? "转入金额数值必须为整数或小数，小数点后不超过2位"
                          : "提现金额数值必须为整数或小数，小数点后不能超过2位" };
    }
    // The point counts towards the length: "1234.56" has 7 characters and takes another digit as
    // far as this test goes, "12345.67" has 8 and takes none.
    return { Text::utf16Length(text) < 8, {} };
}

void TLCWQDFillMoneyView::initWithFrame(const CGRect& frame, const std::string& placeHoder)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    // The view owns the field and hands itself over as a weak delegate, so the two don't keep each
    // other alive.
    textfFillMoney = doneField(CGRect { 10, 0, financeScreenWidth() - 20, 44 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCWQDFillMoneyView>()), placeHoder);
    textfFillMoney->keyboardType = UIKeyboardType::DecimalPad;
    addSubview(textfFillMoney);
}

std::optional<bool> TLCWQDFillMoneyView::textField(UITextField& field, NSRange range, const std::string& string)
{
    auto key = walletAmountKey(field.text(), range, string, enumFillMoneyType);
    // The message goes to the popup that matches the type, 1 for a deposit and any other value for
    // a withdrawal. If the owner is gone the message is dropped, but the key is still refused.
    if (!key.message.empty())
        if (auto owner = deleget.lock()) {
            if (enumFillMoneyType == 1)
                owner->popupPromptsWhileMoneyChargeWithString(key.message);
            else
                owner->popupPromptsWhileMoneyTiXianWithString(key.message);
        }
    return key.accepted;
}

std::optional<bool> TLCWQDFillMoneyView::textFieldShouldReturn(UITextField& field)
{
    // Giving up the focus ends editing, and that in turn reports the text through
    // textFieldDidEndEditing.
    field.resignFirstResponder();
    return true;
}

void TLCWQDFillMoneyView::textFieldDidEndEditing(UITextField& field)
{
    // The block sees no single keystrokes. An owner that needs the current amount has to end
    // editing first, or it works with the text reported last.
    if (blockBackString)
        blockBackString(field.text());
}

void TLCWQDFillPasswordView::initWithFrame(const CGRect& frame, const std::string& placeholder)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    textfFillPass = doneField(CGRect { 10, 0, financeScreenWidth() - 20, 44 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCWQDFillPasswordView>()), placeholder);
    textfFillPass->secureTextEntry = true;
    addSubview(textfFillPass);
}

std::optional<bool> TLCWQDFillPasswordView::textField(UITextField& field, NSRange range, const std::string& string)
{
    return FieldEdit::fitsWithin(field, range, string, 20);
}

std::optional<bool> TLCWQDFillPasswordView::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLCWQDFillPasswordView::textFieldDidEndEditing(UITextField& field)
{
    if (blockText)
        blockText(field.text());
}

void TLCWQDFillVerificationCodeView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = financeScreenWidth();
    textfFillCode = doneField(CGRect { 10, 0, width - 150, 44 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCWQDFillVerificationCodeView>()), "请输入验证码");
    addSubview(textfFillCode);
    btnVerification = std::make_shared<CountDownBtn>();
    // The field spans 10 to width - 140, so the button starts at width - 130 and ends 10 points
    // before the screen's edge: 245 to 365 on a 375-point screen.
    btnVerification->initWithFrame(CGRect { CGRectGetMaxX(textfFillCode->frame()) + 10, 0, 120, 44 });
    // A press only asks the owner to send a code. The countdown waits for startCountdown, which
    // needs the seconds the service gave.
    btnVerification->isAutoCountdown = false;
    btnVerification->addTarget(self<TLCWQDFillVerificationCodeView>(),
        &TLCWQDFillVerificationCodeView::countdownButtonPressed, UIControlEvents::TouchUpInside);
    addSubview(btnVerification);
}

std::optional<bool> TLCWQDFillVerificationCodeView::textField(UITextField& field, NSRange range, const std::string& string)
{
    // A code pasted from its message in groups goes in without the separators.
    return FieldEdit::isWithoutGroupSeparators(field, range, string) && FieldEdit::fitsWithin(field, range, string, 6);
}

std::optional<bool> TLCWQDFillVerificationCodeView::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLCWQDFillVerificationCodeView::textFieldDidEndEditing(UITextField& field)
{
    if (blockYanZM)
        blockYanZM(field.text());
}

void TLCWQDFillVerificationCodeView::countdownButtonPressed(UIControl&)
{
    if (auto owner = deleget.lock())
        owner->sendCodeStartTheCountdown();
}

void TLCWQDCodeFooterView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    auto width = financeScreenWidth();
    labPhone = TLBLabel::getWithFrame(
        CGRect { 15, 0, width - 30, 15 }, "", moneyRowGrey(102), UIFont::fontWithName("Arial", 14));
    labPrompYZM = TLBLabel::getWithFrame(
        CGRect { 15, 32, width - 30, 12 }, "验证码：", moneyRowGrey(102), UIFont::fontWithName("Arial", 14));
    viewYanZM = std::make_shared<TLCWQDFillVerificationCodeView>();
    viewYanZM->initWithFrame(CGRect { 0, 54, width - 20, 44 });
    addSubview(labPhone);
    addSubview(labPrompYZM);
    addSubview(viewYanZM);
}

// The wiring follows initWithFrame because that creates viewYanZM and its button. The height of 98
// is the code view's top at 54 plus its 44 points.
Ref<TLCWQDCodeFooterView> TLCWQDCodeFooterView::formFooter(const WeakRef<WQDTiXianYanZMDeleget>& owner,
    std::function<void(const std::string&)> codeTyped, std::function<void()> countdownEnded)
{
    auto footer = std::make_shared<TLCWQDCodeFooterView>();
    footer->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 98 });
    footer->viewYanZM->deleget = owner;
    footer->viewYanZM->blockYanZM = std::move(codeTyped);
    footer->viewYanZM->btnVerification->endCountDownBlock = std::move(countdownEnded);
    return footer;
}

void TLCWQDCodeFooterView::startCountdown(const std::string& leftSeconds)
{
    // The count is set before the start, so the countdown runs over the new seconds. They arrive
    // as text, and "60" is read as 60.
    viewYanZM->btnVerification->setSecondsCount(JsonDescription::intValue(Json(leftSeconds)));
    viewYanZM->btnVerification->starCountDown();
}

void TLCWQDCodeFooterView::showThebringPhoneNumber(const std::string& phone)
{
    const std::string prefix = "发送到手机号码：";
    // An empty number skips the masking; the darker range below then has length zero and colours
    // nothing.
    auto masked = phone.empty() ? std::string() : TLBExtension::tlEncryptPhoneNum(phone);
    auto text = NSMutableAttributedString::create(prefix + masked,
        { { NSFontAttributeName, Value(UIFont::fontWithName("Arial", 14)) },
            { NSForegroundColorAttributeName, Value(moneyRowGrey(102)) } });
    // The range is counted in UTF-16 units, as attributed strings do, not in the bytes of
    // std::string: the prefix is 8 units long but 24 bytes in UTF-8, so the number starts at 8.
    text->addAttribute(NSForegroundColorAttributeName, Value(moneyRowGrey(51)),
        NSRange { Text::utf16Length(prefix), Text::utf16Length(masked) });
    labPhone->setAttributedText(text);
}

void TLCWQDCardChargeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    contentView()->setBackgroundColor(moneyRowGrey(242));
    viewFillMima = std::make_shared<TLCWQDFillPasswordView>();
    viewFillMima->initWithFrame(CGRect { 0, 0, width, 44 }, "请输入稳钱袋账户支付密码");
    viewFillMima->setBackgroundColor(moneyRowGrey(242));
    // The button sits right under the 44-point field and ends at 74, the height the row needs to
    // show both.
    btnForgetPass = TLBButton::getWithFrame(CGRect { width - 100, 44, 100, 30 });
    btnForgetPass->setTitle("忘记支付密码", UIControlState::Normal);
    btnForgetPass->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
    btnForgetPass->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnForgetPass->titleLabel()->setTextAlignment(NSTextAlignment::Right);
    btnForgetPass->setBackgroundColor(moneyRowGrey(242));
    contentView()->addSubview(viewFillMima);
    contentView()->addSubview(btnForgetPass);
}

void TLCWQDChargeMoneyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    contentView()->setBackgroundColor(moneyRowGrey(242));
    viewFillMoney = std::make_shared<TLCWQDFillMoneyView>();
    viewFillMoney->initWithFrame(CGRect { 0, 0, width, 44 }, "请输入存入金额");
    viewFillMoney->enumFillMoneyType = 1;
    labPrompFill = TLBLabel::getWithFrame(CGRect { 15, 50, width - 40, 10 }, "", moneyRowGrey(102),
        UIFont::fontWithName("Arial", 11), NSTextAlignment::Left);
    labPrompFill->setBackgroundColor(moneyRowGrey(242));
    contentView()->addSubview(viewFillMoney);
    contentView()->addSubview(labPrompFill);
}

void TLCWQDTiXianMoneyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    contentView()->setBackgroundColor(moneyRowGrey(242));
    labShowMoney = TLBLabel::getWithFrame(
        CGRect { 15, 0, width - 30, 23 }, "", moneyRowGrey(102), UIFont::fontWithName("Arial", 13));
    labShowMoney->setBackgroundColor(moneyRowGrey(242));
    viewTXFillMoney = std::make_shared<TLCWQDFillMoneyView>();
    viewTXFillMoney->initWithFrame(CGRect { 0, 30, width - 20, 44 }, "请输入提现金额");
    // Any type other than 1 selects the withdrawal message and popup. The view starts out as 1, so
    // this row has to set it.
    viewTXFillMoney->enumFillMoneyType = 2;
    contentView()->addSubview(labShowMoney);
    contentView()->addSubview(viewTXFillMoney);
}

// Styles the amount in two overlapping ranges. For "100.00" the prefix takes units 0 to 7, the
// large font covers the six units from 8, and red covers seven, so that the closing "元" is red but
// stays small.
void TLCWQDTiXianMoneyCell::showRedMoneyStringWithMoney(const std::string& money)
{
    const std::string prefix = "当前可提现金额：";
    auto text = NSMutableAttributedString::create(prefix + money + "元",
        { { NSFontAttributeName, Value(UIFont::fontWithName("Arial", 13)) },
            { NSForegroundColorAttributeName, Value(moneyRowGrey(102)) } });
    auto start = Text::utf16Length(prefix);
    text->addAttribute(
        NSFontAttributeName, Value(UIFont::fontWithName("Arial", 24)), NSRange { start, Text::utf16Length(money) });
    text->addAttribute(NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(239, 48, 48)),
        NSRange { start, Text::utf16Length(money) + 1 });
    labShowMoney->setAttributedText(text);
}

void TLCWQDSubmitBtnCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const std::string& title)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    // The title goes into the button here and isn't kept elsewhere in the cell; the press arrives
    // at chargeSubmitAction.
    btnSubmit = TLBButton::getTypeB21WithFrame(CGRect { 10, 0, financeScreenWidth() - 20, 44 },
        TLBControlAction { self<TLCWQDSubmitBtnCell>(), &TLCWQDSubmitBtnCell::chargeSubmitAction }, title);
    btnSubmit->layer()->cornerRadius = 5;
    contentView()->addSubview(btnSubmit);
}

Ref<UIView> walletFormSectionGap()
{
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 20 });
    gap->setBackgroundColor(UIColor::clearColor());
    return gap;
}

Ref<UITableViewCell> walletFormEmptyCell(UITableView& tableView)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("empty");
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "empty");
    }
    return cell;
}

Ref<TLCWQDCardChargeCell> TLCWQDCardChargeCell::formCell(
    UITableView& tableView, const WeakRef<NSObject>& target, UIControlAction forgotPassword)
{
    // The cast gives null both when the table has no spare row and when the spare one is of
    // another class; either way a new row is made.
    auto cell = std::dynamic_pointer_cast<TLCWQDCardChargeCell>(tableView.dequeueReusableCellWithIdentifier("pass"));
    if (!cell) {
        cell = std::make_shared<TLCWQDCardChargeCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "pass");
        // The target is added only to a new row. Adding it on every call would pile up targets on
        // a reused row, and one press would then run the action several times.
        cell->btnForgetPass->addTarget(target, std::move(forgotPassword), UIControlEvents::TouchUpInside);
    }
    return cell;
}

Ref<TLCWQDSubmitBtnCell> TLCWQDSubmitBtnCell::formCell(
    UITableView& tableView, const std::string& title, const WeakRef<WQDSubmitDeleget>& owner)
{
    auto cell = std::dynamic_pointer_cast<TLCWQDSubmitBtnCell>(tableView.dequeueReusableCellWithIdentifier("submit"));
    if (!cell) {
        cell = std::make_shared<TLCWQDSubmitBtnCell>();
        // The title counts only at creation: a row reused under "submit" keeps the one it was made
        // with.
        cell->initWithStyle(UITableViewCellStyle::Default, "submit", title);
    }
    // Set on every call, unlike the title, so a reused row also reports to the current owner.
    cell->deleget = owner;
    return cell;
}

void TLCWQDSubmitBtnCell::chargeSubmitAction(UIControl&)
{
    // The owner is held weakly, so a press after its screen has gone does nothing.
    if (auto owner = deleget.lock())
        owner->SubmittedProcessingLogic();
}
