/*
 * Lays out a table row with a fixed title on the left, a right-aligned value and a thin line along
 * the bottom. The views are made once, at zero size, when the cell is initialised, and zhiFuFSCell
 * then gives them their frames and the value text. It only overwrites what is there, so it can run
 * again on a reused cell, but not before initWithStyle has made the views.
 */
#include "src/checkout/overseas/TLFHWGZhiFuFangShiCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFHWGZhiFuFangShiCell)

using namespace FillOrderRowSupport;
using DeliveryRecords::grey;

void TLFHWGZhiFuFangShiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    viewBg_ = panelIn(*contentView(), CGRectZero, UIColor::whiteColor());
    labName_ = TLBLabel::getWithFrame(CGRectZero, "支付方式", grey(153), UIFont::systemFontOfSize(14));
    labPay_ = TLBLabel::getWithFrame(CGRectZero, "", grey(51), UIFont::systemFontOfSize(13));
    labPay_->setTextAlignment(NSTextAlignment::Right);
    viewBg_->addSubview(labName_);
    viewBg_->addSubview(labPay_);
    imgvLine_ = panelIn(*viewBg_, CGRectZero, grey(230));
}

void TLFHWGZhiFuFangShiCell::zhiFuFSCell(double height, const std::string& info)
{
    auto width = screenWidth();
    viewBg_->setFrame(CGRectMake(0, 0, width, height));
    labName_->setFrame(CGRectMake(10, (height - 14) / 2, 60, 14));
    // The title ends at 70 and the value starts at 80; its width keeps 10 free on the right, so on
    // a 320 wide screen it runs from 80 to 310.
    labPay_->setFrame(CGRectMake(80, (height - 13) / 2, width - 90, 13));
    labPay_->setText(info);
    auto pixel = TLBUITools::scaleAdaptWidth(1);
    imgvLine_->setFrame(CGRectMake(10, height - pixel, width - 10, pixel));
}
