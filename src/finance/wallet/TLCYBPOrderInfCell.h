#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;

// The cashier's order row: the unpaid-order prompt and "应付金额：" with the amount and its unit. Main thread.
class TLCYBPOrderInfCell : public SBTableViewCell {
    TULO_OBJECT(TLCYBPOrderInfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrPayMoney(const std::string& money);

    std::string strPayMoney;
    Ref<TLBImageView> imgvSuccess;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPayJinE;
};
