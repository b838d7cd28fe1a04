/*
 * Lays out a product's trade records in fixed columns under a matching title strip. The cell
 * builds its labels once with empty texts; setCellContent then fills them for each record and
 * moves the amount and the booking badge. Both classes measure from financeScreenWidth and end the
 * amount column 15 points before the right edge, so a column moved in one has to move in the
 * other.
 */
#include "src/finance/centre/TLCJROrderRecorderCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJROrderRecorderModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJROrderRecorderHeaderView)
TULO_REGISTER_CLASS(TLCJROrderRecorderCell)

void TLCJROrderRecorderHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    addSubview(
        TLBLabel::getWithFrame(CGRect { 15, 0, 150, 30 }, "投资人 / 投资时间", grey, UIFont::systemFontOfSize(12)));
    addSubview(TLBLabel::getWithFrame(CGRect { financeScreenWidth() - 95, 0, 80, 30 }, "投资金额", grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Right));
}

void TLCJROrderRecorderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(true);
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto width = financeScreenWidth();
    labCellName = TLBLabel::getWithFrame(CGRect { 15, 0, 40, 44 }, "", dark, UIFont::systemFontOfSize(13));
    labCellTime = TLBLabel::getWithFrame(
        CGRect { 60, 0, 130, 44 }, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    labCellJinE = TLBLabel::getWithFrame(
        CGRect { 205, 0, width - 220, 44 }, "", dark, UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    labCellJinE->adjustsFontSizeToFitWidth = true;
    labCellYuYue = TLBLabel::getWithFrame(
        CGRect { 0, 14, 15, 15 }, "预", UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labCellYuYue->setBackgroundColor(ControlStyle::rgbColor(255, 109, 107));
    labCellYuYue->setHidden(true);
    for (const auto& label : { labCellName, labCellTime, labCellJinE, labCellYuYue })
        contentView()->addSubview(label);
}

void TLCJROrderRecorderCell::setCellContent(const Ref<TLMJROrderRecodInfoModel>& record)
{
    // A null record gives empty texts and counts as not booked, which blanks the cell instead of
    // leaving the last record in it.
    auto amount = record ? record->orderAmount + record->orderAmountUnit : std::string();
    labCellName->setText(record ? record->tender : std::string());
    labCellTime->setText(record ? record->tenderTm : std::string());
    labCellJinE->setText(amount);
    auto width = financeScreenWidth();
    auto isBooked = record && record->isYuyueOrder == "020";
    // Set both ways, because a reused cell may still carry the badge and the shifted amount frame
    // of a booked record.
    labCellYuYue->setHidden(!isBooked);
    if (!isBooked) {
        labCellJinE->setFrame(CGRect { 205, 0, width - 220, 44 });
        return;
    }
    // At width 320 the limit is 100: an amount 60 wide puts the badge at 225 to 240 and the amount
    // at 245 to 305, leaving a gap of 5.
    auto amountWidth = TLBExtension::tlWidthWithFont(amount, UIFont::fontWithName("Arial", 13));
    if (amountWidth < width - 220) {
        labCellYuYue->setFrame(CGRect { width - amountWidth - 35, 14, 15, 15 });
        labCellJinE->setFrame(CGRect { width - amountWidth - 15, 0, amountWidth, 44 });
    } else {
        // An amount of exactly width - 220 already lands here. Its frame ends at width - 15 as
        // before, and wider text is shrunk to fit.
        labCellYuYue->setFrame(CGRect { 180, 14, 15, 15 });
        labCellJinE->setFrame(CGRect { 200, 0, width - 215, 44 });
    }
}
