/*
 * Lays out one table row and turns it into whichever form row its type asks for, then filters
 * typing by that same type. initWithStyle makes the shared label and field once; setEnumInputType
 * can run again on a reused cell and rebuilds the extras. Card and phone edits are regrouped by
 * hand and written straight into the field, and the finished text goes to the form when editing
 * ends. The countdown works through the form's isAllowEdit flag: ticks clear it, stopTimeDown sets
 * it again, and the editing callbacks read it.
 */
#include "src/finance/wallet/TLCWQDTexfCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/finance/wallet/WalletCountdown.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLCWQDTexfCell, TULO_PROPERTY(enumInputType))

namespace {

constexpr double rowHeight = 45;
constexpr double titleWidth = 75;

// An empty string passes, which lets deletions through. A backspace character passes too, and
// textFieldBankCardSet removes it afterwards.
bool digitsOnly(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '\b'; });
}

// Digits in blocks of four, one space after each full block, no space at either end.
std::string groupedCard(const std::string& digits)
{
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        grouped += digits[i];
        if (i % 4 == 3)
            grouped += ' ';
    }
    // A space follows every full block, so eight digits end in one: "62220212" becomes "6222 0212
    // " and then "6222 0212".
    while (!grouped.empty() && grouped.back() == ' ')
        grouped.pop_back();
    return grouped;
}

// 3-4-4: a space at 7 and at 3 when more than 7 digits remain, only at 3 when more than 3.
std::string groupedPhone(const std::string& text)
{
    auto digits = TLBExtension::tlSpaceTrimAll(text);
    if (digits.size() > 7) {
        // The later space goes in first, since one at 3 would shift position 7. "13900001111"
        // becomes "1390000 1111" and then "139 0000 1111".
        digits.insert(7, " ");
        digits.insert(3, " ");
    } else if (digits.size() > 3) {
        digits.insert(3, " ");
    }
    return digits;
}

// Gives the text as it would read after the edit, without touching the field. Location and length
// are clamped to the text, because substr throws when it starts past the end; a range beyond the
// end simply appends.
std::string replaced(const std::string& text, NSRange range, const std::string& string)
{
    auto location = std::min(range.location, text.size());
    auto length = std::min(range.length, text.size() - location);
    return text.substr(0, location) + string + text.substr(location + length);
}

}

TLCWQDTexfCell::~TLCWQDTexfCell()
{
    if (timerCode)
        timerCode->stopTimer();
}

void TLCWQDTexfCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFWQDBangCardVC>& form)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Held weakly, so every use locks it first and has to cope with a form that is gone.
    vcBangCard = form;
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 0, titleWidth, rowHeight }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labTitle);
    texfInput = TLBTextField::getWithFrame(CGRect { 15 + titleWidth, 12.5, width - 15 - titleWidth - 15, 20 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCWQDTexfCell>()));
    texfInput->setFont(UIFont::systemFontOfSize(15));
    texfInput->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    texfInput->returnKeyType = UIReturnKeyType::Done;
    // A number pad has no return key, so the card and phone rows need this bar's button to close
    // the keyboard.
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRect { 0, 0, width, 45 });
    bar->setBackgroundColor(UIColor::whiteColor());
    btnFinish = TLBButton::getWithFrame(CGRect { width - 55, 15, 40, 14 },
        TLBControlAction { self<TLCWQDTexfCell>(), &TLCWQDTexfCell::btnInputFinish });
    btnFinish->setTitle("完成", UIControlState::Normal);
    btnFinish->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
    btnFinish->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    bar->addSubview(btnFinish);
    texfInput->inputAccessoryView = bar;
    contentView()->addSubview(texfInput);
}

