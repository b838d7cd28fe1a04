/*
 * Shows a section heading in a single bold label, which stays blank until changeTitle picks the
 * text from the section of the cell's index path.
 */
#include "src/finance/qianhe/TLCQHOrderDetailTitleCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCQHOrderDetailTitleCell)

void TLCQHOrderDetailTitleCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labInvestTop = TLBLabel::getWithFrame(
        CGRect { 15, 10, 70, 30 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::boldSystemFontOfSize(15));
    contentView()->addSubview(labInvestTop);
}

void TLCQHOrderDetailTitleCell::changeTitle()
{
    // A missing index path becomes -1 and ends in the default case, as does a section outside 2 to
    // 4; the label then keeps the text it had.
    switch (indexPath() ? indexPath()->section() : -1) {
    case 2:
        labInvestTop->setText("投资信息");
        break;
    case 3:
        labInvestTop->setText("订单信息");
        break;
    case 4:
        labInvestTop->setText("发票信息");
        break;
    default:
        break;
    }
}
