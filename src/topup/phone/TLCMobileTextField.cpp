/*
 * Edits a phone number in place: each accepted change is regrouped, written back to the inner
 * field, copied to strPhone and, in most cases, reported to the delegate. The change handler
 * returns false on all paths, since it has already set the text itself. Ending an edit and setting
 * a number from code run the same closing steps. The delegate is held weakly and may be gone, so
 * it is locked before use.
 */
#include "src/topup/phone/TLCMobileTextField.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCMobileTextField, TULO_PROPERTY(strPhone), TULO_PROPERTY(strPeople))

std::string TLCMobileTextField::digitsOf(const std::string& text)
{
    // Removes blanks and nothing else; a "+" or "-" stays in the result.
    std::string digits;
    for (char c : text) {
        if (c != ' ')
            digits += c;
    }
    return digits;
}

std::string TLCMobileTextField::formattedPhone(const std::string& text)
{
    auto digits = digitsOf(text);
    if (digits.size() > 3)
        digits.insert(3, " ");
    // The second position counts the blank just inserted: "13900005555" is first "139 00005555",
    // then "139 0000 5555". Seven digits give "139 0000", exactly 8 long, so no blank is left at
    // the end.
    if (digits.size() > 8)
        digits.insert(8, " ");
    return digits;
}

std::string TLCMobileTextField::shownPhone(const std::string& typed)
{
    std::string kept;
    for (char c : typed) {
        // A "+" counts only as the first kept character; later ones are dropped like blanks and
        // dashes.
        if ((c >= '0' && c <= '9') || (c == '+' && kept.empty()))
            kept += c;
    }
    // The code shows while it is typed; once whole it goes, as a picked contact's does.
    auto number = TLBCheckRule::mobileNumberText(kept);
    if (number == "+" || number == "+8" || number == "+86")
        return number;
    if (number.starts_with('+'))
        number.erase(0, 1);
    return formattedPhone(number);
}

