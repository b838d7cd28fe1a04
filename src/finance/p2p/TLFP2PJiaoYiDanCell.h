#pragma once

#include "src/finance/fixedincome/FinanceTradeCell.h"

class TLMP2PJiaoYiDanInfoModel;

// One P2P trade's card (see FinanceTradeCell): the product name keeps a right margin, the order time and the
// countdown stand taller, and the trade number reads before the state and ends before it whatever the badge.
class TLFP2PJiaoYiDanCell : public FinanceTradeCell {
    TULO_OBJECT(TLFP2PJiaoYiDanCell, FinanceTradeCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<FinanceTradeInfo>& model) override;
};
