/*
 * Builds a two-label table row with empty frames, then sizes and fills it in a separate call;
 * initWithStyle must run before faPiaoXXCell, which uses the views it made.
 */
#include "src/checkout/overseas/TLFHWGFaPiaoXinXiCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFHWGFaPiaoXinXiCell)

using namespace FillOrderRowSupport;
using DeliveryRecords::grey;

void TLFHWGFaPiaoXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    viewGBg_ = panelIn(*contentView(), CGRectZero, grey(242));
    viewWBg_ = panelIn(*contentView(), CGRectZero, UIColor::whiteColor());
    labName_ = TLBLabel::getWithFrame(CGRectZero, "发票信息", grey(153), UIFont::systemFontOfSize(14));
    labTiShi_ = TLBLabel::getWithFrame(CGRectZero, "", grey(51), UIFont::systemFontOfSize(13));
    labTiShi_->setTextAlignment(NSTextAlignment::Right);
    viewWBg_->addSubview(labName_);
    viewWBg_->addSubview(labTiShi_);
}

// The height should be the one the table gives the row, since both labels are centred in it: at 45
// they start at y 15.5. At width 320 the hint runs from 70, where the title ends, to 310.
void TLFHWGFaPiaoXinXiCell::faPiaoXXCell(double height, const std::string& hint)
{
    auto width = screenWidth();
    viewGBg_->setFrame(CGRectMake(0, 0, width, height));
    viewWBg_->setFrame(CGRectMake(0, 0, width, height));
    labName_->setFrame(CGRectMake(10, (height - 14) / 2, 60, 14));
    labTiShi_->setFrame(CGRectMake(70, (height - 14) / 2, width - 80, 14));
    labTiShi_->setText(hint);
}