void TLCMobileTextField::initWithFrame(const CGRect& frame, const WeakRef<TLDMobileTexfDelegate>& target)
{
    UIView::initWithFrame(frame);
    delegate = target;
    setBackgroundColor(UIColor::whiteColor());
    layer()->cornerRadius = 2;
    layer()->borderWidth = 1;
    layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    double width = frame.size.width;
    double height = frame.size.height;
    btnTXL = TLBButton::getWithFrame(CGRectMake(width - 51.56, (height - 40) / 2, 51.56, 40),
        { self<TLCMobileTextField>(), &TLCMobileTextField::btnTXLClick });
    btnTXL->setImage(UIImage::imageNamed("icon_tongxunlu2_up"), UIControlState::Normal);
    btnTXL->setImage(UIImage::imageNamed("icon_tongxunlu2_down"), UIControlState::Highlighted);
    btnTXL->accessibilityLabel = "通讯录";
    addSubview(btnTXL);
    double fieldWidth = width - 51.56 - 10;
    texfNo = std::make_shared<UITextField>();
    texfNo->initWithFrame(CGRectMake(10, 0, fieldWidth, height));
    texfNo->setFont(UIFont::boldSystemFontOfSize(16));
    texfNo->setTextColor(UIColor::colorWithWhite(0.2, 1));
    texfNo->setPlaceholder("请输入11位手机号码");
    texfNo->keyboardType = UIKeyboardType::NumberPad;
    texfNo->delegate = self<TLCMobileTextField>();
    addSubview(texfNo);
    labPeople = TLBLabel::getWithFrame(CGRectMake(120, (height - 13) / 2, fieldWidth - 13 - 120, 13), "",
        UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    labPeople->setHidden(true);
    // The name and the clear button are children of texfNo, so their frames are in its
    // coordinates. They overlap at its right end, which is why editing shows one and hides the
    // other.
    texfNo->addSubview(labPeople);
    btnClean = TLBButton::getWithFrame(CGRectMake(fieldWidth - height, 0, height, height),
        { self<TLCMobileTextField>(), &TLCMobileTextField::btnCleanText });
    btnClean->setImage(UIImage::imageNamed("mobile_del"), UIControlState::Normal);
    btnClean->accessibilityLabel = "清除";
    btnClean->setHidden(true);
    texfNo->addSubview(btnClean);
}

bool TLCMobileTextField::isRespond() const { return texfNo && texfNo->isFirstResponder(); }

void TLCMobileTextField::setStrPeople(const std::string& people)
{
    strPeople = people;
    labPeople->setText(people);
}

void TLCMobileTextField::setStrPhone(const std::string& phone)
{
    // Only grouping happens here, so the caller passes plain digits or "". The closing steps run
    // even if the field was never edited, including the delegate calls and a possible toast.
    texfNo->setText(formattedPhone(phone));
    endEditingSteps();
}

void TLCMobileTextField::btnTXLClick(UIControl& sender)
{
    if (auto target = delegate.lock())
        target->btnToTXLClick(sender);
}

void TLCMobileTextField::btnCleanText(UIControl&)
{
    texfNo->setText("");
    strPhone.clear();
    if (auto target = delegate.lock())
        target->tldShowPeopleWithPhone("");
}

std::optional<bool> TLCMobileTextField::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Delegate calls and resignFirstResponder below can run outside code, so this reference keeps
    // the view alive until the method returns.
    auto protectedSelf = self<TLCMobileTextField>();
    std::string text = field.text();
    size_t length = text.size();
    auto target = delegate.lock();
    if (range.location > length)
        return false;
    range.length = std::min(range.length, length - range.location);
    if (string.empty()) {
        // Deleting a blank alone would change nothing, as the regrouping puts it back. So the
        // digit before it goes too: in "139 0000", deleting index 3 erases indexes 2 and 3 and
        // leaves "130 000" with the cursor at 2.
        if (range.length == 1 && text[range.location] == ' ' && range.location > 0) {
            range.location -= 1;
            range.length = 2;
        }
        text.erase(range.location, range.length);
        auto shown = formattedPhone(text);
        field.setText(shown);
        strPhone = shown;
        if (target)
            target->tldShowPeopleWithPhone(digitsOf(shown));
        field.setSelectedRange({ std::min(range.location, shown.size()), 0 });
        return false;
    }
    // A full number is 13 characters with its two blanks, so nothing more is taken.
    if (length >= 13)
        return false;
    // A number is typed as the contacts list writes it too: "+86 139-0000-5555" keeps its digits alone.
    static const Regex phoneCharacters("^[0-9+ -]{1,20}$");
    if (!phoneCharacters.matchesWhole(string))
        return false;
    auto insertAt = range.location;
    text.replace(range.location, range.length, string);
    auto shown = shownPhone(text);
    // Refuses more than 11 digits, and input that leaves the shown text as it was, such as a lone
    // "-"; the field and strPhone stay unchanged.
    if (digitsOf(shown).size() > 11 || shown == field.text())
        return false;
    field.setText(shown);
    strPhone = shown;
    // A country code still being typed is stored but not looked up.
    if (shown.starts_with('+'))
        return false;
    // The length is the one before this edit: "139 0000 555" plus a digit completes the number and
    // ends editing. Eleven digits pasted into an empty field stay in editing.
    if (length == 12 && insertAt <= 12) {
        field.resignFirstResponder();
        return false;
    }
    bool isOnlyDigits = string.find_first_not_of("0123456789") == std::string::npos;
    // Dropped characters make the old position useless, so it is counted back from the end: if
    // "+861" is shown as "1", insertAt becomes 0 and the cursor 1.
    if (!isOnlyDigits || text.starts_with('+'))
        insertAt = shown.size() - std::min(shown.size(), string.size());
    // Suggestions need three digits; with one or two the list is hidden.
    if (shown.size() > 2) {
        if (target)
            target->tldShowPeopleWithPhone(digitsOf(shown));
    } else if (target) {
        target->tldHiddenHistoryView();
    }
    // A digit typed at 3 or 8 lands behind a new blank: "4" after "139" gives "139 4" and cursor 3
    // + 1 + 1 = 5.
    size_t cursor = insertAt + string.size() + ((insertAt == 3 || insertAt == 8) ? 1 : 0);
    if (string.size() > 1)
        cursor = shown.size();
    field.setSelectedRange({ std::min(cursor, shown.size()), 0 });
    return false;
}

void TLCMobileTextField::textFieldDidBeginEditing(UITextField& field)
{
    auto protectedSelf = self<TLCMobileTextField>();
    auto target = delegate.lock();
    // A complete number, 13 characters long, starts no lookup when editing begins.
    if (field.text().size() <= 12 && target)
        target->tldShowPeopleWithPhone(field.text());
    btnClean->setHidden(false);
    labPeople->setHidden(true);
    if (target)
        target->tldReMCPhoneFiledDidBeginEditing(field);
}

void TLCMobileTextField::textFieldDidEndEditing(UITextField&) { endEditingSteps(); }

void TLCMobileTextField::endEditingSteps()
{
    auto protectedSelf = self<TLCMobileTextField>();
    // Stored before the delegate is told, so it can read the current number, blanks included.
    strPhone = texfNo->text();
    labPeople->setHidden(false);
    auto digits = digitsOf(strPhone);
    auto target = delegate.lock();
    if (digits.size() == 11 && !TLBCheckRule::tlCheckMobileNumber(digits)) {
        // The toast needs a delegate that is also a screen, and prefers the parent's view;
        // otherwise the number passes without a message.
        if (auto screen = std::dynamic_pointer_cast<SBViewController>(target)) {
            auto parent = screen->parentViewController();
            if (auto host = parent ? parent->view() : screen->view()) {
                auto toast = std::make_shared<TLToast>();
                toast->initWithView(host, "未知运营商和地区", 1);
                toast->show();
            }
        }
    }
    if (target)
        target->tldHiddenHistoryView();
    btnClean->setHidden(true);
    if (target)
        target->tldReMCPhoneFieldDidEndEditing(*texfNo);
}
