#pragma once

#include "src/orders/detail/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// The shop-promotion row of the older order detail, under the goods: one "[赠品]" line per shop coupon of the
// order or, without any, per order gift. Draws only.
class TLDDXQ_DianPuCuXiaoCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_DianPuCuXiaoCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points (above 0); the model is the whole basic-information reply. Redraws everything.
    void dianPuCuXiaoCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& modelOrderHistories);

    Ref<UIView> viewBg;
};
