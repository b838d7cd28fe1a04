/*
 * Lays out a title, an arrow and a right-aligned fee text in one white band. The label is also the
 * store of the fee: setupCell writes it and getDangYueZiFei reads it back, so before a choice the
 * getter returns the prompt "请选择" and not an empty text.
 */
#include "src/checkout/fillorder/TLFPTTXDDRuWangZiFeiCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFPTTXDDRuWangZiFeiCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFPTTXDDRuWangZiFeiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    auto width = screenWidth();
    contentView()->setBackgroundColor(grey(242));
    auto band = panelIn(*contentView(), CGRectMake(0, 0, width, 45), UIColor::whiteColor());
    const std::string title = "入网当月资费:";
    auto titleFont = UIFont::systemFontOfSize(13);
    auto titleWidth = TextMetrics::widthOfText(title, *titleFont);
    labelIn(*band, CGRectMake(10, (45 - 13) / 2.0, titleWidth, 13), title, titleFont, grey(153));
    arrowIn(*band, 15.5 + 7);
    // The fee gets what the measured title leaves: it starts 10 past the title and ends 34 before
    // the right edge, clear of the arrow.
    auto feeX = 10 + titleWidth + 10;
    feeLabel = labelIn(*band, CGRectMake(feeX, (45 - 12) / 2.0, width - 24 - 10 - feeX, 12), "请选择",
        UIFont::systemFontOfSize(12), grey(153));
    feeLabel->setTextAlignment(NSTextAlignment::Right);
}

void TLFPTTXDDRuWangZiFeiCell::setupCell(const std::string& fee)
{
    if (fee.empty())
        return;
    feeLabel->setText(fee);
    feeLabel->setTextColor(grey(51));
}

std::string TLFPTTXDDRuWangZiFeiCell::getDangYueZiFei() const { return feeLabel->text(); }