// Everything one type may change is first put back, because a reused cell can come from a row of
// another type. The field's text is not cleared here; setStrContent replaces it.
void TLCWQDTexfCell::setEnumInputType(long long type)
{
    enumInputType = type;
    auto width = financeScreenWidth();
    texfInput->setEnabled(true);
    // Undoes type 1, which turns touches off so that the row receives the tap.
    texfInput->userInteractionEnabled = true;
    if (imgvMore)
        imgvMore->removeFromSuperview();
    imgvMore.reset();
    if (btnCheck)
        btnCheck->removeFromSuperview();
    btnCheck.reset();
    texfInput->keyboardType = UIKeyboardType::Default;
    auto fieldLeft = 15 + titleWidth;
    // The widest field, ending 15 points from the right edge: on a 375-point screen it starts at
    // 90 and is 270 wide. Cases with something on the right narrow it, and it is applied once
    // after the switch.
    auto fieldFrame = CGRect { fieldLeft, 12.5, width - fieldLeft - 15, 20 };
    auto form = vcBangCard.lock();
    auto self = this->self<TLCWQDTexfCell>();
    switch (type) {
    case 1: {
        labTitle->setText("卡类型");
        texfInput->setPlaceholder("请选择银行卡类型");
        texfInput->setEnabled(false);
        // A tap on the field is a tap on the row.
        texfInput->userInteractionEnabled = false;
        auto arrow = UIImage::imageNamed("goodsDetail_jiantou");
        // If the image does not load, 7 by 14 keeps the layout valid.
        auto size = arrow ? arrow->size() : CGSize { 7, 14 };
        imgvMore = std::make_shared<TLBImageView>();
        imgvMore->initWithFrame(
            CGRect { width - 15 - size.width, (rowHeight - size.height) / 2, size.width, size.height });
        imgvMore->setImage(arrow);
        contentView()->addSubview(imgvMore);
        fieldFrame.size.width = imgvMore->frame().origin.x - fieldLeft;
        break;
    }
    case 2:
        labTitle->setText("银行卡号");
        texfInput->setPlaceholder("请输入银行卡号");
        texfInput->keyboardType = UIKeyboardType::NumberPad;
        break;
    case 3:
        labTitle->setText("持卡人");
        texfInput->setPlaceholder("请输入真实姓名");
        // A holder name the form already has from a certified user is filled in and locked. An
        // empty name leaves the field open for typing, and so does a form that is gone.
        if (form && form->isHasCertificate && !form->strName.empty()) {
            texfInput->setText(form->strName);
            texfInput->setEnabled(false);
        }
        break;
    case 4:
        labTitle->setText("身份证号");
        texfInput->setPlaceholder("请输入身份证号");
        texfInput->keyboardType = UIKeyboardType::NumbersAndPunctuation;
        if (form && form->isHasCertificate && !form->strCardID.empty()) {
            texfInput->setText(form->strCardID);
            texfInput->setEnabled(false);
        }
        break;
    case 5:
        labTitle->setText("手机号");
        texfInput->setPlaceholder("请输入银行预留手机号");
        texfInput->keyboardType = UIKeyboardType::NumberPad;
        // The field gives up these 23 points even when no button is made, so its width does not
        // depend on isFirstBind.
        fieldFrame.size.width -= 23;
        if (form && form->isFirstBind) {
            btnCheck = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(fieldFrame) + 3, 2.5, 40, 40 },
                TLBControlAction { self, &TLCWQDTexfCell::btnShowMobileAlertViewClick });
            btnCheck->setImage(UIImage::imageNamed("YB_Btn_detail"), UIControlState::Normal);
            contentView()->addSubview(btnCheck);
        }
        break;
    case 6:
        labTitle->setText("验证码");
        texfInput->setPlaceholder("请输入验证码");
        btnCheck = TLBButton::getTypeB20WithFrame(
            CGRect { width - 95, 5, 80, 35 }, TLBControlAction { self, &TLCWQDTexfCell::btnSendCode }, "获取验证码");
        btnCheck->titleLabel()->adjustsFontSizeToFitWidth = true;
        btnCheck->titleLabel()->minimumScaleFactor = 0.5;
        contentView()->addSubview(btnCheck);
        // The field stops where the send button begins: on a 375-point screen the button starts at
        // 280, which leaves 190 points.
        fieldFrame.size.width = btnCheck->frame().origin.x - fieldLeft;
        break;
    default:
        break;
    }
    texfInput->setFrame(fieldFrame);
}

