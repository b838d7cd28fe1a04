/*
 * Runs the row where the SMS code is asked for and typed in. The cell neither sends the request
 * nor counts the seconds: the button and each edit are reported to a weak delegate, and the owner
 * feeds the wait back through setStrRestTime, which switches the button between ready and waiting.
 * Typed text is filtered in textField before it enters the field, and strCode hands the result
 * over.
 */
#include "src/finance/wallet/TLCYBPPhoneCodeCell.h"

#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCYBPPhoneCodeCell)

void TLCYBPPhoneCodeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    labPhoneDesc = TLBLabel::getWithFrame(
        CGRect { 15, 20, width - 30, 14 }, "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labPhoneDesc);

    auto top = CGRectGetMaxY(labPhoneDesc->frame()) + 15;
    // The button and the field share one line. On a 320-point screen the field spans 15 to 175 and
    // the button 185 to 305, a gap of 10 and a right margin of 15.
    btnGetCode = TLBButton::getTypeB20WithFrame(CGRect { width - 135, top, 120, 35 },
        TLBControlAction { self<TLCYBPPhoneCodeCell>(), &TLCYBPPhoneCodeCell::btnGetCodeClick }, "");
    // The button's own title is empty; this label covers it and carries the wording, so the
    // countdown can use two text colours and its own background.
    labResend = TLBLabel::getWithFrame(CGRect { 0, 0, 120, 35 }, "获取验证码", UIColor::whiteColor(),
        UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    btnGetCode->addSubview(labResend);
    contentView()->addSubview(btnGetCode);

    textfCode = TLBTextField::getWithFrame(CGRect { 15, top, width - 160, 35 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCYBPPhoneCodeCell>()), "请输入验证码");
    textfCode->borderStyle = UITextBorderStyle::RoundedRect;
    textfCode->setFont(UIFont::systemFontOfSize(15));
    textfCode->setAttributedPlaceholder(NSMutableAttributedString::create("请输入验证码",
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) },
            { NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(204, 204, 204)) } }));
    // Reports the text after an edit has gone in, whereas textField is asked beforehand whether it
    // may.
    textfCode->addTarget(
        self<TLCYBPPhoneCodeCell>(), &TLCYBPPhoneCodeCell::textFieldEditChanged, UIControlEvents::EditingChanged);
    contentView()->addSubview(textfCode);
}

void TLCYBPPhoneCodeCell::setModelBank(const Ref<TLMBankCardModel>& card)
{
    modelBank = card;
    // A null card leaves the prompt with no number after it.
    labPhoneDesc->setText(
        "验证码将发送到银行预留手机:" + (card ? TLBExtension::tlEncryptPhoneNum(card->telephone) : std::string()));
}

void TLCYBPPhoneCodeCell::setStrRestTime(const std::string& rest)
{
    strRestTime = rest;
    // The comparison is by text, so the wait ends only on exactly "0"; another value is shown as a
    // countdown and keeps the button disabled.
    if (rest == "0") {
        // The countdown's attributed text is cleared first, then the plain wording and its colours
        // are put back.
        labResend->setAttributedText(nullptr);
        labResend->setText("获取验证码");
        labResend->setTextColor(UIColor::whiteColor());
        labResend->setBackgroundColor(UIColor::clearColor());
        btnGetCode->setEnabled(true);
        return;
    }
    auto font = UIFont::systemFontOfSize(15);
    auto text = NSMutableAttributedString::create(rest + "秒后重发",
        { { NSFontAttributeName, Value(font) },
            { NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(237, 237, 237)) } });
    // Added after the base colour so that it overrides it for the digits alone. For "59" the range
    // is 0 to 2, which turns the number red and leaves 秒后重发 light. NSRange counts UTF-16 units,
    // hence utf16Length.
    text->addAttribute(NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(239, 48, 48)),
        NSRange { 0, Text::utf16Length(rest) });
    labResend->setAttributedText(text);
    labResend->setBackgroundColor(ControlStyle::rgbColor(193, 193, 193));
    btnGetCode->setEnabled(false);
}

std::string TLCYBPPhoneCodeCell::strCode()
{
    // Editing ends before the text is read, so asking for the code also takes the focus from the
    // field.
    textfCode->endEditing(true);
    return textfCode->text();
}

void TLCYBPPhoneCodeCell::btnGetCodeClick(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->tldReClickSend();
}

void TLCYBPPhoneCodeCell::textFieldEditChanged(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->tldReCellTextFiledChanged(*textfCode);
}

std::optional<bool> TLCYBPPhoneCodeCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    // A code pasted in groups goes in without the separators; a paste with any other character is refused whole; a
    // deletion passes.
    if (!FieldEdit::isWithoutGroupSeparators(field, range, string))
        return false;
    return string.empty() || TLBCheckRule::tlCheckOnlyNumAndLetter(string);
}
