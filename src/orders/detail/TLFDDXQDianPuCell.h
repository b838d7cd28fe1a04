#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

// The shop row: the selling shop's picture and name, or the store's own mark. A shop row that names its shop
// opens it: a tap calls DDXQBlock with nothing.
class TLFDDXQDianPuCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQDianPuCell, TLFTableViewCell)
public:
    // Points: 55 for any order.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    void actionEnterShop(TLBButton& sender);

    Ref<UIView> viewGap;
    Ref<TLBImageView> imgvShop;
    Ref<TLBLabel> labTitle;
    Ref<TLBImageView> imgvArrow;
    Ref<TLBButton> btnShop;
};