// Shows the content exactly as given; the grouping in textField applies to the user's edits, not
// to text set from code.
void TLCWQDTexfCell::setStrContent(const std::string& content)
{
    strContent = content;
    texfInput->setText(content);
}

void TLCWQDTexfCell::btnSendCode(UIControl& sender)
{
    if (auto form = vcBangCard.lock())
        form->btnCheckCodeClick(sender);
}

void TLCWQDTexfCell::btnShowMobileAlertViewClick(UIControl&)
{
    if (auto form = vcBangCard.lock())
        form->showAlertWithTitle(
            "手机号提示", "该手机号为您办理银行卡时所填写的手机号，并在使用稳钱袋消费时接收信息。");
}

// Ending the edit leads to textFieldDidEndEditing, which hands the text to the form.
void TLCWQDTexfCell::btnInputFinish(UIControl&) { texfInput->endEditing(true); }

std::optional<bool> TLCWQDTexfCell::textFieldShouldBeginEditing(UITextField&)
{
    // The code is typed while the countdown holds the form locked, so this row has to stay open
    // then.
    if (enumInputType == 6)
        return true;
    auto form = vcBangCard.lock();
    // A form that is gone counts as locked.
    return form && form->isAllowEdit;
}

void TLCWQDTexfCell::textFieldDidEndEditing(UITextField& field)
{
    // The text goes over as displayed, so card and phone numbers still carry their grouping
    // spaces.
    if (auto form = vcBangCard.lock())
        form->getTextContent(field.text(), enumInputType);
}

std::optional<bool> TLCWQDTexfCell::textFieldShouldReturn(UITextField& field)
{
    field.endEditing(true);
    return true;
}

void TLCWQDTexfCell::setPosition(size_t location, UITextField& field)
{
    field.setSelectedRange(NSRange { location, 0 });
}

// Returning true lets the field make the edit itself; false means it was refused or has already
// been written here.
std::optional<bool> TLCWQDTexfCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    auto text = field.text();
    switch (enumInputType) {
    case 6:
        // A code pasted from its message in groups goes in without the separators, cut to its six characters.
        return FieldEdit::isWithoutGroupSeparators(field, range, string) && FieldEdit::fitsWithin(field, range, string, 6);
    case 4: {
        auto length = Text::utf16Length(text);
        if (length < 17)
            return true;
        // Deleting has to be let through before the return below, or a field with 17 or 18
        // characters could no longer be corrected.
        if (string.empty())
            return true;
        // The 18th character goes at the end, wherever the cursor stands.
        if (length == 17)
            field.setText(text + string);
        return false;
    }
    case 2:
        return textFieldBankCardSet(field, range, string);
    case 5:
        return textFieldPhoneSet(field, range, string);
    default:
        return true;
    }
}

// Returns false on every path, because an accepted edit is written here with fresh grouping and
// would otherwise go in twice.
bool TLCWQDTexfCell::textFieldBankCardSet(UITextField& field, NSRange range, const std::string& string)
{
    auto form = vcBangCard.lock();
    // Checked on each edit as well as at the start, since the countdown may lock the form while
    // this field is already being edited.
    if (!form || !form->isAllowEdit)
        return false;
    auto typed = TLBExtension::tlSpaceTrimAll(string);
    if (!digitsOnly(typed))
        return false;
    // The range counts positions in the grouped text, so the edit is applied to that first and the
    // spaces are removed afterwards. Adding "2" at the end of "6222 0" gives "6222 02".
    auto digits = TLBExtension::tlSpaceTrimAll(replaced(field.text(), range, typed));
    digits.erase(std::remove(digits.begin(), digits.end(), '\b'), digits.end());
    auto grouped = groupedCard(digits);
    // Nineteen digits take four spaces, 23 characters in all. A twentieth digit makes 24, and then
    // the whole edit is dropped and the field stays as it was.
    if (grouped.size() <= 23) {
        field.setText(grouped);
        setPosition(grouped.size(), field);
    }
    return false;
}

