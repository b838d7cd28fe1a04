/*
 * Builds the payment-method row once and lays it out each time it is filled. initWithStyle creates
 * the panel, the title, the description, the arrow and the bottom line with empty frames;
 * zhiFuFSCell then gives each of them its frame from the screen width and the row height passed
 * in. It works on those views, so it must be called after initWithStyle.
 */
#include "src/checkout/fillorder/TLFPPTXDDZhiFuFSCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFPPTXDDZhiFuFSCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFPPTXDDZhiFuFSCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    bgView = panelIn(*contentView(), CGRectZero, UIColor::whiteColor());
    titleLabel = labelIn(*bgView, CGRectZero, "支付方式", UIFont::systemFontOfSize(14), grey(153));
    infoLabel = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), grey(51));
    infoLabel->setTextAlignment(NSTextAlignment::Right);
    arrow = imageIn(*bgView, CGRectZero, "Details_Btn_Right");
    line = panelIn(*bgView, CGRectZero, grey(230));
}

void TLFPPTXDDZhiFuFSCell::zhiFuFSCell(double height, const std::string& info)
{
    auto width = screenWidth();
    bgView->setFrame(CGRectMake(0, 0, width, height));
    titleLabel->setFrame(CGRectMake(10, (height - 14) / 2, 60, 14));
    // The text starts at 80, 10 past the end of the title, and ends at width - 33, which leaves 9
    // before the arrow at width - 24.
    infoLabel->setFrame(CGRectMake(80, (height - 13) / 2, width - 113, 13));
    infoLabel->setText(info);
    arrow->setFrame(CGRectMake(width - 24, (height - 14) / 2, 9, 14));
    auto pixel = TLBUITools::scaleAdaptWidth(1);
    line->setFrame(CGRectMake(10, height - pixel, width - 10, pixel));
}
