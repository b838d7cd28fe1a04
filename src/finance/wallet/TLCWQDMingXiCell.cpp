/*
 * Lays out a statement row of five labels and fills it in one of two arrangements, chosen by a
 * flag on each call. Two free helpers read the record's text for the trade arrangement: one
 * decides the value's colour, the other shortens the date. Since a table hands the same cell out
 * again, setContent resets whatever the other arrangement may have changed.
 */
#include "src/finance/wallet/TLCWQDMingXiCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCWQDMingXiCell)

bool walletValueIsNegative(const std::string& value)
{
    auto number = Decimal::fromString(walletPlainNumber(value));
    // Unreadable text gives NaN and is answered first, so it counts as not negative; zero does
    // too.
    return !number.isNaN() && number < Decimal::zero();
}

std::string walletStatementDay(const std::string& date)
{
    // "2016-03-05 14:20" gives "2016-03-05". When that reading fails or comes back empty, the text
    // is cut at its first space, and text without a space gives an empty day.
    if (auto day = Date::getTimeType(date, "yyyy-MM-dd", "yyyy-MM-dd HH:mm"); day && !day->empty())
        return *day;
    auto space = date.find(' ');
    return space == std::string::npos ? std::string() : date.substr(0, space);
}

void TLCWQDMingXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    auto screen = financeScreenWidth();
    // On a 400-point screen a third is 120: the left labels span 20 to 140, the right ones 260 to
    // 380, and the centre one 115 to 285, reaching 25 points into each side.
    auto third = (screen - 40) / 3;
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto light = ControlStyle::rgbColor(153, 153, 153);
    labLeftTop = TLBLabel::getWithFrame(CGRect { 20, 10, third, 15 }, "", dark, UIFont::systemFontOfSize(14));
    labLeftFoot = TLBLabel::getWithFrame(CGRect { 20, 29, third, 15 }, "", light, UIFont::systemFontOfSize(12));
    labCenter = TLBLabel::getWithFrame(
        CGRect { 20 + third - 25, 0, third + 50, 50 }, "", dark, UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    labCenter->numberOfLines = 0;
    labRightTop = TLBLabel::getWithFrame(
        CGRect { screen - 20 - third, 10, third, 15 }, "", dark, UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    labRightFoot = TLBLabel::getWithFrame(
        CGRect { screen - 20 - third, 29, third, 15 }, "", light, UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    for (const auto& label : { labLeftTop, labLeftFoot, labCenter, labRightTop, labRightFoot })
        contentView()->addSubview(label);
}

void TLCWQDMingXiCell::setContent(const Ref<TLMWQDMingXiInfMod>& record, bool isSY)
{
    // A null record is shown as a blank one, so a reused cell doesn't keep the previous row's
    // text.
    auto item = record ? record : std::make_shared<TLMWQDMingXiInfMod>();
    auto screen = financeScreenWidth();
    auto w = screen - 40;
    auto green = ControlStyle::rgbColor(0, 153, 0);
    if (isSY) {
        labLeftTop->setFrame(CGRect { 20, 10, w / 2, 15 });
        labLeftTop->setText(item->belongNoDesc);
        labLeftFoot->setFrame(CGRect { 20, 29, w / 2, 13 });
        labLeftFoot->setText(item->date);
        labRightTop->setFrame(CGRect { 20 + w / 2, 0, w / 2, 50 });
        labRightTop->setText(item->value);
        labRightTop->setTextColor(green);
        // The income arrangement has no use for these two labels; they are emptied because the
        // cell may have shown a trade before.
        labCenter->setText("");
        labRightFoot->setText("");
        return;
    }
    // The frames are set again because an income row widens the left labels to half and makes the
    // right one 50 high.
    labLeftTop->setFrame(CGRect { 20, 10, w / 3, 15 });
    labLeftTop->setText(item->tradeType);
    labLeftFoot->setFrame(CGRect { 20, 29, w / 3, 15 });
    labLeftFoot->setText(walletStatementDay(item->date));
    labCenter->setText(item->belongNoDesc);
    labRightTop->setFrame(CGRect { screen - 20 - w / 3, 10, w / 3, 15 });
    labRightTop->setText(item->value);
    labRightTop->setTextColor(walletValueIsNegative(item->value) ? ControlStyle::rgbColor(199, 0, 0) : green);
    labRightFoot->setText(item->status);
}