bool TLCWQDTexfCell::textFieldPhoneSet(UITextField& field, NSRange range, const std::string& string)
{
    auto text = field.text();
    // A full number such as "139 0000 1111" is 13 characters long and takes no further input;
    // deletions still pass.
    if (text.size() >= 13 && !string.empty())
        return false;
    if (string.empty()) {
        // Deleting only a space would change nothing, as regrouping puts it back. The range
        // therefore grows to include the digit before it: in "139 0", deleting at 3 becomes two
        // characters from 2 and leaves "130".
        if (range.length == 1 && range.location < text.size() && text[range.location] == ' ' && range.location > 0)
            range = NSRange { range.location - 1, 2 };
        auto grouped = groupedPhone(replaced(text, range, ""));
        field.setText(grouped);
        // The cursor stays where the deletion happened, unless the text is now shorter: deleting
        // the last digit of "139 0" leaves "139", and the cursor goes to 3 instead of 4.
        setPosition(std::min(range.location, grouped.size()), field);
        return false;
    }
    // Typed or pasted as a card writes it ("+86 139-0000-1111"), the number keeps its digits alone.
    auto number = MobileNumberInput::textAfterEdit(text, range, string);
    // Without a number the field keeps its text, and only the cursor is set back to the start of
    // the edit.
    if (!number) {
        setPosition(range.location, field);
        return false;
    }
    auto grouped = groupedPhone(*number);
    field.setText(grouped);
    // The eleventh digit closes the keyboard. The text has to be set before this, because ending
    // the edit reports the field's content to the form.
    if (number->size() == 11)
        field.endEditing(true);
    // A digit typed at 3 or 8 lands behind a newly placed space, so the cursor moves two: "139"
    // plus "0" gives "139 0" with the cursor at 5. Longer input puts it at the end.
    auto jump = range.location == 3 || range.location == 8 ? 2 : 1;
    setPosition(string.size() > 1 ? grouped.size() : std::min(range.location + jump, grouped.size()), field);
    return false;
}

void TLCWQDTexfCell::startTimeDown(double seconds, const std::string& beginTime)
{
    if (!timerCode) {
        timerCode = std::make_shared<TLCTimer>();
        timerCode->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLCWQDTexfCell>());
    }
    // Set before the timer starts, since ticks subtract from it. The button and the form's lock
    // change only when a tick arrives.
    timeTotal = seconds;
    walletStartCountdown(*timerCode, beginTime, countdownFormat);
}

// Serves both an early stop and the normal end, which tldOpDelayTime passes on to it.
void TLCWQDTexfCell::stopTimeDown()
{
    if (timerCode)
        timerCode->stopTimer();
    if (btnCheck) {
        btnCheck->setEnabled(true);
        btnCheck->setTitle("获取验证码", UIControlState::Normal);
    }
    // Ticks keep clearing this flag, so it has to be set again here or card, phone and the other
    // locked rows would stay closed after the wait.
    if (auto form = vcBangCard.lock())
        form->isAllowEdit = true;
}

void TLCWQDTexfCell::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    // The tick gives the seconds passed: with 60 in total and 0.6 passed, 59.4 remain and the
    // title shows 59. An empty list counts as none passed.
    auto remaining = timeTotal - (elapsedSeconds.empty() ? 0 : elapsedSeconds.front());
    if (remaining <= 0) {
        stopTimeDown();
        return;
    }
    if (auto form = vcBangCard.lock())
        form->isAllowEdit = false;
    // setEnumInputType may have removed or replaced the button since the last tick, so it is
    // looked up again each time and a new one takes on the waiting state here.
    if (btnCheck) {
        btnCheck->setEnabled(false);
        char title[32];
        std::snprintf(title, sizeof title, "%.f", remaining);
        btnCheck->setTitle(std::string(title) + "秒后重新获取", UIControlState::Normal);
    }
}
