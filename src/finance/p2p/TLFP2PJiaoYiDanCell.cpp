#include "src/finance/p2p/TLFP2PJiaoYiDanCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFP2PJiaoYiDanCell)

void TLFP2PJiaoYiDanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    FinanceTradeCell::initWithStyle(style, reuseIdentifier);
    labPackageName->setFrame(CGRect { 15, 60, financeScreenWidth() - 30, 14 });
    labBuyTime->setFrame(CGRect { 15, 89, 150, 17 });
    labRemainTime->setFrame(CGRect { 39, 131, 150, 16 });
    // The trade number reads before the state.
    contentView()->insertSubviewBelowSubview(labOrderNumber, labOrderState);
}

void TLFP2PJiaoYiDanCell::setCellContent(const Ref<FinanceTradeInfo>& model)
{
    FinanceTradeCell::setCellContent(model);
    if (!model)
        return;
    auto booked = model->isYuyueOrder == "020";
    auto state = labOrderState->frame();
    auto left = booked ? 35.0 : 15.0;
    labOrderNumber->setFrame(
        CGRect { left, state.origin.y, state.origin.x - (booked ? 40 : 20) - left, state.size.height });
}
