#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

// The row "获取卡号/卡密" of a completed prepaid-card order; a tap calls DDXQBlock with nothing.
class TLFDDXQHuoQuXDKInfoCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQHuoQuXDKInfoCell, TLFTableViewCell)
public:
    // Points: 45 for a prepaid-card order (kind 82) whose status is "已完成", else 0.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    void btnAction(TLBButton& sender);

    Ref<TLBLabel> labTitle;
    Ref<TLBImageView> imgvArrow;
};
