#pragma once

#include "src/finance/fixedincome/FinanceTradeCell.h"

#include <optional>
#include <string>

// One trade of the QianHe trade list (see FinanceTradeCell): no reservation badge, the state as wide as its text
// with the trade number ending 20 points before it, and the app's own button. Main thread.
class TLCQHJiaoYiDanListCell : public FinanceTradeCell {
    TULO_OBJECT(TLCQHJiaoYiDanListCell, FinanceTradeCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // No trade shows the texts of an empty one.
    void setCellContent(const Ref<FinanceTradeInfo>& trade) override;
    void setCellOrderState(
        const Ref<FinanceTradeInfo>& trade, const std::optional<std::string>& time, bool awaitingPayment) override;

protected:
    Ref<UIButton> makeOrderButton(const CGRect& frame) override;
};
