/*
 * Builds the static order row once in initWithStyle and afterwards changes just the amount line,
 * through setStrPayMoney.
 */
#include "src/finance/wallet/TLCYBPOrderInfCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCYBPOrderInfCell)

void TLCYBPOrderInfCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The texts start at 75 and keep 20 free on the right, hence 95: a 320-point screen leaves
    // them 225.
    auto width = financeScreenWidth() - 95;
    imgvSuccess = std::make_shared<TLBImageView>();
    imgvSuccess->initWithFrame(CGRect { 20, 20, 45, 45 });
    imgvSuccess->setImage(UIImage::imageNamed("order_success"));
    labTitle = TLBLabel::getWithFrame(CGRect { 75, 22, width, 16 }, "订单还未支付，请您尽快付款！",
        UIColor::blackColor(), UIFont::systemFontOfSize(14));
    // Stays blank until setStrPayMoney supplies the amount.
    labPayJinE = TLBLabel::getWithFrame(
        CGRect { 75, 43, width, 18 }, "", ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14));
    labPayJinE->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(imgvSuccess);
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labPayJinE);
}

void TLCYBPOrderInfCell::setStrPayMoney(const std::string& money)
{
    // The bare amount is kept without the prefix, which goes into the label alone. The label must
    // exist by now, so initWithStyle comes first, and the text is shown as given, so the caller
    // includes the unit.
    strPayMoney = money;
    labPayJinE->setText("应付金额：" + money);
}
