/*
 * Lays out a row in three parts: mark and name on the left, yield from mid-screen, term at the
 * right margin. initWithStyle creates the labels and setModJRPackage refills them for each
 * product, so initialisation has to come first. The mark's look and text come from
 * TLCJXLiCaiInfCell, which keeps the two kinds of row alike.
 */
#include "src/finance/centre/TLCJXVipInfCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJXLiCaiInfCell.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJXVipInfCell)

void TLCJXVipInfCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    this->style = 1;
    setFltCommonDividerX(15);
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto yellow = ControlStyle::rgbColor(255, 172, 53);

    labMark = TLCJXLiCaiInfCell::makeMarkLabel();
    contentView()->addSubview(labMark);
    labSYLTitle
        = TLBLabel::getWithFrame(CGRect { width * 0.5, 45, 0, 0 }, "年化收益率", grey, UIFont::systemFontOfSize(12));
    // This has to run before labQXTitle is made, because that label copies the fitted height; from
    // the zero-size frame it would get a height of 0.
    labSYLTitle->sizeToFit();
    contentView()->addSubview(labSYLTitle);
    labSYL = TLBLabel::getWithFrame(CGRect { width * 0.5, 10, 22, 23 }, "", yellow, UIFont::systemFontOfSize(22));
    contentView()->addSubview(labSYL);
    // The name stops 15 points before the yield column: at 375 points it is 187.5 - 15 - 40 =
    // 132.5 wide and ends at 172.5.
    labName = TLBLabel::getWithFrame(CGRect { 40, 17, width * 0.5 - 15 - 40, 14 }, "",
        ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labName);
    labQX = TLBLabel::getWithFrame(CGRect { width - 15 - 63, 10, 63, 23 }, "", yellow, UIFont::systemFontOfSize(22));
    // The term has a fixed 63-point column, so a long value with its unit shrinks, down to 5
    // points, to fit.
    labQX->adjustsFontSizeToFitWidth = true;
    labQX->minimumFontSize = 5;
    contentView()->addSubview(labQX);
    labQXTitle = TLBLabel::getWithFrame(CGRect { width - 15 - 63, 45, 63, labSYLTitle->frame().size.height }, "期限",
        grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labQXTitle);
}

void TLCJXVipInfCell::setModJRPackage(const Ref<TLMJRPackageInf>& product)
{
    modJRPackage = product;
    // With no product the labels are filled from a default-built one, so nothing of the previous
    // row remains.
    auto shown = product ? product : std::make_shared<TLMJRPackageInf>();
    auto yellow = ControlStyle::rgbColor(255, 172, 53);
    labMark->setText(TLCJXLiCaiInfCell::getJRPackageType(shown->packageType));
    labName->setText(shown->packageNm);
    financeShowValueWithUnit(labSYL, shown->packageRate, shown->packageRateUnit, UIFont::systemFontOfSize(22),
        UIFont::systemFontOfSize(15), yellow);
    financeShowValueWithUnit(labQX, shown->packagePeriod, shown->packagePeriodUnit, UIFont::systemFontOfSize(22),
        UIFont::systemFontOfSize(12), yellow);
}
