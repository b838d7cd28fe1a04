/*
 * Creates the row's labels once in initWithStyle and fills them from a product in setModJRPackage,
 * so one cell can be reused for many products. The mark and the yield sit on the left, the period
 * and promotion texts in the right half. The two static helpers also serve TLCJXVipInfCell, so a
 * change to the mark's look or to its text lookup reaches both kinds of row.
 */
#include "src/finance/centre/TLCJXLiCaiInfCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJXLiCaiInfCell)

std::string TLCJXLiCaiInfCell::getJRPackageType(const std::string& packageType)
{
    return financeFamilyMark(packageType);
}

Ref<TLBLabel> TLCJXLiCaiInfCell::makeMarkLabel()
{
    auto mark = TLBLabel::getWithFrame(CGRect { 15, 16, 15, 15 }, "", ControlStyle::rgbColor(255, 255, 255),
        UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    mark->setBackgroundColor(ControlStyle::rgbColor(254, 109, 107));
    return mark;
}

void TLCJXLiCaiInfCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The parameter hides the member of the same name; without this-> the assignment would go to
    // the parameter.
    this->style = 1;
    setFltCommonDividerX(15);
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);

    labMark = makeMarkLabel();
    contentView()->addSubview(labMark);
    labSYLValue = TLBLabel::getWithFrame(
        CGRect { 50, 9, 30, 31 }, "", ControlStyle::rgbColor(255, 172, 53), UIFont::systemFontOfSize(30));
    contentView()->addSubview(labSYLValue);
    labSYLTitle = TLBLabel::getWithFrame(CGRect { 50, 45, 0, 0 }, "年化收益率", grey, UIFont::systemFontOfSize(12));
    labSYLTitle->sizeToFit();
    contentView()->addSubview(labSYLTitle);
    // Both right-hand labels run from mid-screen to the 15-point margin: at 375 points they start
    // at 187.5 and are 172.5 wide, ending at 360.
    labTime = TLBLabel::getWithFrame(
        CGRect { width * 0.5, 18, width - 15 - width * 0.5, 14 }, "", grey, UIFont::systemFontOfSize(12));
    labTime->numberOfLines = 2;
    labTime->setLineSpace(8);
    contentView()->addSubview(labTime);
    labCX = TLBLabel::getWithFrame(
        CGRect { width * 0.5, 40, width - 15 - width * 0.5, 14 }, "", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labCX);
}

void TLCJXLiCaiInfCell::setModJRPackage(const Ref<TLMJRPackageInf>& product)
{
    modJRPackage = product;
    // A null product is shown as a default-built one, which replaces what a reused row displayed
    // before, while modJRPackage keeps the null.
    auto shown = product ? product : std::make_shared<TLMJRPackageInf>();
    labMark->setText(getJRPackageType(shown->packageType));
    financeShowValueWithUnit(labSYLValue, shown->packageRate, shown->packageRateUnit, UIFont::systemFontOfSize(30),
        UIFont::boldSystemFontOfSize(20), ControlStyle::rgbColor(255, 172, 53));
    labTime->setText(shown->periodDesc);
    labCX->setText(shown->promWords);
}
