/*
 * Draws the card verification row from the top down and limits the edits of its mobile number
 * field. Each y in initWithStyle follows from the measured height of the text above it, and
 * cellHeight adds up the same heights and gaps without needing a cell, so a changed gap or font
 * size belongs in both. The delegate method decides on an edit before it is applied, and
 * getMobileNumber returns what the field holds.
 */
#include "src/checkout/fillorder/TLFPTTXDDDZXDKYZXXCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFPTTXDDDZXDKYZXXCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

constexpr const char* eCardNotice
    = "购买途洛电子卡，付款后请根据短信或邮箱查看卡号和卡密后使用。如无法正常使用，请进入 "
      "“我的-设置-账户安全” 检查支付密码的设置。";
constexpr const char* eCardTip = "用于接收短信验证码，以查看电子卡卡号和卡密。";
constexpr size_t eCardMobileDigits = 11;

double eCardTipHeight()
{
    return std::ceil(TLFPTTXDDDZXDKYZXXCell::sizeWithString(eCardTip, screenWidth() - 20, 10).height);
}

double eCardMobileLabelHeight()
{
    return std::ceil(TLFPTTXDDDZXDKYZXXCell::sizeWithString("手机号码", screenWidth(), 14).height);
}

}

void TLFPTTXDDDZXDKYZXXCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    auto width = screenWidth();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    auto infoHeight = getInfoHeight();
    // The band is the notice with 7 above and 7 below it; that is the 14 found again in titleY and
    // in cellHeight.
    auto band = panelIn(*contentView(), CGRectMake(0, 0, width, infoHeight + 14),
        UIColor::colorWithRed(255 / 255.0, 253 / 255.0, 241 / 255.0, 0.9));
    auto notice = labelIn(
        *band, CGRectMake(10, 7, width - 20, infoHeight), eCardNotice, UIFont::systemFontOfSize(12), rgb(255, 128, 0));
    notice->numberOfLines = 0;
    notice->setLineBreakMode(NSLineBreakMode::ByWordWrapping);

    auto titleY = infoHeight + 14;
    labelIn(*contentView(), CGRectMake(10, titleY, width - 10, 40), "验证信息", UIFont::systemFontOfSize(14), grey(51));
    auto lineY = titleY + 40 + 1;
    panelIn(*contentView(), CGRectMake(0, lineY, width, 1), grey(229));

    auto labelFont = UIFont::systemFontOfSize(14);
    auto labelSize = sizeWithString("手机号码", width, 14);
    auto mobileLabel
        = labelIn(*contentView(), CGRectMake(10, lineY + 20, std::ceil(labelSize.width), std::ceil(labelSize.height)),
            "手机号码", labelFont, grey(153));

    tfMobile = TLBTextField::getWithFrame(
        CGRectMake(10 + mobileLabel->frame().size.width + 10, lineY + 10, 230, 33), self<TLFPTTXDDDZXDKYZXXCell>());
    tfMobile->setFont(UIFont::systemFontOfSize(12));
    tfMobile->setTextColor(grey(51));
    tfMobile->borderStyle = UITextBorderStyle::None;
    tfMobile->layer()->borderWidth = 0.5;
    tfMobile->layer()->borderColor = grey(210);
    tfMobile->layer()->cornerRadius = 2;
    tfMobile->keyboardType = UIKeyboardType::DecimalPad;
    // The field has no border style of its own, only the thin layer border, so an empty view 10
    // wide on its left holds the text off the edge.
    auto margin = std::make_shared<UIView>();
    margin->initWithFrame(CGRectMake(0, 0, 10, 33));
    tfMobile->setLeftView(margin);
    tfMobile->setLeftViewMode(UITextFieldViewMode::Always);
    contentView()->addSubview(tfMobile);

    auto tipHeight = eCardTipHeight();
    auto tip = labelIn(*contentView(),
        CGRectMake(10, mobileLabel->frame().origin.y + mobileLabel->frame().size.height + 23,
            std::ceil(sizeWithString(eCardTip, width - 20, 10).width), tipHeight),
        eCardTip, UIFont::systemFontOfSize(10), grey(153));
    tip->numberOfLines = 0;
}

double TLFPTTXDDDZXDKYZXXCell::getInfoHeight()
{
    return std::ceil(sizeWithString(eCardNotice, screenWidth() - 20, 12).height);
}

double TLFPTTXDDDZXDKYZXXCell::cellHeight()
{
    // 41 is the title's 40 and 1 down to the line, 20 the gap to the caption, 23 the gap to the
    // tip and 10 the margin below. The field ends 43 below the line, above the tip, so it adds
    // nothing.
    return getInfoHeight() + 14 + 41 + 20 + eCardMobileLabelHeight() + 23 + eCardTipHeight() + 10;
}

CGSize TLFPTTXDDDZXDKYZXXCell::sizeWithString(const std::string& text, double width, double fontSize)
{
    return FillOrderRowSupport::textSize(text, fontSize, width, NSLineBreakMode::ByWordWrapping);
}

// Before initWithStyle there is no field, and the number is then empty.
std::string TLFPTTXDDDZXDKYZXXCell::getMobileNumber() const { return tfMobile ? tfMobile->text() : std::string(); }

std::optional<bool> TLFPTTXDDDZXDKYZXXCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field != tfMobile.get())
        return true;
    // Taken before the check, so that the comparison below can tell whether the check has already
    // changed the field.
    auto before = field.text();
    if (MobileNumberInput::shouldChangeCharacters(field, range, string, eCardMobileDigits))
        return true;
    // A paste past the limit keeps the first digits, put where the paste was made (over a selection, in its place).
    auto uncut = MobileNumberInput::textAfterEdit(before, range, string, std::string::npos);
    // With 7 digits in the field and 6 pasted at the end, the uncut text has 13 and its first 11
    // stay. A deletion has an empty string and is not rebuilt here, and a text the check has
    // changed is not overwritten.
    if (!string.empty() && uncut && field.text() == before)
        field.setText(uncut->substr(0, eCardMobileDigits));
    // False even when the text was just set: the field already holds the result, and true would
    // let the edit be applied on top of it.
    return false;
}

void TLFPTTXDDDZXDKYZXXCell::textFieldDidEndEditing(UITextField& field) { field.resignFirstResponder(); }
